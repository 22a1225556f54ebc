#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Hands a form's error to `goEr`. A host without one gets a box that says all a support line would ask.
void reportFormError(const Context& context, const Error& error, const QString& form);

}  // namespace dms
