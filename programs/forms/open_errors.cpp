/*
 * Reports a table that failed to open and detaches the form's controls from their data. de_Error()
 * first takes the form's `lde_ok` flag, then unbinds the controls level by level, and shows the
 * message last.
 */
#include "programs/forms/open_errors.h"

#include "platform/values/text.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/grid/grid.h"

namespace dms {
namespace {

constexpr std::chrono::milliseconds kShownFor{2000};

QString textOf(const std::optional<Error>& error) {
    if (!error)
        return "Developer Error:\n\n  Nepředáno číslo chybové hlášky";
    switch (error->number()) {
        case kAccessDenied:
            return "Přístup k souboru '" + lower(error->subject()) + "' odepřen!";
        case kFileNotFound:
            return "Soubor '" + lower(error->subject()) + "' nenalezen!";
        default:
            return error->text();
    }
}

void unbindControls(const QWidget& parent) {
    for (Control* control : controlsIn(parent)) {
        if (auto* bound = dynamic_cast<DataControl*>(control))
            bound->setControlSource({});
        else if (auto* grid = dynamic_cast<Grid*>(control))
            grid->setRecordSource({});
        // A control that is neither of the two kinds may still hold some, so the walk goes on
        // inside each one.
        unbindControls(control->widget());
    }
}

}  // namespace

void de_Error(Form& form, const std::optional<Error>& error) {
    // Reading and clearing the flag in one step makes a second failure return here, before another
    // box.
    if (!std::exchange(form.dataEnvironment.lde_ok, false))
        return;
    unbindControls(form);
    Desktop& desktop = form.context().desktop;
    desktop.show({.text = textOf(error),
                  .title = desktop.applicationCaption(),
                  .icon = Icon::Stop,
                  .timeout = kShownFor});
}

}  // namespace dms
