/*
 * Gives the data controls their places in the form's check order, their starting captions and
 * values, and the text box its keys and mouse handling. In the text box, `lent_` and
 * `llOldReadOnly_` hold the state from the mouse's entry until it leaves or until `setEnabled` is
 * called, whichever comes first. The calculator is looked for among the form's children and added
 * when it is first needed.
 */
#include "kvu_libs/classlbs/ccontrols/data_controls.h"

#include <QKeyEvent>

#include "kvu_libs/classlbs/ccontrols/clipboard.h"
#include "platform/values/text.h"

namespace dms {
namespace {

CalculatorStarter* findCalculator(const Form& form) {
    for (QObject* child : form.children()) {
        if (auto* starter = dynamic_cast<CalculatorStarter*>(child))
            return starter;
    }
    return nullptr;
}

/// Null in a host without the calculator.
CalculatorStarter* calculatorOf(Form& form) {
    const auto& addCalculator = form.context().variables.addCalculator;
    // A form that has a calculator gets no second one. After the host's function has run, the
    // children are searched again to find what it added.
    if (!findCalculator(form) && addCalculator)
        addCalculator(form);
    return findCalculator(form);
}

QString captionOr(const Control& control, const std::optional<QString>& caption, const QString& key) {
    return caption ? *caption : control.context().text(key);
}

}  // namespace

void enterInCheckOrder(Control& control, int place) {
    auto* holder = control.formAs<CheckOrderHolder>();
    // A later control with the same place takes over the entry.
    if (holder && place > 0)
        holder->laCheckOrder[place] = &control.widget();
}

void noteAsLastControl(Control& control) {
    // A control inside a container is noted there or nowhere: if that container keeps no last
    // control, the form is not tried instead.
    Control* container = control.container();
    if (auto* holder =
            container ? dynamic_cast<LastControlHolder*>(container) : control.formAs<LastControlHolder>())
        holder->loLastCtrl = &control.widget();
}

ctextbox::ctextbox(QWidget* parent, const QString& name, Binding source)
    : Tracked(parent, name, std::move(source)) {
    selectOnEntry = true;
}

void ctextbox::setEnabled(bool enabled) {
    // The loan ends first, so the caller's choice is the one that stays: a later `MouseLeave`
    // finds `lent_` cleared and does not disable the box again.
    takeBackFromMouse();
    QWidget::setEnabled(enabled);
}

bool ctextbox::KeyPress(const QKeyEvent& key) {
    // Shift and Caps Lock make no difference, but K with Ctrl or Alt goes to the base class like
    // other keys.
    const bool asksForCalculator = key.text().compare("k", Qt::CaseInsensitive) == 0 &&
                                   !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!asksForCalculator || !value().is(Value::Type::Number) || !isEnabled() || isReadOnly())
        return Tracked::KeyPress(key);
    if (CalculatorStarter* calculator = calculatorOf(form()))
        calculator->mcalc(this);
    // Also true when no calculator was found, so the letter is not passed on to the base class.
    return true;
}

bool ctextbox::RightClick() {
    const Value shown = value();
    if (echoMode() == Normal)  // what the box hides on the screen stays off the clipboard too
        copyToClipboard(context(), shown.is(Value::Type::Text) ? Value(trim(shown.text())) : shown);
    return true;
}

void ctextbox::MouseEnter() {
    // A second entry during the loan must not get through, or the read-only state set below would
    // be remembered as the box's own.
    if (lent_ || enabledState(*this))
        return;
    lent_ = true;
    llOldReadOnly_ = isReadOnly();
    setReadOnly(true);
    // Qt's setter is called directly because the class's own would end the loan at once.
    QWidget::setEnabled(true);
}

void ctextbox::MouseLeave() {
    if (lent_)
        setEnabled(false);
}

void ctextbox::takeBackFromMouse() {
    // The flag is tested and cleared in one step, so a repeated call leaves the read-only state
    // alone.
    if (std::exchange(lent_, false))
        setReadOnly(llOldReadOnly_);
}

ccheckbox::ccheckbox(QWidget* parent, const QString& name, const std::optional<QString>& caption,
                     Binding source)
    : Tracked(parent, name, {}, std::move(source)) {
    setText(captionOr(*this, caption, "KVU19"));
    // Only an unbound box gets a starting value here; a bound one is left to its source.
    if (!controlSource().isBound())
        setValue(0);
}

coptionbutton::coptionbutton(QWidget* parent, const QString& name, const std::optional<QString>& caption)
    : OptionButton(parent, name) {
    setText(captionOr(*this, caption, "KVU18"));
}

void coptionbutton::GotFocus() {
    lcOldValue = isChecked() ? 1 : 0;
}

coptiongroup::coptiongroup(QWidget* parent, const QString& name, const QStringList& captions,
                           Qt::Orientation orientation)
    : Tracked(parent, name, {}, orientation) {
    const QStringList options =
        captions.isEmpty() ? QStringList{context().text("KVU18"), context().text("KVU39")} : captions;
    // The count grows with each option, so three captions make Option1, Option2 and Option3.
    for (const QString& caption : options)
        addOption(new coptionbutton(this, QString("Option%1").arg(optionCount() + 1), caption));
    setValue(1);
}

clabel::clabel(QWidget* parent, const QString& name, const std::optional<QString>& caption)
    : Label(parent, name) {
    setText(captionOr(*this, caption, "KVU17"));
}

clabelbold::clabelbold(QWidget* parent, const QString& name, const std::optional<QString>& caption)
    : Label(parent, name) {
    setText(captionOr(*this, caption, "KVU17"));
    setBold(true);
}

void clabelbold::frameCaption() {
    // Trimming first keeps repeated calls from piling up blanks: "Name" and " Name " both become "
    // Name ".
    if (llSpace)
        setText(' ' + trim(text()) + ' ');
}

}  // namespace dms
