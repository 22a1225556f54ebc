/*
 * Tests that booking labour writes the ticked positions and cancels the unticked ones as a single
 * unit, and which values the positions get. Each test opens an inspection, changes ticks or
 * settings, calls vykazat() and compares rows, messages and states. The first suite repeats its
 * tests for several bufferings and reads through a second user; the second reads through the user
 * who books.
 */
#include "programs/record_id.h"
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Compared as a whole, so the blanks at the end count too.
constexpr auto kRefused =
    "Nepodařilo se provést nebo upravit výkaz pozicí.   \r\nS některou pozicí možná pracuje jiný uživatel.  "
    " ";

class BookingLabour : public AnyBuffering {
protected:
    Record written(const QString& bpol) {
        return colleague.row("aopozice", {{"czak", order.czak()}, {"bpol", bpol}}).record();
    }
};
INSTANTIATE_TEST_SUITE_P(, BookingLabour, everyBuffering());

TEST_P(BookingLabour, AddsAndCancelsInOneRun) {
    open(kTarnis60, sample::kFiledOrder);
    tick("SP060", false);
    tick("MO010", true);
    EXPECT_EQ(actions().bookingFace().caption, "Opravit výkaz");
    ASSERT_TRUE(inspection->vykazat());

    // A cancelled position is kept and only its order number is overwritten, so it has to be
    // looked up by id.
    EXPECT_EQ(colleague.row("aopozice", {{"id", 801}}).text("czak"), "ZRUSENO");
    // Succeeds only if the run has released its locks.
    EXPECT_TRUE(colleague.table("aopozice").tryLock());
    expectFields(written("MO010"), {{"id", 1001},
                                    {"bcmech1", 0},
                                    {"bdatum1", QDate()},
                                    {"bskut1", 0},
                                    {"bskutm", 0.4_d},
                                    {"bskutm1", 0}});
    EXPECT_THAT(states(inspection->labour).first(2), ElementsAre("nevykázáno", "vykázáno"));
    EXPECT_FALSE(actions().bookingFace().enabled);
}

TEST_P(BookingLabour, ARefusedLockUndoesTheWholeRun) {
    open(kTarnis60, sample::kFiledOrder);
    // Booked in a run of its own, so that the next run has a row with id 1001 to cancel.
    tick("DG900", true);
    ASSERT_TRUE(inspection->vykazat());
    tick("SP060", false);
    tick("MO010", true);
    tick("DG900", false);
    const QStringList before = snapshot();
    // The second run has to cancel this row, and cannot while the colleague holds it. The other
    // two changes must then be undone as well.
    colleague.row("aopozice", {{"id", 1001}}).lock();

    EXPECT_FALSE(inspection->vykazat());
    EXPECT_THAT(desktop.takeTexts(), ElementsAre(kRefused));
    EXPECT_EQ(snapshot(), before);
    EXPECT_THAT(states(inspection->labour).first(2), ElementsAre("zrušit", "vykázat"));
    // The run would have cancelled this row too, and must not keep it locked after giving up.
    EXPECT_TRUE(colleague.row("aopozice", {{"id", 801}}).tryLock());
}

TEST_P(BookingLabour, AFailedCommitIsOnlyLoggedAndChangesNothing) {
    open(kTarnis60, sample::kFiledOrder);
    tick("SP060", false);
    tick("MO010", true);
    const QStringList before = snapshot();
    // Limits the failure to the positions. It strikes once: the last call of this test succeeds.
    faults().watchOnly("aopozice");
    faults().failAt(1);

    EXPECT_FALSE(inspection->vykazat());
    EXPECT_THAT(desktop.takeTexts(), testing::IsEmpty());
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(snapshot(), before);
    // The user's own view shows that no change is left in a buffer, the colleague's that none was
    // written.
    EXPECT_EQ(colleague.snapshot(), before);
    EXPECT_THAT(states(inspection->labour).first(2), ElementsAre("zrušit", "vykázat"));
    // The ticks have survived the failure, so the same run can simply be repeated.
    EXPECT_TRUE(inspection->vykazat());
}

