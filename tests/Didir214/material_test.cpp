/*
 * Reserves and cancels parts through rezervovat(), which follows the ticks in the material list: a
 * ticked row gains what it lacks, an unticked one loses what it had. An ordinary job order writes
 * to skrezer and to srezer on the item's card, and the two must agree; a calculation writes claims
 * to skkobjed and leaves sklad alone. Results are read back mostly through the colleague's
 * session. A row that fails must not stop the others.
 */
#include "Didir214/order/reservations.h"
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

using testing::ElementsAre;

class Material : public AnyBuffering {
protected:
    // Looks through the colleague, so it finds what has reached the table, not changes still
    // buffered in this user's session.
    Record written(const QString& alias, const QString& sjkpov) {
        return colleague.row(alias, {{"czak", order.czak()}, {"sjkpov", sjkpov}}).record();
    }
    Decimal reserved(const QString& sjkpov) { return colleague.item(sjkpov).number("srezer"); }
};
INSTANTIATE_TEST_SUITE_P(, Material, everyBuffering());

TEST_P(Material, ReservesWhatIsMissingAndCancelsAllOfIt) {
    // Cuts the sample reservation to 1.5 and the card with it, since both must tell the same. The
    // order needs 4.5, so 3 are missing and come as a second row beside the first.
    colleague.row("skrezer", {{"id", 901}}).set("skusy", 1.5_d);
    colleague.item(kOil).set("srezer", 1.5_d);
    open(kTarnis60, sample::kFiledOrder);
    EXPECT_EQ(states(inspection->material).first(), "rezervovat");

    ASSERT_TRUE(inspection->rezervovat());
    EXPECT_THAT(texts(colleague.rows("skrezer", {{"sjkpov", kOil}}), "skusy"), ElementsAre("1.5", "3"));
    EXPECT_EQ(reserved(kOil), 4.5_d);
    expectFields(inspection->material.rows().record(), {{"akce", "rezervováno"}, {"dispo", 115.5_d}});

    inspection->material.untickEverything();
    ASSERT_TRUE(inspection->rezervovat());
    EXPECT_THAT(colleague.rows("skrezer", {{"czak", order.czak()}}), testing::IsEmpty());
    EXPECT_EQ(reserved(kOil), 0);
    EXPECT_THAT(states(inspection->material).first(2), ElementsAre("bez rezervace", "vydáno"));
    EXPECT_FALSE(actions().materialFace().enabled);
}

TEST_P(Material, CountsWhatHappenedSinceTheListWasRead) {
    colleague.item(kOilFilter).set("skusy", 1);
    open(kTarnis30);
    // These changes come after the list was read, so rezervovat() has to look at the cards again:
    // the colleague takes the one oil filter there is.
    ASSERT_TRUE(colleague.open(kTarnis30, "Z260109").rezervovat());
    colleague.item(kAirFilter).set("srezer", 5);

    // A shortage shows in the row's state; it neither makes the run fail nor opens a box.
    EXPECT_TRUE(inspection->rezervovat());
    EXPECT_THAT(states(inspection->material),
                ElementsAre("rezervováno", "nedostatek", "rezervováno", "chyba", "rezervováno"));
    // Three times 4.5: the sample's reservation, the colleague's and this one.
    EXPECT_EQ(reserved(kOil), 13.5_d);
    EXPECT_EQ(reserved(kOilFilter), 1);
    EXPECT_EQ(reserved(kAirFilter), 5);
    EXPECT_THAT(desktop.takeTexts(), testing::IsEmpty());
}

TEST_P(Material, AReservationMadeWhileTheListIsReadIsNoError) {
    open(kTarnis30);
    colleague.open(kTarnis30, "Z260109");
    // A filter runs just after its row has been read.
    bool interrupted = false;
    // exchange() returns false at the first row, so the colleague reserves just once; for later
    // rows it returns true and the filter lets them pass at once.
    table("sklad").setFilter(
        [&](const Row&) { return std::exchange(interrupted, true) || colleague.inspection->rezervovat(); });
    Reservations(order, InspectionStock(session(), sample::kMainWarehouse), inspection->material)
        .rezervovano(true);
    // The filter refers to the local flag, so it must be gone before the test ends.
    table("sklad").setFilter({});

    inspection->material.rows().first();
    // With 4.5 reserved the first test sees 115.5; the colleague's 4.5 on top leaves 111, so the
    // list shows the newer figure.
    expectFields(inspection->material.rows().record(), {{"akce", "rezervovat"}, {"dispo", 111}});
}

TEST_P(Material, ALockedItemOrReservationFailsAloneAndStaysAsItWas) {
    open(kTarnis60, sample::kFiledOrder);
    inspection->material.tickAll();
    // Oil is to be cancelled against a locked reservation, KV1000001 reserved against a locked
    // card; the air filter and the last row are free and must go through.
    tick(kOil, false);
    tick(kAirFilter, false);
    colleague.row("skrezer", {{"id", 901}}).lock();
    colleague.item("KV1000001").lock();

    EXPECT_FALSE(inspection->rezervovat());
    const QStringList boxes = desktop.takeTexts();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].startsWith(
        "Došlo ke konfliktu při pokusu o zápis do souboru rezervací.   \r\n\r\nE:  109 - "));
    // The procedure as the module names it, and the table from the data root on.
    EXPECT_THAT(boxes[0].toStdString(), testing::HasSubstr("\r\nP:  frmobsahprohlidky.rezervovat\r\nL:  "));
    EXPECT_THAT(boxes[0].toStdString(), testing::HasSubstr(" sklady/sklad"));
    EXPECT_THAT(boxes[0].toStdString(), testing::Not(testing::HasSubstr(folder().toStdString())));
    EXPECT_EQ(boxes[1],
              " Nepodařilo se zrušit všechny vybrané rezervace.   \r\n"
              "S některou rezervací právě pracuje jiný uživatel.   ");
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(states(inspection->material).first(5),
                ElementsAre("zrušit", "vydáno", "rezervovat", "bez rezervace", "rezervováno"));
    EXPECT_EQ(reserved(kOil), 4.5_d);
    EXPECT_EQ(reserved("KV1000001"), 0);
    // The failed cancellation must not leave the item's card locked.
    EXPECT_TRUE(colleague.item(kOil).tryLock());
    EXPECT_EQ(snapshot(), colleague.snapshot());
}

