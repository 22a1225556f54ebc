#pragma once

#include "platform/tables/data_session.h"

namespace dms {

/// Rounds an amount as the current row of the host's settings table `nastav` says: to `y_ncds` decimals; away
/// from zero when `y_ncdz` is 3, towards zero when it is 4, and else to the nearest. Kinds 3 and 4 start from
/// the amount in whole hellers, and change nothing unless the decimals are 0, 1 or 2.
Decimal OKRC(const DataSession& session, const Decimal& amount);

/// To the nearest half; quarters go away from zero.
Decimal roundedToHalves(const Decimal& amount);

}  // namespace dms
