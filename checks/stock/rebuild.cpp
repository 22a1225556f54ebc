/*
 * Recalculates the running balances on one item's card within a single transaction. ItemRebuild
 * removes movements that have no item, lists the card by date, sums the opening part if the rules
 * ask for it, and then takes the later movements one by one. level_ carries quantity and price
 * from each movement to the next, and its final quantity goes into the item. RebuildLog collects
 * the audit lines meanwhile. The caller must have placed tables.sklad on the item.
 */
#include "checks/stock/rebuild.h"

#include "checks/stock/error_list.h"
#include "platform/tables/transaction.h"

namespace dms {
namespace {

constexpr size_t kMovementsPerReport = 500;

// What the tables' fields can hold.
bool isStorableQuantity(const Decimal& quantity) {
    return quantity >= -9'999 && quantity <= 99'999;
}

bool isStorablePrice(const Decimal& price) {
    return price >= -999'999 && price <= 9'999'999;
}

/// The lines for the audit log, which wait until their changes are committed.
class RebuildLog {
public:
    explicit RebuildLog(const Context& context) : context_(context) {}

    // The lines are composed at once from the row's present values, so each must be noted before
    // the row is removed or overwritten.
    void orphanDeleted(const Row& movement) {
        lines_ << context_.text("KVU358") + warehouseOf(movement) + partOf(movement);
    }
    void foreignDeleted(const Row& movement, const Row& item) {
        lines_ << context_.text("KVU359") + warehouseOf(movement) + context_.text("KVU360") +
                      warehouseOf(item) + "  " + partOf(movement) + price(movement.number("scena")) + ' ' +
                      movement.number("skod").toString();
    }
    void codelessDeleted(const Row& movement) {
        lines_ << context_.text("KVU361") + warehouseOf(movement) + "  " + partOf(movement) +
                      price(movement.number("scena"));
    }
    void priceCorrected(const Row& item, const Decimal& to) {
        lines_ << context_.text("KVU364") + warehouseOf(item) + partOf(item) + price(item.number("scena")) +
                      context_.text("KVU365") + price(to);
    }
    void quantityCorrected(const Row& item, const Decimal& to) {
        lines_ << context_.text("KVU366") + warehouseOf(item) + partOf(item) +
                      quantity(item.number("skusy")) + context_.text("KVU365") + quantity(to);
    }

    void writeTo(HostConfiguration& host) const {
        for (const QString& line : lines_)
            host.WriteSSR(line);
    }

private:
    static QString warehouseOf(const Row& row) { return row.number("sklad_id").toString(); }
    static QString partOf(const Row& row) {
        return numberText(row.number("poloz_id")) + row.value("sjkpov").text() + row.value("snazev").text();
    }
    QString price(const Decimal& value) const {
        return numberText(value, 12, 4, context_.formats().decimalPoint);
    }
    QString quantity(const Decimal& value) const {
        return numberText(value, 9, 2, context_.formats().decimalPoint);
    }

    const Context& context_;
    QStringList lines_;
};

/// The steps of one rebuild, inside its transaction.
class ItemRebuild {
public:
    // The level starts from the item's opening quantity and price. errors_ and level_ both read
    // item_ here, so item_ must stay declared before them.
    ItemRebuild(Context& context, const StockTables& tables, RebuildLog& log, const RebuildProgress& progress)
        : context_(context),
          item_(tables.sklad),
          card_(tables.skarty),
          batches_(tables.skzasob),
          errors_(tables.lchyby, item_.integer("poloz_id")),
          log_(log),
          progress_(progress),
          level_{item_.number("skusy_i"), item_.number("scena_i")} {}

    void run(const StockRules& rules) {
        deleteOrphans();
        const Card movements = readCard();
        total_ = movements.size();
        // Finds the first movement after the opening date, relying on the order that readCard
        // made. With an opening on day 10 and movements on days 9, 10 and 12, it points to the
        // third.
        const auto later = std::ranges::upper_bound(movements, item_.date("sdatum_i"), {}, &DatedRow::date);
        // Otherwise the item's stated opening quantity stands and the movements up to that date
        // stay untouched.
        if (rules.zp_kon == StockRules::kFromFirstMovement && later != movements.begin())
            rebuildOpening({movements.begin(), later});
        // Movements of the opening part count as reached even when they were not rebuilt, so that
        // progress still ends at the card's full length.
        reached_ = later - movements.begin();
        for (const DatedRow& movement : std::span(later, movements.end())) {
            goTo(movement);
            takeMovement();
        }
        // This has to come before the new quantity is stored, because it compares with the old one
        // and logs it.
        if (errors_.listsItem())
            correctListedItem();
        storeQuantity(item_, "skusy", level_.quantity);
    }

private:
    struct DatedRow {
        QDate date;
        RecordNumber row;
    };
    using Card = std::vector<DatedRow>;

    static void storeQuantity(Cursor& table, const char* field, const Decimal& quantity) {
        // A quantity that does not fit is left unwritten, not cut down, and the field keeps its
        // old value. An equal one is not written again.
        if (isStorableQuantity(quantity) && table.number(field) != quantity)
            table.set(field, quantity);
    }

    void deleteOrphans() {
        // The row numbers are collected before the first removal, so the deletions cannot disturb
        // the search.
        for (const RecordNumber row : card_.findAll({{"poloz_id", 0}}, "poloz_id")) {
            card_.goTo(row);
            // Orphans of other warehouses are left alone.
            if (card_.integer("sklad_id") == context_.warehouse().sklad_id) {
                log_.orphanDeleted(card_);
                card_.remove();
            }
        }
    }

