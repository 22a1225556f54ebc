#pragma once

#include "kvu_libs/classlbs/ccontrols/protocol.h"
#include "platform/widgets/controls/choices.h"
#include "platform/widgets/controls/containers.h"
#include "platform/widgets/controls/edit_box.h"
#include "platform/widgets/controls/spinner.h"

// The data controls and labels. Where a caption is optional, leaving it out gives the class's own.
namespace dms {

/// Stores a control in its form's check order, when the form keeps one and `place` is above 0.
void enterInCheckOrder(Control& control, int place);
/// Stores a control in `loLastCtrl` of its container, when that has one.
void noteAsLastControl(Control& control);

/// A data control that takes part in the protocol: it remembers its binding at the start and its value on
/// entry, and reports the user's changes to the form.
template <class Box, bool kNotesItselfAsLast = true>
class Tracked : public Box, public TrackedControl {
public:
    using Box::Box;

protected:
    void Init() override {
        Box::Init();
        lcOldcontrolsource = this->controlSource();
        enterInCheckOrder(*this, lncheckorder);
    }
    void GotFocus() override {
        Box::GotFocus();
        lcOldValue = this->value();
        if (kNotesItselfAsLast)
            noteAsLastControl(*this);
    }
    void InteractiveChange() override {
        Box::InteractiveChange();
        reportChange({*this, this->value(), lcOldValue});
    }
};

/// The text box. It selects its text on entry, opens the calculator on K when it holds a number, and copies
/// its value on a right click. While the mouse is over a disabled box, the box is enabled and read-only, so
/// that its value can be selected and copied.
class ctextbox : public Tracked<TextBox> {
public:
    explicit ctextbox(QWidget* parent, const QString& name = {}, Binding source = {});

    /// The box is disabled, and only enabled for the mouse.
    bool isLentToMouse() const { return lent_; }
    /// As Qt's, but it also holds when it is called while the box is lent to the mouse.
    void setEnabled(bool enabled);

protected:
    bool KeyPress(const QKeyEvent& key) override;
    bool RightClick() override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void takeBackFromMouse();

    bool lent_ = false;
    bool llOldReadOnly_ = false;
};

/// A drop-down list.
class ccombobox : public Tracked<ComboBox> {
public:
    using Tracked::Tracked;
};

/// A check box; its value is 0 or 1 unless it is bound to a logical.
class ccheckbox : public Tracked<CheckBox> {
public:
    explicit ccheckbox(QWidget* parent, const QString& name = {}, const std::optional<QString>& caption = {},
                       Binding source = {});
};

class chkoption : public ccheckbox {
public:
    using ccheckbox::ccheckbox;
};

class ceditbox : public Tracked<EditBox, false> {
public:
    using Tracked::Tracked;
};

class cspinner : public Tracked<Spinner> {
public:
    using Tracked::Tracked;
};

/// One option. It remembers on entry whether it was chosen (1 or 0); its group reports the changes.
class coptionbutton : public OptionButton, public TrackedControl {
public:
    explicit coptionbutton(QWidget* parent, const QString& name = {},
                           const std::optional<QString>& caption = {});

protected:
    void GotFocus() override;
};

/// An option group that starts on its first option. Without captions it has two options.
class coptiongroup : public Tracked<OptionGroup, false> {
public:
    explicit coptiongroup(QWidget* parent, const QString& name = {}, const QStringList& captions = {},
                          Qt::Orientation orientation = Qt::Vertical);
};

class opgoption : public coptiongroup {
public:
    using coptiongroup::coptiongroup;
};

class clistbox : public ListBox {
public:
    using ListBox::ListBox;
};

class clabel : public Label {
public:
    explicit clabel(QWidget* parent, const QString& name = {}, const std::optional<QString>& caption = {});
};

/// A bold label, as it heads a frame.
class clabelbold : public Label {
public:
    explicit clabelbold(QWidget* parent, const QString& name = {},
                        const std::optional<QString>& caption = {});

    /// Puts exactly one blank on each side of the caption, while `llSpace` is set. Runs at the start.
    void frameCaption();

    bool llSpace = true;

protected:
    void Init() override { frameCaption(); }
};

}  // namespace dms
