#pragma once

#include "platform/values/decimal.h"

namespace dms {

/// An amount as receipts spell it, in one word: "jednostodvacetpětkorun", and with the hellers
/// "jednostodvacetpětkorun/50 haleřů". The sign gives no word. Throws kNumericOverflow from a thousand
/// million on.
QString amountInWords(const Decimal& amount, bool withHellers);

}  // namespace dms
