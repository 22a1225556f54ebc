/*
 * Works out the stock level after one movement from the level before it, without touching any
 * table. effectOf chooses the rule by the movement's code. The caller feeds each resulting level
 * into the next call, so the movements must come in their proper order.
 */
#include "checks/stock/moving_average.h"

namespace dms {
namespace {

using Kind = MovementEffect::Kind;

constexpr int kPriceDecimals = 4;

/// The movement goes into the average. An empty stock has none.
MovementEffect averaged(const CardMovement& movement, const StockLevel& before) {
    const Decimal quantity = before.quantity + movement.quantity;
    if (quantity.isZero())
        return {Kind::Counted, {}};
    // For example, 10 pieces at 5 and a receipt of 5 at 8 make 90 / 15, a new average of 6.
    const Decimal value = before.quantity * before.price + movement.quantity * movement.price;
    return {Kind::Counted, {quantity, (value / quantity).rounded(kPriceDecimals)}};
}

MovementEffect atAveragePrice(const CardMovement& movement, const StockLevel& before) {
    return {Kind::Counted, {before.quantity + movement.quantity, before.price}};
}

MovementEffect ofReceipt(const CardMovement& receipt, const StockLevel& before) {
    if (receipt.quantity.isZero())
        return {Kind::PassedOver, before};
    // At any other price than the average, the empty stock would be left with a value.
    if ((before.quantity + receipt.quantity).isZero())
        return {Kind::Counted, {}, before.price};

    // Returning 4 at 10 takes out 40, but 6 at 5 hold only 30; averaging would leave 2 pieces at
    // -5. Only the verdict Keep accepts such a result.
    const bool overdraws =
        receipt.quantity < 0 && -(receipt.quantity * receipt.price) > before.quantity * before.price;
    if (!overdraws || receipt.verdict == MovementVerdict::Keep)
        return averaged(receipt, before);
    return {receipt.verdict == MovementVerdict::Delete ? Kind::Deleted : Kind::PassedOver, before};
}

MovementEffect ofIssue(const CardMovement& issue, const StockLevel& before) {
    MovementEffect effect = atAveragePrice(issue, before);
    // Stock leaves at the average, so an issue booked at another price is to be given the average.
    if (pricesDiffer(issue.price, before.price))
        effect.price = before.price;
    return effect;
}

}  // namespace

MovementEffect effectOf(const CardMovement& movement, const StockLevel& before) {
    if (movement.code >= kFirstReceiptCode && movement.code <= kLastReceiptCode)
        return ofReceipt(movement, before);
    switch (movement.code) {
        case kShortageCode:
        case kSurplusCode:
            return atAveragePrice(movement, before);
        case kIssueCode:
            return ofIssue(movement, before);
        case kCreditNoteCode:
            // Credit notes skip the overdraw test of receipts, so the error list has no say over
            // them.
            return averaged(movement, before);
        default:
            return {Kind::PassedOver, before};
    }
}

bool pricesDiffer(const Decimal& a, const Decimal& b) {
    // Exactly one hundredth does not count: 5.00 and 5.01 are alike, 5.00 and 5.0101 differ.
    return (a - b).abs() > Decimal::scaled(1, 2);
}

}  // namespace dms
