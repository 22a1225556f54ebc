#pragma once

#include "Didir214/order/open_order.h"

// What a new reservation and a new claim have in common.
namespace dms {

/// Begins the message about a reservation or a claim that could not be written.
inline constexpr auto kMaterialNotWritten = "Došlo ke konfliktu při pokusu o zápis do souboru rezervací.   ";

/// On what terms the job order gets a part.
struct MaterialTerms {
    Decimal selling;
    Decimal stock;
    Decimal discount;  ///< per cent
};

/// The prices in `terms`, and the job order's own discount, as the discount service changes them. The service
/// may be null; `sklad_id` is 0 for a part that is not stocked.
MaterialTerms grantedTerms(const OpenOrder& order, zak_slevy* discounts, int sklad_id, const QString& sjkpov,
                           MaterialTerms terms);

/// The fields that name the job order, the part, the user and the time, with the stock price and the
/// discount.
Record newMaterialRow(const OpenOrder& order, const QString& sjkpov, const MaterialTerms& terms);

}  // namespace dms
