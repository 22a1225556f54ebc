#pragma once

#include "platform/widgets/binding.h"
#include "platform/widgets/control.h"

namespace dms {

/// A control that holds a typed value. Each change by the user that gives a valid value goes to the binding
/// at once, and InteractiveChange follows. When the write is refused, the error goes to the form's hook and
/// what the user entered stays in the control, to be written with the next change or when the control is
/// left.
class DataControl : public Control {
public:
    const Binding& controlSource() const { return binding_; }
    /// Shows the new binding's value.
    void setControlSource(Binding binding);

    /// A text comes without its trailing blanks.
    virtual Value value() const = 0;
    /// Shows the value and writes it to the binding. It is no change by the user.
    void setValue(const Value& value);

    /// A read-only control can be entered and copied from, but not changed.
    virtual bool readOnly() const = 0;
    virtual void setReadOnlyValue(bool readOnly) = 0;

    void refresh() override;

    /// Runs after InteractiveChange.
    std::function<void()> onChange;

protected:
    using Control::Control;

    /// The user has changed the value.
    virtual void InteractiveChange() {}

    /// Puts a value into the widget without touching the binding.
    virtual void display(const Value& value) = 0;
    /// A control class calls this when the user has changed its widget.
    void changedByUser();

private:
    Binding binding_;
};

}  // namespace dms
