#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/widgets/form.h"

namespace dms {

/// What makes a Qt widget a member of a Form: it is started, refreshed and ended with the form, and its hooks
/// run under the form's error guard. A control class derives from its Qt widget and from this.
///
/// A control is made with a parent that is already inside its form, so form() works in its constructor.
/// Plain Qt widgets and layouts may stand anywhere between controls.
class Control {
public:
    virtual ~Control();

    QWidget& widget() const { return widget_; }
    Form& form() const;
    Context& context() const { return form().context(); }
    /// The form as one of the small interfaces that a control asks of it; null when it is none.
    template <class Interface>
    Interface* formAs() const {
        return dynamic_cast<Interface*>(&form());
    }
    /// The nearest control around this one; null directly on the form.
    Control* container() const;

    /// Runs Init of the controls inside, then this one's, each once. The form does this at its start; call it
    /// for a control that is added later.
    void start();
    /// Shows the current state of whatever the control displays, then refreshes the controls inside.
    virtual void refresh();

    /// Runs at each refresh of the control: the place to set a caption or an enabled state from the data.
    std::function<void()> onRefresh;

protected:
    Control(QWidget& widget, const QString& name);

    virtual void Init() {}
    virtual void Destroy() {}
    /// These two follow the focus within the form. A menu or another window in between counts for neither.
    virtual void GotFocus() {}
    virtual void LostFocus() {}
    /// True keeps the key from the widget. A container sees the keys that the controls inside it let pass.
    virtual bool KeyPress(const QKeyEvent&) { return false; }
    /// True keeps the widget's own context menu away.
    virtual bool RightClick() { return false; }
    virtual void DblClick() {}
    /// These two also come while the widget is disabled.
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}

    /// Runs a hook under the form's error guard, unless the form is released. False when it did not succeed.
    bool runHook(const std::function<void()>& hook) const;
    /// Whether the form's focus is here or inside, also while another window is the active one.
    bool isEntered() const { return entered_; }
    /// From just before Init on.
    bool isStarted() const { return started_; }

    // How the basic controls take part in editing. Unlike the hooks above, an override must call its base's.

    /// Just before Init.
    virtual void prepareStart() {}
    /// Just before GotFocus and LostFocus.
    virtual void focusArrived() {}
    virtual void focusGone() {}
    /// False, after telling the user, while the control holds something half typed.
    virtual bool checkEntry() { return true; }
    /// Writes what the user has entered and is not yet written. False when that was refused.
    virtual bool writeEntry() { return true; }
    /// A control that another one uses inside itself keeps its keys, and controlsIn() does not list it.
    virtual bool isInnerPart() const { return false; }

public:
    // For a form that needs a hook of one control only. Each runs after the class's own hook, but onKeyPress
    // before it.
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<bool(const QKeyEvent&)> onKeyPress;

private:
    friend class Form;
    friend class FormEvents;
    friend std::vector<Control*> controlsIn(const QWidget& parent);

    /// Runs this one's Destroy, then that of the controls inside.
    void end();

    QWidget& widget_;
    int sequence_ = 0;
    bool started_ = false;
    bool entered_ = false;
    bool refreshing_ = false;
};

/// The controls inside `parent` that no other control inside it holds, in the order of their making.
std::vector<Control*> controlsIn(const QWidget& parent);
/// Visits those, and does not mind when a visit deletes some of them.
void forEachControlIn(const QWidget& parent, const std::function<void(Control&)>& visit);

/// The control that `widget` is or lies in, or null.
Control* controlAt(QWidget* widget);

/// The first widget of that object name (in any letter case) anywhere inside `parent`, or null.
QWidget* findMember(const QWidget& parent, const QString& name);
template <class T>
T* findMember(const QWidget& parent, const QString& name) {
    return dynamic_cast<T*>(findMember(parent, name));
}

}  // namespace dms
