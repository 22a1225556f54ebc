/*
 * Rounds amounts of money, either by the mode and decimals that the settings row holds at the time
 * of the call, or to fixed steps of one half.
 */
#include "programs/money/rounding.h"

namespace dms {
namespace {

constexpr int kAwayFromZero = 3;
constexpr int kTowardsZero = 4;
constexpr int kHellerDecimals = 2;

}  // namespace

Decimal OKRC(const DataSession& session, const Decimal& amount) {
    const Cursor& settings = session.cursor("nastav");
    const qint64 kind = settings.integer("y_ncdz");
    const int decimals = settings.number("y_ncds").toInt();
    if (kind != kAwayFromZero && kind != kTowardsZero)
        return amount.rounded(decimals);
    if (decimals < 0 || decimals > kHellerDecimals)
        return amount;

    // What lies below a heller goes first: 10.001 away from zero to 0 decimals stays 10 and does
    // not become 11.
    const Decimal hellers = amount.rounded(kHellerDecimals);
    // -1.25 away from zero to 1 decimal takes the floor, -1.3.
    const bool upwards = (kind == kAwayFromZero) == (amount > 0);
    return upwards ? hellers.ceiling(decimals) : hellers.floor(decimals);
}

Decimal roundedToHalves(const Decimal& amount) {
    return (amount * 2).rounded() / 2;
}

}  // namespace dms