    /// By date even where the host's index is not; movements of one day stay in the order of the index.
    Card readCard() const {
        Card movements;
        card_.forEach(
            {{"poloz_id", item_.value("poloz_id")}},
            [&](const Row& row) {
                movements.push_back({row.date("ddat"), row.recordNumber()});
            },
            "poloz_id");
        std::ranges::stable_sort(movements, {}, &DatedRow::date);
        return movements;
    }

    void goTo(const DatedRow& movement) {
        context_.desktop.keepPainted();
        // A card of 2000 movements reports 25, 50, 75 and 100 percent; one with fewer than 500
        // reports nothing.
        if (++reached_ % kMovementsPerReport == 0 && progress_)
            progress_(100.0 * static_cast<double>(reached_) / static_cast<double>(total_));
        // The rows were listed earlier and may have gone since. Throwing here leaves the rebuild
        // before its commit, and before any audit line is written.
        if (!card_.goTo(movement.row) || card_.isDeleted())
            throw Error(kUpdateConflict, "Kartu položky právě změnil jiný uživatel. Spusťte opravu znovu.");
    }

    /// Up to the opening date every movement counts, and only quantities are worked out.
    void rebuildOpening(std::span<const DatedRow> movements) {
        // The sum starts from zero and not from the stored opening quantity. Movements of 10, -4
        // and 6 store the balances 10, 6 and 12, and 12 becomes the opening quantity.
        Decimal balance;
        for (const DatedRow& movement : movements) {
            goTo(movement);
            const Decimal quantity = card_.number("spocet");
            balance += quantity;
            storeQuantity(card_, "sspocet", balance);
            // Only a movement that adds stock hands its balance on to the batch it names.
            if (quantity > 0 && batches_.find({{"zas_id", card_.value("zas_id")}}, "zas_id"))
                storeQuantity(batches_, "sspocet", balance);
        }
        storeQuantity(item_, "skusy_i", balance);
        // The opening price stays as the item states it. The sum is carried on even when it was
        // too large to store.
        level_.quantity = balance;
    }

    void takeMovement() {
        const CardMovement movement{card_.number("skod").toInt(), card_.number("spocet"),
                                    card_.number("scena"), errors_.verdictOn(card_.integer("id"))};
        // The warehouse is tested before the code, so a movement that fails both is logged as
        // foreign. Neither kind of deletion changes the level.
        if (card_.integer("sklad_id") != item_.integer("sklad_id")) {
            log_.foreignDeleted(card_, item_);
            card_.remove();
        } else if (movement.code == kNoMovementCode) {
            log_.codelessDeleted(card_);
            card_.remove();
        } else {
            apply(effectOf(movement, level_));
        }
    }

    void apply(const MovementEffect& effect) {
        // Right for every kind of effect, since a movement that is deleted or passed over returns
        // the level it was given.
        level_ = effect.after;
        if (effect.kind == MovementEffect::Kind::Deleted)
            card_.remove();
        // A movement that is passed over keeps the balance it had stored.
        if (effect.kind != MovementEffect::Kind::Counted)
            return;
        storeQuantity(card_, "sspocet", level_.quantity);
        // A price comes with the effect only for an issue away from the average or a receipt that
        // empties the stock. One that does not fit leaves the old price, though the balance above
        // is written.
        if (effect.price && isStorablePrice(*effect.price) && card_.number("scena") != *effect.price)
            card_.set("scena", *effect.price);
    }

    /// Only an item that the host has listed gets a new price.
    void correctListedItem() {
        // The price is then left alone, but run still stores the quantity if that one fits.
        if (!isStorablePrice(level_.price) || !isStorableQuantity(level_.quantity))
            return errors_.noteOutcome(context_.text("KVU362"));
        errors_.noteOutcome(context_.text("KVU363"));
        const Decimal stored = item_.number("skusy");
        // With nothing in stock either before or after, a new price would value nothing, so it is
        // not written. A change from 5.00 to 5.008 is too small as well, while 5.02 is stored.
        if (pricesDiffer(level_.price, item_.number("scena")) && (level_.quantity != 0 || stored != 0)) {
            log_.priceCorrected(item_, level_.price);
            item_.set("scena", level_.price);
        }
        // Only logs the change; run stores the quantity afterwards.
        if (level_.quantity != stored)
            log_.quantityCorrected(item_, level_.quantity);
    }

    Context& context_;
    Cursor& item_;
    Cursor& card_;
    Cursor& batches_;
    StockErrorList errors_;
    RebuildLog& log_;
    const RebuildProgress& progress_;
    StockLevel level_;
    size_t total_ = 0;  ///< movements on the card
    size_t reached_ = 0;
};

}  // namespace

void rebuildStockItem(Context& context, const StockTables& tables, const StockRules& rules,
                      const RebuildProgress& progress) {
    // No current item means nothing to rebuild, and no transaction is opened.
    if (tables.sklad.atEnd())
        return;
    HostConfiguration& host = context.configuration();
    RebuildLog log(context);
    Transaction transaction(tables.sklad.session(), Transaction::Kind::Rows, "Přepočet skladové karty");
    // Whoever books a movement changes the item too, so nobody does until the card has been added up.
    tables.sklad.lock();
    // Built only after the lock, because its constructor already reads the opening values from the
    // item.
    ItemRebuild(context, tables, log, progress).run(rules);
    transaction.commit();
    // An exception anywhere above skips this, so the log tells of no change that was not
    // committed.
    log.writeTo(host);
}

}  // namespace dms
