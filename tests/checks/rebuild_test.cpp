/*
 * Runs the rebuild of one stock item against real tables. The fixture creates an item whose stored
 * stock disagrees with its opening state; a test books movements, rebuilds, and compares the card,
 * the item, the error list and the audit log. Snapshots of four tables show that a second run, a
 * consistent item or a failed run changes nothing.
 */
#include "checks/stock/rebuild.h"

#include "checks/stock/error_list.h"
#include "tests/checks/storekeeper.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr int kItem = 9000;
const QDate kOpening(2025, 1, 31);

/// One item of 7 pieces at 99, with an opening state of 10 at 20 and no movements yet.
class Rebuild : public Storekeeper {
protected:
    Rebuild() {
        table("sklad").insert({{"poloz_id", kItem},
                               {"sklad_id", 1},
                               {"sjkpov", "X1"},
                               {"snazev", "Díl"},
                               {"skusy", 7},
                               {"scena", 99},
                               {"skusy_i", 10},
                               {"scena_i", 20},
                               {"sdatum_i", kOpening}});
    }

    /// `day` counts from the opening date. Gives the movement's id.
    Value book(int day, int code, Decimal quantity, Decimal price, const Record& more = {}) {
        // The fields in `more` win over the defaults, so a test can move a booking to another
        // warehouse or item. The id is read straight after the insert, while the cursor still
        // stands on the new row.
        table("skarty").insert(Record{
            {"poloz_id", kItem},
            {"sklad_id", 1},
            {"sjkpov", "X1"},
            {"snazev", "Díl"},
            {"ddat", kOpening.addDays(day)},
            {"skod", code},
            {"spocet", quantity},
            {"scena", price}}.merge(more));
        return table("skarty").value("id");
    }

    void rebuild() {
        // The rules are read anew for each run, so a test may change the warehouse's settings or
        // the item's warehouse between two calls.
        const StockRules rules = stockRulesOf(context(), item());
        rebuildStockItem(context(), {item(), table("skarty"), stockTable("skzasob"), &errors}, rules);
    }

    Cursor& item() { return row("sklad", {{"poloz_id", kItem}}); }
    QStringList card(const QString& field) { return valuesOf("skarty", field, {{"poloz_id", kItem}}); }
    // A log that was never written counts as empty, so tests can ask for "nothing logged" without
    // caring whether the file exists.
    QStringList audit() {
        const QString path = host().folders().auditLog();
        return files().isFile(path)
                   ? QString::fromUtf8(files().readAll(path)).split(u'\n', Qt::SkipEmptyParts)
                   : QStringList();
    }
    std::vector<std::vector<Record>> everything() {
        stockTable("skzasob");
        return {rows("sklad"), rows("skarty"), rows("skzasob"), rows("lchyby")};
    }
    // One movement for each kind of damage. Those after the opening date work out as 10 at 20 plus
    // 10 at 30, which is 20 at 25; the returns at 9000 and 8000 are worth more than the whole
    // stock of 500, so the listed one is deleted and the other passed over; the issue of 4 leaves
    // 16 at 25.
    void bookDamagedCard() {
        errors.insert({{"polozid", kItem}, {"txthlasena", "staré"}});
        book(3, 21, -4, 1);  // booked first, dated last
        book(1, 10, 10, 30);
        book(1, 10, 5, 77, {{"sklad_id", 2}});
        book(2, 0, 5, 88);
        errors.insert({{"zaz_id", book(2, 10, -1, 9000)}, {"polozid", kItem}, {"opravit", true}});
        book(2, 10, -1, 8000);  // not listed: it stays and does not count
        book(0, 10, 1, 1, {{"poloz_id", 0}});
        book(0, 10, 1, 1, {{"poloz_id", 0}, {"sklad_id", 2}});
    }

    // Opened by the member initializer, so the list exists before the constructor's body inserts
    // the item.
    Cursor& errors = StockErrorList::open(context());
};

