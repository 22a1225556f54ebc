#pragma once

#include "platform/suite/context.h"

namespace dms {

/// While the host's `glzapiscasy` is on: adds an entry to `gacas`, and a line to casy.txt in the working
/// folder with the text and the seconds since the previous entry and since the first.
void ZAPIS_CAS(Context& context, const QString& text);

}  // namespace dms
