#include "servisw/forms/import/host_tables.h"
#include "servisw/forms/import/transfer/transfer_run.h"

namespace dms {
namespace {

constexpr int kPreReceiptCode = 14;

void restartCounters(Cursor& counters) {
    for (const char* name :
         {"poloz_id", "id", "skobjed_id", "spprijem_i", "skrezer_id", "sprijem_id", "vyd_id"}) {
        if (counters.find({{"jmeno_id", name}}))
            counters.set("pos_id", 0);
    }
}

/// Gives the header's values and key, which the items and lines take over.
Record appendPreReceipt(const Context& context, Cursor& headers, int sklad_id) {
    const QDate today = context.clock.today();
    Record header{{"skod", kPreReceiptCode},
                  {"z_cenu", 1},
                  {"z_kusy", 1},
                  {"kdo", context.configuration().uzi_uzjm},
                  {"c_datum", today},
                  {"c_dat_uzp", today},
                  {"c_prij", 1},
                  {"sklad_id", sklad_id}};
    appendByName(headers, header);
    return header.set("spprijem_i", headers.value("spprijem_i"));
}

/// Leaves `items` on the card's item, with nothing on hand: the pre-receipt brings the quantity.
void makeOrResetItem(Cursor& items, const Record& card) {
    if (items.find({{"sklad_id", card.value("sklad_id")}, {"sjkpov", card.value("sjkpov")}}, "SKLSJKPOV"))
        items.set("skusy", 0);
    else
        appendByName(items, card);
}

}  // namespace

void transferStockCards(const TransferRequest& request, int sklad_id, TargetRows existing) {
    TransferRun run(request, import_operation::kStockCards);
    for (const char* table : {"skobjed", "skzakvyd", "skrezer", "inventur", "skarty", "sprijem"})
        run.openTarget(QString("sklady\\") + table, existing);
    Cursor& lines = run.openTarget(import_tables::kPreReceiptLines, existing);
    Cursor& headers = run.openTarget("sklady\\spprijem", existing);
    Cursor& items = run.openTarget(import_tables::kStockItems, existing);
    // Held in either case, so that the keys given out belong to the transaction.
    Cursor& counters = run.openTarget("sklady\\sklady_id", TargetRows::Keep);

    Record header;
    const auto prepare = [&] {
        if (existing == TargetRows::Discard)
            restartCounters(counters);
        header = appendPreReceipt(request.context, headers, sklad_id);
    };
    run.execute(prepare, [&](const Row& row) {
        const TransferRun::Vat vat = run.vatOf(row.number("typdph"));
        Record card = row.record().merge(header);
        if (card.number("scena").isZero())
            card.set("scena", 0.0001_d);
        // In `sdan` an item keeps the VAT type, but a line the rate.
        makeOrResetItem(items, card.merge({{"typdph", vat.type}, {"sdan", vat.type}, {"skusy", 0}}));
        if (card.number("spocet") > 0)
            appendByName(lines, card.merge({{"poloz_id", items.value("poloz_id")}, {"sdan", vat.rate}}));
    });
}

}  // namespace dms
