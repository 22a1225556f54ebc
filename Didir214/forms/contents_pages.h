#pragma once

#include "Didir214/forms/contents_form.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/containers.h"

// The three pages of the contents form.
namespace dms {

void fillOperationsPage(frmObsahProhlidky214& form, Page& page);
void fillLabourPage(frmObsahProhlidky214& form, Page& page);
void fillMaterialPage(frmObsahProhlidky214& form, Page& page);

/// A button that changes the job order. Its face follows the inspection's state at each refresh. When a click
/// has changed what it would do next, the focus moves on to `nextStep`, so that a second Enter does not undo
/// the first one.
Button* addActionButton(frmObsahProhlidky214& form, QWidget* parent, const QString& name,
                        ButtonFace (InspectionActions::*face)() const, void (InspectionActions::*click)(),
                        std::function<QWidget*()> nextStep);

}  // namespace dms
