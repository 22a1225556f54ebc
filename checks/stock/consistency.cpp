/*
 * Adds up one item's movements and batches and compares the sums with the quantity that the item's
 * own row states. The rules from stockRulesOf go into stockBalanceOf, where they decide from which
 * point the card is summed. The StockBalance that results then names its own fault.
 */
#include "checks/stock/consistency.h"

#include "platform/tables/guards.h"

namespace dms {
namespace {

StockRules rulesWith(qint64 zp_kon, qint64 jwsklt) {
    return {static_cast<int>(zp_kon), jwsklt == 1};
}

}  // namespace

StockRules stockRulesOf(const Context& context, const Row& item) {
    const CurrentWarehouse& current = context.warehouse();
    if (item.recordNumber() != 0 && item.integer("sklad_id") != current.sklad_id) {
        OpenTables tables(context.session);
        Cursor& warehouses =
            tables.use(context.dataPath("sklady\\sklady.dbf"), {.alias = "sklady_k", .readOnly = true});
        if (warehouses.find({{"sklad_id", item.value("sklad_id")}}))
            return rulesWith(warehouses.integer("zp_kon"), warehouses.integer("jwsklt"));
    }
    return rulesWith(current.zp_kon, current.jwsklt);
}

StockFault StockBalance::fault() const {
    if (keepsBatches && !hasBatches && stock != 0)
        return StockFault::NoBatches;
    // Stock 5 and batches 5 with a card of 4 also end here, so CardDiffers can only come from a
    // warehouse that keeps no batches.
    if (keepsBatches && (batches != stock || batches != card))
        return StockFault::BatchesDiffer;
    if (!hasMovements && stock != 0)
        return StockFault::NoMovements;
    if (card != stock)
        return StockFault::CardDiffers;
    return itemExists ? StockFault::None : StockFault::NoSuchItem;
}

StockBalance stockBalanceOf(qint64 poloz_id, const Row& item, const Cursor& movements, const Cursor* batches,
                            const StockRules& rules) {
    StockBalance balance{.itemExists = item.recordNumber() != 0,
                         .keepsBatches = rules.keepsBatches,
                         .stock = item.number("skusy"),
                         .value = item.number("skusy") * item.number("scena")};
    const bool fromOpening = rules.zp_kon == StockRules::kFromOpeningState;
    const QDate opening = item.date("sdatum_i");
    if (fromOpening)
        balance.card = item.number("skusy_i");

    const Record ofItem{{"poloz_id", poloz_id}};
    movements.forEach(ofItem, [&](const Row& movement) {
        balance.hasMovements = true;
        // The opening quantity already contains the movements of the opening day itself, hence the
        // strict comparison. An opening of 10, then 5 on that day and -3 on the next, gives 7.
        if (!fromOpening || movement.date("ddat") > opening)
            balance.card += movement.number("spocet");
    });
    // Without a cursor the sum stays zero and hasBatches false, which fault would report as
    // NoBatches for a stocked item if the rules keep batches.
    if (batches) {
        batches->forEach(ofItem, [&](const Row& batch) {
            balance.hasBatches = true;
            balance.batches += batch.number("spocet");
        });
    }
    return balance;
}

}  // namespace dms
