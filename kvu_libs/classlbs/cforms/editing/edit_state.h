#pragma once

#include <QPointer>

#include "platform/widgets/controls/button.h"

namespace dms {

/// The buttons of a form as they follow its changes. The bars are the form's members `Ccmgedits`,
/// `Cmgnavigation` and `Ccmgtools`; a form may lack any of them, and either button.
class EditState {
public:
    QPointer<Button> toSave;
    QPointer<Button> toRevert;

protected:
    explicit EditState(QWidget& form) : form_(form) {}
    ~EditState() = default;

    /// After a real change, nothing on the bars but Save and Revert can be pressed.
    void showChange(bool differs);
    /// The bars are as they were before the change, and Save and Revert are disabled.
    void showViewing();
    void enableSaveAndRevert(bool enabled);

private:
    std::vector<QWidget*> bars() const;

    QWidget& form_;
};

}  // namespace dms
