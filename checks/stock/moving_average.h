#pragma once

#include <optional>

#include "platform/values/decimal.h"

// What one movement of a stock card does to the item's balance and average price.
namespace dms {

/// The values of `skarty.skod`.
enum MovementCode {
    kNoMovementCode = 0,
    kFirstReceiptCode = 10,
    kLastReceiptCode = 16,
    kShortageCode = 17,
    kSurplusCode = 18,
    kIssueCode = 21,
    kCreditNoteCode = 22,
};

struct StockLevel {
    Decimal quantity;
    Decimal price;  ///< the moving average, to four decimals

    bool operator==(const StockLevel&) const = default;
};

/// What the host's error list says about a movement. It decides only on a returned receipt that takes out
/// more value than the stock holds.
enum class MovementVerdict { NotListed, Keep, Delete };

struct CardMovement {
    int code = kNoMovementCode;
    Decimal quantity;  ///< negative when it leaves the stock
    Decimal price;
    MovementVerdict verdict = MovementVerdict::NotListed;
};

struct MovementEffect {
    enum class Kind { Counted, PassedOver, Deleted };

    Kind kind = Kind::PassedOver;
    StockLevel after;
    std::optional<Decimal> price;  ///< that the movement should have in place of its own
};

MovementEffect effectOf(const CardMovement& movement, const StockLevel& before);

/// Whether two prices are more than a hundredth apart; closer ones are not worth correcting.
bool pricesDiffer(const Decimal& a, const Decimal& b);

}  // namespace dms