TEST_P(BookingLabour, DoesNotRepeatWhatAColleagueBookedMeanwhile) {
    open(kTarnis30);
    // The colleague books after this inspection was opened, so its list still takes the four
    // positions for unbooked. Each must end up in the table once.
    ASSERT_TRUE(colleague.open(kTarnis30).vykazat());
    ASSERT_TRUE(inspection->vykazat());
    EXPECT_THAT(texts(own("aopozice"), "bpol"), ElementsAre("DG900", "FI020", "MO010", "SP030"));
    EXPECT_EQ(states(inspection->labour), QStringList(4, "vykázáno"));
}

class BookingValues : public testing::Test, public Advisor {
protected:
    Record written(const QString& bpol) {
        return row("aopozice", {{"czak", order.czak()}, {"bpol", bpol}}).record();
    }
};

TEST_F(BookingValues, TakeTheAgreedRateAndDiscounts) {
    open(kDiesel30, sample::kDiscountOrder);
    // A price typed into the list; neither position below takes it over.
    inspection->labour.rows().set("cena", 1);
    ASSERT_TRUE(inspection->vykazat());
    // At a rate of 800, 960 stands for 1.2 units; less 10 percent that is 864. In the second
    // position 450 less 20 percent is 360.
    expectFields(written("SP030"),
                 {{"bhodc", 800}, {"bscnc", 960}, {"bslevc", 10}, {"bkcnc", 864}, {"bmcn", 360}});
    expectFields(written("DG900"),
                 {{"bhodc", 450}, {"bscnc", 450}, {"bslevc", 20}, {"bkcnc", 360}, {"bmcn", 0}});
}

TEST_F(BookingValues, FollowTheHostsTimeAndJobSettings) {
    context().goApp->oObecneNastaveni.z_flags |= 524288;
    context().goApp->oObecneNastaveni.z_flags1 = 256;
    context().goApp->cntJoby = {.lstSeznam = 7};
    // Selected by hand, because the date of sale must be set before tryOpen(), which then takes
    // `call` as it is. Seven years lie within the span in which LUMO1 is offered.
    call = selectOrder(sample::kOrdinaryOrder);
    call.jobOrder.oVozidla.v_dat_prod = clock.today().addYears(-7);
    tryOpen(kTarnis30)->mechanic = 101;
    ASSERT_TRUE(inspection->vykazat());

    expectFields(written("SP030"), {{"bskut1", 1.2_d}, {"bskutm", 0}, {"bskutm1", 0}, {"ajobs_id", 7}});
    // One crown with 21 percent VAT is 1 / 1.21 = 0.8264 without it.
    expectFields(written("LUMO1"),
                 {{"bkcnc", 0.8264_d}, {"btext2", "(Cena služby: 1890 Kč, Vaše cena: 1,- Kč vč. DPH)"}});
}

TEST_F(BookingValues, WithoutAnIdNoRunWritesAnything) {
    Advisor colleague(folder());
    // Held to the end of the test, so that no run can draw a new id.
    colleague.session().open(context().dataPath(kIdCounterTable)).lock();
    const QStringList before = snapshot();
    open(kTarnis30);

    EXPECT_FALSE(inspection->vykazat());
    EXPECT_THAT(desktop.takeTexts(), ElementsAre(kRefused));
    // The run keeps trying for about a minute of the test clock before it gives up.
    EXPECT_THAT(clock.elapsed(), testing::AllOf(testing::Ge(60s), testing::Lt(61s)));

    EXPECT_FALSE(inspection->rezervovat());
    EXPECT_LT(clock.elapsed(), 122s);  // not a minute for every part
    EXPECT_FALSE(inspection->zaradit_prohlidku());
    EXPECT_FALSE(open(kTarnis30, sample::kCalculationOrder).rezervovat());
    // The texts of vykazat() were taken above, so these come from the three runs after it.
    EXPECT_EQ(desktop.takeTexts().filter("Došlo ke konfliktu").size(), 3);
    EXPECT_EQ(takeErrors().size(), 5u + 1 + 5);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace dms
