#pragma once

#include "platform/widgets/form.h"

// The state of a form's controls, to and from its stored text.
namespace dms {

/// The entries of every value control under `object`, or of `object` itself when it holds no controls.
/// A control without a name, and the value of a box that hides what is typed, are left out.
QString collectControlState(QWidget& object);

/// Gives the form's controls what a stored state holds for them; it is no change by the user. A line that
/// names no control of the form, or a value that its control cannot hold, is skipped.
void restoreControlState(Form& form, const QString& stored);

}  // namespace dms
