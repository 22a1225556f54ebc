#include "platform/widgets/controls/edit_box.h"

#include "platform/values/text.h"

namespace dms {

EditBox::EditBox(QWidget* parent, const QString& name, Binding source)
    : QPlainTextEdit(parent), DataControl(*this, name) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!isReadOnly())
            changedByUser();
    });
    bindAtStart(std::move(source));
}

Value EditBox::value() const {
    QString text = document()->toRawText();
    return trimRight(text.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n"));
}

void EditBox::display(const Value& value) {
    const QString text = value.isNull() ? QString() : displayText(value, {}, context().formats());
    // Setting the same text again would lose the reader's place in it.
    if (text != this->value().text())
        setPlainText(text);
}

}  // namespace dms
