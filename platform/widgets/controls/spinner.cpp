#include "platform/widgets/controls/spinner.h"

#include <QLineEdit>
#include <limits>

namespace dms {

Spinner::Spinner(QWidget* parent, const QString& name, Binding source)
    : QSpinBox(parent), DataControl(*this, name) {
    setRange(-std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    setAlignment(Qt::AlignRight);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        if (!hasAcceptableInput())
            return;
        // The spin box itself reads the text only after this signal.
        const QString typed = lineEdit()->text();
        const int position = lineEdit()->cursorPosition();
        QSpinBox::setValue(valueFromText(typed));
        lineEdit()->setText(typed);
        lineEdit()->setCursorPosition(position);
        changedByUser();
    });
    bindAtStart(std::move(source));
}

Value Spinner::value() const {
    return QSpinBox::value();
}

void Spinner::stepBy(int steps) {
    const int before = QSpinBox::value();
    QSpinBox::stepBy(steps);
    if (QSpinBox::value() != before)
        changedByUser();
}

void Spinner::display(const Value& value) {
    typed_ = false;
    QSpinBox::setValue(value.number().toInt());
}

}  // namespace dms
