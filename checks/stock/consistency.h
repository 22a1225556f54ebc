#pragma once

#include "platform/suite/context.h"

// Whether a stock item's quantity agrees with its card and its batches.
namespace dms {

/// How a warehouse keeps its stock.
struct StockRules {
    enum CheckMode { kFromFirstMovement = 1, kFromOpeningState = 2 };

    int zp_kon = kFromFirstMovement;
    bool keepsBatches = false;
};

/// The rules of the warehouse that the item belongs to. Those of the current warehouse stand in for a missing
/// item and for an unknown warehouse.
StockRules stockRulesOf(const Context& context, const Row& item);

/// What is wrong with a stock item. The host knows these by their numbers.
enum class StockFault {
    None = 0,
    NoSuchItem = 1,
    NoMovements = 2,
    CardDiffers = 3,
    NoBatches = 4,
    BatchesDiffer = 5,
};

/// The three accounts of one item's quantity.
struct StockBalance {
    bool itemExists = false;
    bool hasMovements = false;
    bool keepsBatches = false;
    bool hasBatches = false;
    Decimal stock;    ///< as the item states it
    Decimal card;     ///< by its movements
    Decimal batches;  ///< by its batches
    Decimal value;    ///< `stock` at the item's average price

    bool agrees() const { return stock == card && (!keepsBatches || stock == batches); }
    /// Of several faults, the one with the highest number.
    StockFault fault() const;
};

/// Adds up the movements and batches of `poloz_id`. `item` is its row of `sklad`, or no row at all. `batches`
/// may be null for a warehouse that keeps none.
StockBalance stockBalanceOf(qint64 poloz_id, const Row& item, const Cursor& movements, const Cursor* batches,
                            const StockRules& rules);

}  // namespace dms
