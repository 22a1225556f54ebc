#include "platform/widgets/controls/text_box.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kFramePixels = 14;
constexpr int kMostCharactersAskedFor = 40;
constexpr int kLeastCharactersAskedFor = 12;

/// Lets a function decide on each change that the user makes to a box.
class TypingFilter : public QValidator {
public:
    using Accept = std::function<std::optional<QString>(const QString&)>;

    TypingFilter(QObject* parent, Accept accept) : QValidator(parent), accept_(std::move(accept)) {}

    State validate(QString& text, int& position) const override {
        const std::optional<QString> accepted = accept_(text);
        if (!accepted)
            return Invalid;
        position = std::clamp<int>(position + accepted->size() - text.size(), 0, accepted->size());
        text = *accepted;
        return Acceptable;
    }

private:
    Accept accept_;
};

}  // namespace

TextBox::TextBox(QWidget* parent, const QString& name, Binding source)
    : QLineEdit(parent), DataControl(*this, name) {
    setValidator(new TypingFilter(this, [this](const QString& text) {
        return text == textOfValue_ ? text : entryFormat().accept(text);
    }));
    connect(this, &QLineEdit::textChanged, this, [this] { takeText(false); });
    connect(this, &QLineEdit::textEdited, this, [this] { takeText(true); });
    bindAtStart(std::move(source));
}

TextBox::~TextBox() {
    setValidator(nullptr);
}

Value TextBox::value() const {
    return value_;
}

void TextBox::setPicture(const QString& picture) {
    picture_ = picture;
    showText();
    updateGeometry();
}

void TextBox::setWidthInCharacters(int characters) {
    characters_ = characters;
    updateGeometry();
}

void TextBox::display(const Value& value) {
    const Field* field = controlSource().field(context());
    const Value::Type type = field ? field->valueType() : value.isNull() ? type_ : value.type();
    if (std::exchange(type_, type) != type) {
        setAlignment(Qt::AlignVCenter | (type == Value::Type::Number ? Qt::AlignRight : Qt::AlignLeft));
        updateGeometry();
    }
    value_ = value.is(Value::Type::Text) ? trimRight(value.text()) : value;
    showText();
}

EntryFormat TextBox::entryFormat() const {
    return {type_, pictureFor(picture_, controlSource().field(context())), context().formats()};
}

void TextBox::showText() {
    const EntryFormat format = entryFormat();
    const bool editing = isEntered() && !isReadOnly();
    if (editing || (value_.isNull() && !controlSource().field(context()))) {
        textOfValue_ = format.editText(value_);
    } else {
        const QString shown = dms::displayText(value_, format.picture, format.formats);
        textOfValue_ = type_ == Value::Type::Number ? trim(shown) : trimRight(shown);
    }
    if (text() != textOfValue_) {
        const QScopedValueRollback quiet(settingText_, true);
        setText(textOfValue_);
        if (!editing)
            setCursorPosition(0);
    }
    typed_ = false;
}

void TextBox::takeText(bool byUser) {
    if (settingText_ || (!byUser && text() == textOfValue_))
        return;
    typed_ |= byUser;
    const std::optional<Value> parsed = entryFormat().parse(text());
    if (!parsed)
        return;
    value_ = *parsed;
    textOfValue_ = text();
    if (byUser)
        changedByUser();
}

void TextBox::focusArrived() {
    const bool select =
        selectOnEntry || hasSelectedText() || (type_ == Value::Type::Number && value_.isEmpty());
    showText();
    enteredByMouse_ &= select;
    if (select)
        selectAll();
    else if (cursorPosition() == 0 && !isReadOnly())
        QLineEdit::end(false);
}

void TextBox::focusGone() {
    DataControl::focusGone();
    showText();
}

bool TextBox::checkEntry() {
    if (text() == textOfValue_ || entryFormat().parse(text()))
        return true;
    const bool calendar = type_ == Value::Type::Date || type_ == Value::Type::DateTime;
    context().desktop.notice(calendar ? "Neplatné datum." : "Neplatná hodnota.");
    return false;
}

void TextBox::focusInEvent(QFocusEvent* event) {
    enteredByMouse_ = event->reason() == Qt::MouseFocusReason && !isEntered();
    QLineEdit::focusInEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    // The click that entered the box must not undo the selection made on entry.
    if (!std::exchange(enteredByMouse_, false))
        QLineEdit::mousePressEvent(event);
}

int TextBox::widthInPixels() const {
    const QFontMetrics metrics = fontMetrics();
    int characters = characters_;
    if (characters == 0) {
        const EntryFormat format = entryFormat();
        const bool calendar = type_ == Value::Type::Date || type_ == Value::Type::DateTime;
        if (!calendar && InputMask(format.picture).width() == 0)
            return 0;
        const QString sample = dms::displayText(Value::emptyOf(type_), format.picture, format.formats);
        characters = std::clamp<int>(sample.size(), 2, kMostCharactersAskedFor);
    }
    const int widest = metrics.horizontalAdvance(type_ == Value::Type::Text ? u'A' : u'0');
    return characters * widest + kFramePixels;
}

QSize TextBox::sizeHint() const {
    const QSize usual = QLineEdit::sizeHint();
    const int width = widthInPixels();
    return {width > 0 ? width : usual.width(), usual.height()};
}

QSize TextBox::minimumSizeHint() const {
    // A long text can scroll, but a number or date that is cut off misleads.
    const int most = type_ == Value::Type::Text ? kLeastCharactersAskedFor * fontMetrics().averageCharWidth()
                                                : QWIDGETSIZE_MAX;
    const QSize usual = QLineEdit::minimumSizeHint();
    return {std::max(std::min(widthInPixels(), most), usual.width()), usual.height()};
}

}  // namespace dms
