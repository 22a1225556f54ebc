#pragma once

#include "checks/stock/consistency.h"

namespace dms {

/// The tables of a rebuild, unbuffered and in one data session.
struct StockTables {
    Cursor& sklad;             ///< stands on the item
    Cursor& skarty;            ///< the movements
    Cursor& skzasob;           ///< the batches
    Cursor* lchyby = nullptr;  ///< see StockErrorList
};

/// Hears, every few hundred movements, what percentage of the card is done. A short card never calls it.
using RebuildProgress = std::function<void(double percent)>;

/// Works out one item's running balances, quantity and average price anew from its card, and deletes the
/// movements that cannot belong there (docs/checks.md).
///
/// All of it is one transaction under the item's lock: when it throws, nothing has changed and nothing is
/// logged. Afterwards each deletion and each correction of a listed item goes to the host's audit log.
/// Without a current item it does nothing.
void rebuildStockItem(Context& context, const StockTables& tables, const StockRules& rules,
                      const RebuildProgress& progress = {});

}  // namespace dms