TEST_F(Rebuild, RepairsADamagedCardAndASecondRunChangesNothing) {
    bookDamagedCard();
    rebuild();

    EXPECT_THAT(card("spocet"), ElementsAre("10", "-1", "-4"));
    EXPECT_THAT(card("sspocet"), ElementsAre("20", "0", "16"));
    EXPECT_THAT(card("scena"), ElementsAre("30", "8000", "25"));
    EXPECT_EQ(item().number("skusy"), 16);
    EXPECT_EQ(item().number("scena"), 25);
    // Of the two movements without an item, the one in warehouse 2 stays: the rebuild clears away
    // those of the item's own warehouse.
    EXPECT_THAT(valuesOf("skarty", "sklad_id", {{"poloz_id", 0}}), ElementsAre("2"));
    errors.first();
    EXPECT_EQ(errors.text("txthlaseni"), "Opraveno");
    EXPECT_EQ(errors.text("txthlasena"), "");

    const QString part = QString("X1").leftJustified(20) + QString("Díl").leftJustified(30);
    // The log writes numbers with the session's decimal point, so the expected lines are built
    // with the same one.
    const QChar point = context().formats().decimalPoint;
    const QStringList expected{
        "Smazán pohyb bez položky, sklad 1         0" + part,
        "Smazán pohyb skladu 2 z karty skladu 1        9000" + part + "     77" + point + "0000 10",
        "Smazán pohyb bez kódu, sklad 1        9000" + part + "     88" + point + "0000",
        "Opravena průměrná cena, sklad 1      9000" + part + "     99" + point + "0000 na      25" + point +
            "0000",
        "Opraveno množství, sklad 1      9000" + part + "     7" + point + "00 na     16" + point + "00"};
    // Must stop the test on a difference, since the loop below indexes the log by the expected
    // lines. Only the ends are compared, as each line begins with text not checked here.
    ASSERT_EQ(audit().size(), expected.size());
    for (int line = 0; line < expected.size(); ++line)
        EXPECT_THAT(audit()[line].trimmed().toStdString(), EndsWith(expected[line].trimmed().toStdString()));

    const auto repaired = everything();
    rebuild();
    EXPECT_TRUE(everything() == repaired);
    EXPECT_EQ(audit().size(), expected.size());
    // A second workstation on the same folder can lock the item, which shows that the rebuild has
    // let go of its own locks.
    TestWorkshop colleague(folder(), sample::kStorekeeper);
    EXPECT_TRUE(colleague.row("sklad", {{"poloz_id", kItem}}).tryLock());
}

TEST_F(Rebuild, LeavesEveryConsistentSampleItemAsItIs) {
    // Two items would not pass as consistent: the fixture's own is taken out, and the sample's
    // unbalanced one gets 6, the sum of its movements 6 - 3 + 3.
    item().remove();
    row("sklad", {{"poloz_id", kUnbalancedItem}}).set("skusy", 6);
    const auto before = everything();
    for (const RecordNumber each : table("sklad").recordNumbers()) {
        table("sklad").goTo(each);
        const StockRules rules = stockRulesOf(context(), table("sklad"));
        rebuildStockItem(context(), {table("sklad"), table("skarty"), table("skzasob")}, rules);
    }
    EXPECT_TRUE(everything() == before);
}

// Counted from the opening state, movements up to and including that date get balance 0 and the
// surplus gives 10 + 2 = 12. Counted from the first movement, the balances run 4, 3, 5, and the 3
// reached on the opening date becomes the new opening quantity.
TEST_F(Rebuild, WorksOutTheOpeningStateOnlyWhereBalancesRunFromTheFirstMovement) {
    stockTable("skzasob").insert({{"poloz_id", kItem}});
    book(-5, 10, 4, 1, {{"zas_id", table("skzasob").value("zas_id")}});
    book(0, 0, -1, 1, {{"sklad_id", 2}, {"zas_id", table("skzasob").value("zas_id")}});
    book(1, 18, 2, 1);

    context().goSklad->zp_kon = StockRules::kFromOpeningState;
    rebuild();
    EXPECT_THAT(card("sspocet"), ElementsAre("0", "0", "12"));
    EXPECT_EQ(item().number("skusy"), 12);

    context().goSklad->zp_kon = StockRules::kFromFirstMovement;
    rebuild();
    EXPECT_THAT(card("sspocet"), ElementsAre("4", "3", "5"));
    EXPECT_THAT(valuesOf("skzasob", "sspocet", {{"poloz_id", kItem}}), ElementsAre("4"));
    EXPECT_EQ(item().number("skusy_i"), 3);
    EXPECT_EQ(item().number("skusy"), 5);
    // The item is not in the error list.
    EXPECT_EQ(item().number("scena"), 99);
    EXPECT_THAT(audit(), IsEmpty());
}

