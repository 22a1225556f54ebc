#include "platform/widgets/controls/choices.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include "platform/values/text.h"

namespace dms {
namespace {

Value valueOfLine(const std::vector<Choice>& choices, int line) {
    if (line < 0 || line >= std::ssize(choices) || choices[line].separator)
        return {};
    const Value value = choices[line].value.isNull() ? Value(choices[line].text) : choices[line].value;
    return value.is(Value::Type::Text) ? trimRight(value.text()) : value;
}

/// -1 when no line has the value. Of several that have it, the current one stays.
int lineWith(const std::vector<Choice>& choices, const Value& value, int current) {
    if (value.isNull())
        return -1;
    if (valueOfLine(choices, current) == value)
        return current;
    for (int line = 0; line < std::ssize(choices); ++line)
        if (valueOfLine(choices, line) == value)
            return line;
    return -1;
}

}  // namespace

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption, Binding source)
    : QCheckBox(caption, parent), DataControl(*this, name) {
    connect(this, &QCheckBox::clicked, this, [this] {
        if (!readOnly_)
            changedByUser();
    });
    bindAtStart(std::move(source));
}

Value CheckBox::value() const {
    return numeric_ ? Value(isChecked() ? 1 : 0) : Value(isChecked());
}

bool CheckBox::readOnly() const {
    return readOnly_;
}

void CheckBox::setReadOnlyValue(bool readOnly) {
    readOnly_ = readOnly;
}

void CheckBox::display(const Value& value) {
    if (!value.isNull())
        numeric_ = value.is(Value::Type::Number);
    else if (const Field* field = controlSource().field(context()))
        numeric_ = field->valueType() == Value::Type::Number;
    setChecked(!value.isEmpty());
}

void CheckBox::nextCheckState() {
    if (!readOnly_)
        QCheckBox::nextCheckState();
}

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : QRadioButton(caption, parent), Control(*this, name) {}

OptionGroup::OptionGroup(QWidget* parent, const QString& name, const QStringList& captions,
                         Qt::Orientation orientation)
    : QWidget(parent), DataControl(*this, name), options_(new QButtonGroup(this)) {
    auto* line =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    line->setContentsMargins({});
    line->setAlignment(orientation == Qt::Vertical ? Qt::AlignTop : Qt::AlignLeft);
    for (const QString& caption : captions)
        addOption(new OptionButton(this, QString("Option%1").arg(optionCount() + 1), caption));
    connect(options_, &QButtonGroup::idToggled, this, [this](int number, bool checked) {
        if (checked && number != chosen_)
            optionChosen(number);
    });
}

void OptionGroup::addOption(OptionButton* button) {
    options_->addButton(button, optionCount() + 1);
    layout()->addWidget(button);
    if (!focusProxy())
        setFocusProxy(button);
}

OptionButton& OptionGroup::option(int number) const {
    if (QAbstractButton* button = options_->button(number))
        return static_cast<OptionButton&>(*button);
    throw Error(kInvalidArgument, QString("Přepínač %1 nemá volbu %2.").arg(objectName()).arg(number));
}

int OptionGroup::optionCount() const {
    return static_cast<int>(options_->buttons().size());
}

Value OptionGroup::value() const {
    return chosen_;
}

bool OptionGroup::readOnly() const {
    return readOnly_;
}

void OptionGroup::setReadOnlyValue(bool readOnly) {
    readOnly_ = readOnly;
}

void OptionGroup::display(const Value& value) {
    const int number = value.number().toInt();
    chosen_ = options_->button(number) ? number : 0;
    if (chosen_ > 0) {
        option(chosen_).setChecked(true);
        setFocusProxy(&option(chosen_));
    } else if (QAbstractButton* checked = options_->checkedButton()) {
        options_->setExclusive(false);
        checked->setChecked(false);
        options_->setExclusive(true);
    }
}

void OptionGroup::optionChosen(int number) {
    display(readOnly_ ? chosen_ : number);
    if (!readOnly_)
        changedByUser();
}