TEST_P(Material, TakesTheJobOrdersPricesAndDiscounts) {
    ASSERT_TRUE(open(kDiesel30, sample::kDiscountOrder).rezervovat());
    // The selling price may lie under the stock price, as 10 does under 12.85. The mark-up row
    // equals 299.88 times 1.2, that is 359.856, rounded to two places.
    const std::tuple<const char*, Decimal, Decimal, Decimal> cases[] = {
        {"KV9000540", 180, 220, 5},            // an agreed price
        {kOilFilter, 171.52_d, 240, 15},       // a discount
        {kAirFilter, 299.88_d, 359.86_d, 5},   // a mark-up
        {"KV1032001", 271.32_d, 325.66_d, 5},  // a share of the margin
        {"KV1000001", 12.85_d, 10, 5}};        // a fixed price
    for (const auto& [part, stock, selling, discount] : cases)
        expectFields(written("skrezer", part), {{"scena", stock}, {"socena", selling}, {"sslev", discount}});
}

TEST_P(Material, ACalculationClaimsWithoutTouchingTheStock) {
    const std::vector<Record> stock = colleague.rows("sklad");
    open(3120, sample::kCalculationOrder);
    const int parts = inspection->material.rows().recordCount();
    // Both lists are read before either user claims, so the second run must find the first one's
    // claims in the table to avoid doubling them.
    colleague.open(3120, sample::kCalculationOrder);
    EXPECT_EQ(states(inspection->material), QStringList(parts, "nárokovat"));

    ASSERT_TRUE(inspection->rezervovat());
    ASSERT_TRUE(colleague.inspection->rezervovat());
    // The one beyond the inspection's parts was there before and survives the cancellation below.
    EXPECT_EQ(std::ssize(colleague.own("skkobjed")), parts + 1);
    EXPECT_EQ(states(inspection->material), QStringList(parts, "nárokováno"));
    EXPECT_EQ(colleague.rows("sklad"), stock);
    expectFields(written("skkobjed", kSparkPlug), {{"poloz_id", 29}, {"skusy", 4}, {"sprocena", 210}});
    const Cursor& listed = row("CENIK", {{"sjkpov", sample::kUnstockedPart}});
    expectFields(written("skkobjed", sample::kUnstockedPart), {{"poloz_id", 0},
                                                               {"sklad_id", 1},
                                                               {"prohlidka", "TR16"},
                                                               {"sjedno", "SAD"},
                                                               {"scena", listed.value("scena")},
                                                               {"sprocena", listed.value("socena")}});

    // Older versions stored claims without an id, in any job order.
    for (const char* czak : {"K260001", sample::kCalculationOrder})
        colleague.table("skkobjed").insert({{"czak", czak}, {"sjkpov", kOil}, {"prohlidka", "TR16"}});
    inspection->material.untickAll();
    ASSERT_TRUE(inspection->rezervovat());
    // Of the two inserted rows the one in this order is cancelled; the one in K260001 belongs to
    // another order and stays.
    EXPECT_THAT(texts(colleague.rows("skkobjed"), "czak"), ElementsAre(sample::kCalculationOrder, "K260001"));
    EXPECT_EQ(inspection->material.count(MaterialList::canChangeTick), parts);
}

TEST_P(Material, TwoRowsOfOnePartAreEachClaimed) {
    MaterialList& list = open(kTarnis30, sample::kCalculationOrder).material;
    list.untickAll();
    tick(kOil, true);
    ASSERT_TRUE(inspection->rezervovat());
    list.rows().next();
    // Just the number and the tick change, so the row keeps its quantity of 1, which tells its
    // claim from the first one's 4.5.
    list.mark({{"sjkpov", kOil}, {"provest", true}});  // as when two fluids are mapped to one number

    ASSERT_TRUE(inspection->rezervovat());
    EXPECT_THAT(texts(colleague.rows("skkobjed", {{"prohlidka", "TR16"}, {"sjkpov", kOil}}), "skusy"),
                ElementsAre("4.5", "1"));
}

TEST_P(Material, ALockedClaimFailsAloneAndStaysAsItWas) {
    ASSERT_TRUE(open(kTarnis30, sample::kCalculationOrder).rezervovat());
    colleague.row("skkobjed", {{"czak", order.czak()}, {"sjkpov", kOil}}).lock();
    inspection->material.untickAll();

    EXPECT_FALSE(inspection->rezervovat());
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(desktop.takeTexts().size(), 1);
    // A change left in the buffer could be stored by a later write of this session.
    EXPECT_THAT(table("skkobjed").changedRows(), testing::IsEmpty());
    EXPECT_THAT(texts(rows("skkobjed", {{"czak", order.czak()}, {"prohlidka", "TR16"}}), "sjkpov"),
                ElementsAre(kOil));
    EXPECT_THAT(states(inspection->material).first(2), ElementsAre("zrušit", "bez nárokování"));
}

}  // namespace
}  // namespace dms
