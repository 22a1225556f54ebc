/*
 * Switches a form's bars between viewing and changing by walks over their members. The bars are
 * looked up by name at each call, and missing bars or buttons are passed over.
 */
#include "kvu_libs/classlbs/cforms/editing/edit_state.h"

#include "kvu_libs/classlbs/cforms/editing/control_states.h"

namespace dms {

std::vector<QWidget*> EditState::bars() const {
    std::vector<QWidget*> found;
    for (const char* name : {"Ccmgedits", "Cmgnavigation", "Ccmgtools"}) {
        if (QWidget* bar = findMember(form_, name))
            found.push_back(bar);
    }
    return found;
}

void EditState::showChange(bool differs) {
    if (differs) {
        for (QWidget* bar : bars())
            applyControlState(*bar, ControlState::Disable);
        if (QWidget* tools = findMember(form_, "Ccmgtools"))
            tools->setEnabled(true);
        // This follows the walk, which would otherwise disable the two buttons again if they stand
        // on a bar.
        enableSaveAndRevert(true);
    }
    // A button inside a disabled container cannot be pressed, so the containers are enabled too,
    // even when nothing differs.
    for (const Button* button : {toSave.data(), toRevert.data()}) {
        if (button && button->container())
            button->container()->widget().setEnabled(true);
    }
}

void EditState::showViewing() {
    for (QWidget* bar : bars())
        applyControlState(*bar, ControlState::Restore);
    enableSaveAndRevert(false);
}

void EditState::enableSaveAndRevert(bool enabled) {
    for (Button* button : {toSave.data(), toRevert.data()}) {
        if (button)
            button->setEnabled(enabled);
    }
}

}  // namespace dms
