#pragma once

#include "platform/widgets/binding.h"
#include "platform/widgets/control.h"

namespace dms {

/// A control that holds a typed value. Each change by the user that gives a valid value goes to the binding
/// at once, and InteractiveChange follows. When the write is refused, the error goes to the form's hook and
/// what the user entered stays in the control, to be written with the next change or when the control is
/// left. A refresh leaves alone what is being typed, unless the binding has come to hold something else.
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
    /// For a control class's constructor. A field shows at once, anything else from the first refresh on.
    void bindAtStart(Binding binding);
    /// Whether the widget holds typing that display() would disturb.
    virtual bool isBeingTyped() const { return false; }

    void prepareStart() override;
    void focusGone() override;
    bool writeEntry() override;

private:
    /// What the binding holds, and in which row.
    struct Stored {
        Value value;
        RecordNumber row = 0;

        bool operator==(const Stored&) const = default;
    };

    Stored readStored() const;
    void showStored();
    void showQuietly(const Value& value);
    void store(const Value& value);

    Binding binding_;
    Stored lastStored_;
    bool unwritten_ = false;
    bool showing_ = false;
};

}  // namespace dms