ComboBox::ComboBox(QWidget* parent, const QString& name, Binding source)
    : QComboBox(parent), DataControl(*this, name) {
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this](int line) {
        if (line != lineBefore_ || isEditable()) {
            lineBefore_ = line;
            given_ = value();
            changedByUser();
        }
    });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (isBeingTyped())
            changedByUser();
    });
    bindAtStart(std::move(source));
}

void ComboBox::setChoices(std::vector<Choice> choices) {
    const Value kept = value().isNull() ? given_ : value();
    const QSignalBlocker quiet(this);
    choices_ = std::move(choices);
    clear();
    for (const Choice& choice : choices_) {
        if (choice.separator) {
            insertSeparator(count());
        } else {
            addItem(choice.text);
            static_cast<QStandardItemModel*>(model())->item(count() - 1)->setEnabled(choice.enabled);
        }
    }
    display(kept);
}

Value ComboBox::value() const {
    if (!isEditable() || (currentIndex() >= 0 && currentText() == itemText(currentIndex())))
        return valueOfLine(choices_, currentIndex());
    const Value ofLine = valueOfLine(choices_, findText(currentText()));
    return ofLine.isNull() ? Value(trimRight(currentText())) : ofLine;
}

bool ComboBox::readOnly() const {
    return readOnly_;
}

void ComboBox::setReadOnlyValue(bool readOnly) {
    readOnly_ = readOnly;
    if (isEditable())
        lineEdit()->setReadOnly(readOnly);
}

void ComboBox::display(const Value& value) {
    given_ = value;
    const int line = lineWith(choices_, value, currentIndex());
    setCurrentIndex(line);
    if (isEditable())
        setEditText(line >= 0 ? itemText(line) : value.isNull() ? QString() : displayText(value));
}

bool ComboBox::isBeingTyped() const {
    return isEditable() && lineEdit()->isModified();
}

void ComboBox::showPopup() {
    lineBefore_ = currentIndex();
    if (!readOnly_)
        QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    lineBefore_ = currentIndex();
    if (readOnly_ && !event->matches(QKeySequence::Copy))
        event->ignore();
    else
        QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    lineBefore_ = currentIndex();
    if (readOnly_ || !hasFocus())  // a wheel that merely passes over it must not change data
        event->ignore();
    else
        QComboBox::wheelEvent(event);
}

ListBox::ListBox(QWidget* parent, const QString& name, Binding source)
    : QListWidget(parent), DataControl(*this, name) {
    bindAtStart(std::move(source));
}

void ListBox::setChoices(std::vector<Choice> choices) {
    const Value kept = value().isNull() ? given_ : value();
    choices_ = std::move(choices);
    clear();
    for (const Choice& choice : choices_) {
        auto* item = new QListWidgetItem(choice.separator ? QString(12, u'─') : choice.text, this);
        if (choice.separator || !choice.enabled)
            item->setFlags(Qt::NoItemFlags);
    }
    display(kept);
}

Value ListBox::value() const {
    return valueOfLine(choices_, chosenLine());
}

bool ListBox::readOnly() const {
    return readOnly_;
}

void ListBox::setReadOnlyValue(bool readOnly) {
    readOnly_ = readOnly;
}

void ListBox::display(const Value& value) {
    given_ = value;
    setCurrentRow(lineWith(choices_, value, chosenLine()), QItemSelectionModel::ClearAndSelect);
}

int ListBox::chosenLine() const {
    const QModelIndexList chosen = selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.front().row();
}

void ListBox::takeInput(QEvent& event, const std::function<void()>& handle) {
    if (readOnly_)
        return event.ignore();
    const int before = chosenLine();
    handle();
    if (chosenLine() != before) {
        given_ = value();
        changedByUser();
    }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    takeInput(*event, [&] { QListWidget::keyPressEvent(event); });
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    takeInput(*event, [&] { QListWidget::mousePressEvent(event); });
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    takeInput(*event, [&] { QListWidget::mouseMoveEvent(event); });
}

}  // namespace dms
