#pragma once

#include "platform/values/decimal.h"

namespace dms {

/// The number that the text begins with, blanks aside; 0 when there is none. Its decimals follow a point or
/// `decimalPoint`. Throws kNumericOverflow for more digits than a Decimal holds.
Decimal leadingNumber(const QString& text, QChar decimalPoint);

}  // namespace dms