TEST_F(Rebuild, WithoutAnOpeningDateEveryMovementCountsFromTheOpeningState) {
    // The dates lie before the fixture's opening date, which is removed here, so both movements
    // count. 2 at 40 plus 2 at 10 is 100 / 4 = 25, and that replaces the price of the issue.
    item().update({{"sdatum_i", QDate()}, {"skusy_i", 2}, {"scena_i", 40}, {"skusy", 0}});
    book(-9, 10, 2, 10);
    book(-8, 21, -4, 40);
    errors.insert({{"polozid", kItem}});
    rebuild();
    // The issue takes the stock to nothing, and an empty item keeps the price it had.
    EXPECT_THAT(card("sspocet"), ElementsAre("4", "0"));
    EXPECT_EQ(item().number("skusy_i"), 2);
    EXPECT_EQ(item().number("skusy"), 0);
    EXPECT_EQ(item().number("scena"), 99);
    EXPECT_THAT(card("scena"), ElementsAre("10", "25"));
    EXPECT_THAT(audit(), IsEmpty());
}

TEST_F(Rebuild, TakesAnItemOfAnotherWarehouseByThatOnesRules) {
    item().set("sklad_id", 2);
    book(0, 10, 4, 1, {{"sklad_id", 2}});
    book(1, 18, 2, 1, {{"sklad_id", 2}});
    // Booked in warehouse 1, so on the card of a warehouse 2 item it is the foreign one and
    // disappears.
    book(2, 18, 3, 1);
    rebuild();
    EXPECT_THAT(card("sspocet"), ElementsAre("0", "12"));
    EXPECT_EQ(item().number("skusy"), 12);
}

// 10 + 99 989 = 99 999 still fits the field; one more does not, so that movement shows 0 and the
// item keeps its old values. The sum itself is carried on: after the shortage of 5 it is 100 000 -
// 5 = 99 995 and fits again.
TEST_F(Rebuild, CarriesABalanceThatTheFieldsCannotHold) {
    errors.insert({{"polozid", kItem}});
    book(1, 18, 99'989, 1);
    book(2, 18, 1, 1);
    rebuild();
    EXPECT_THAT(card("sspocet"), ElementsAre("99999", "0"));
    EXPECT_EQ(errors.text("txthlaseni"), "Mimo rozsah");
    EXPECT_EQ(item().number("skusy"), 7);
    EXPECT_EQ(item().number("scena"), 99);

    book(3, 17, -5, 1);
    rebuild();
    EXPECT_EQ(item().number("skusy"), 99'995);
}

TEST_F(Rebuild, ChangesAndLogsNothingWhenARowIsLockedOrTheDiskFails) {
    bookDamagedCard();
    const auto before = everything();
    TestWorkshop colleague(folder(), sample::kStorekeeper);
    // The item's row is locked first, then the issue that is dated last on the card. Either must
    // stop the whole rebuild, and the lock is released before the next round so that each is
    // tested alone.
    for (const auto& [alias, wanted] : {std::pair<QString, Record>{"sklad", {{"poloz_id", kItem}}},
                                        {"skarty", {{"poloz_id", kItem}, {"skod", 21}}}}) {
        colleague.row(alias, wanted).lock();
        EXPECT_EQ(errorNumberOf([&] { rebuild(); }), kRecordLocked);
        colleague.table(alias).unlockAll();
        EXPECT_TRUE(everything() == before);
    }
    // Lets some file operations through before the failure, so the run breaks off partway. The
    // tables must be as before and the log must not tell of repairs that did not last.
    faults().failAt(3);
    EXPECT_EQ(errorNumberOf([&] { rebuild(); }), kWriteFailed);
    EXPECT_TRUE(everything() == before);
    EXPECT_THAT(audit(), IsEmpty());
}

}  // namespace
}  // namespace dms
