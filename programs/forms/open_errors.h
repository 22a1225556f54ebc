#pragma once

#include "platform/widgets/form.h"

namespace dms {

/// Tells the user that a table of the form's data environment did not open, clears `lde_ok`, and unbinds the
/// form's controls so that it can still come up. Only the first failure of a form is told. Call it from
/// Form::tableFailed(); without an error it shows a text for the developer.
void de_Error(Form& form, const std::optional<Error>& error = std::nullopt);

}  // namespace dms
