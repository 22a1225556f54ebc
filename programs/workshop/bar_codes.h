#pragma once

#include "platform/suite/context.h"

namespace dms {

/// Turns what a scanner typed on a Czech keyboard into digits and capitals.
QString fromCzechKeyboard(const QString& typed);

/// The part number for a scanned code: fromCzechKeyboard(), then the warehouse's rules for the prefix,
/// blanks, length, separators and the letters Y and Z, in this order.
QString PrevedCarKod(const BarCodeSettings& settings, const QString& code);
/// By the rules of the current warehouse.
QString PrevedCarKod(const Context& context, const QString& code);

}  // namespace dms
