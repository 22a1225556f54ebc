/*
 * Files an inspection in a job order and takes it out again, by direct calls to the inspection and
 * through the buttons. A second user on the same data competes for rows, holds locks or reads back
 * what was stored. Several tests compare a snapshot from before a refused or failed run with one
 * from after, so that half a filing or half a removal would show. The parameterised tests run once
 * for each buffering that everyBuffering() yields.
 */
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

using Result = HostApplication::InspectionResult;
using testing::ElementsAre;

class FilingAndRemoving : public AnyBuffering {};
INSTANTIATE_TEST_SUITE_P(, FilingAndRemoving, everyBuffering());

TEST_P(FilingAndRemoving, TheSecondOfTwoUsersFilesNothing) {
    open(kTarnis30);
    // Both open before either files, so the colleague still holds the order as not yet filed when
    // the second click comes.
    colleague.open(kTarnis60);
    ASSERT_TRUE(inspection->zaradit_prohlidku());
    const QStringList filed = colleague.snapshot();
    EXPECT_EQ(filed, snapshot());

    // No turns down the offer about the ticks but lets the filing itself go on, so the click does
    // reach the conflict.
    colleague.desktop.answers = {Answer::No};
    colleague.actions().cmdZaradit();
    EXPECT_TRUE(colleague.desktop.takeTexts().last().contains("mezitím do zakázky zařadil prohlídku TR16"));
    EXPECT_EQ(colleague.takeErrors().size(), 1u);
    EXPECT_EQ(colleague.snapshot(), filed);
    EXPECT_EQ(colleague.result(), Result::kNothing);
    // The refused click has still refreshed the button: it now offers removal, although this user
    // filed nothing.
    EXPECT_EQ(colleague.actions().filingFace().caption, "Zrušit prohlídku");
}

TEST_P(FilingAndRemoving, AFailedWriteLeavesTheJobOrderAsItWas) {
    open(kTarnis30);
    const QStringList before = snapshot();
    // Faults count writes to this one table, so failAt(1) strikes at its first write, whatever
    // went to other tables before.
    faults().watchOnly("zak_values");
    faults().failAt(1);

    actions().cmdRezervovat();
    ASSERT_TRUE(faults().struck());
    EXPECT_TRUE(
        desktop.takeTexts().join('|').startsWith("Došlo ke konfliktu při pokusu o zařazení prohlídky"));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(colleague.snapshot(), before);
    EXPECT_EQ(result(), Result::kNothing);
    // A second try goes through, so the failure left neither a lock nor a half-filed state that
    // blocks it.
    EXPECT_TRUE(inspection->zaradit_prohlidku());
}

TEST_P(FilingAndRemoving, RemovalTakesOnlyTheInspectionsLinesOrNothing) {
    open(kTarnis60, sample::kFiledOrder);
    const QStringList before = snapshot();
    // One locked line is enough to refuse the whole removal; the other lines must not go ahead of
    // it.
    colleague.row("aotext", {{"id", 854}}).lock();
    EXPECT_FALSE(inspection->zrusit_prohlidku());
    EXPECT_THAT(desktop.takeTexts(), ElementsAre(" Nepodařilo se zrušit prohlídku z textu zakázky.   \r\n"
                                                 "     S textem právě pracuje jiný uživatel.   "));
    EXPECT_EQ(snapshot(), before);

    colleague.table("aotext").unlock();
    desktop.answers = {Answer::No};
    actions().cmdZaradit();
    colleague.call = colleague.selectOrder(sample::kFiledOrder);
    EXPECT_THAT(texts(colleague.own("aotext"), "id"), ElementsAre("851"));
    expectFields(colleague.table("aozak").record(), {{"aprohkod", ""}, {"aprohkm", 0}});
    EXPECT_EQ(colleague.order.description(), "Tarnis 1.6 benzin");
    EXPECT_EQ(colleague.own("skrezer").size(), 2u);
    EXPECT_EQ(result(), Result::kRemoved);
}

TEST_P(FilingAndRemoving, AFailedRemovalSaysSoAndKeepsTheInspection) {
    open(kTarnis60, sample::kFiledOrder);
    const QStringList before = snapshot();
    faults().watchOnly("aozak");
    faults().failAt(1);

    EXPECT_FALSE(inspection->zrusit_prohlidku());
    EXPECT_TRUE(
        desktop.takeTexts().join('|').startsWith("Došlo ke konfliktu při pokusu o zrušení prohlídky"));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(colleague.snapshot(), before);
    EXPECT_TRUE(order.isFiled());
    EXPECT_EQ(result(), Result::kNothing);
}

class FilingButton : public testing::Test, public Advisor {};

TEST_F(FilingButton, AsksAboutThePagesThatHavePendingTicks) {
    open(kTarnis30);
    const QStringList before = snapshot();
    // Cancel ends the click without a write, so the same question can be asked again with other
    // ticks; the snapshot below confirms it.
    const auto question = [&] {
        desktop.answers = {Answer::Cancel};
        actions().cmdZaradit();
        return desktop.takeTexts().join('|').trimmed();
    };
    EXPECT_TRUE(question().startsWith("Na záložkách >Pracovní pozice< a >Materiál< je"));
    inspection->labour.untickAll();
    EXPECT_TRUE(question().startsWith("Na záložce >Materiál< je"));
    inspection->labour.tickAll();
    inspection->material.untickAll();
    EXPECT_TRUE(question().startsWith("Na záložce >Pracovní pozice< je"));
    EXPECT_EQ(snapshot(), before);

    desktop.answers = {Answer::Yes};
    actions().cmdZaradit();
    EXPECT_EQ(desktop.takeTexts().last(), "Prohlídka byla zařazena do zakázky Z260101.   ");
    EXPECT_EQ(own("aopozice").size(), 4u);
    EXPECT_TRUE(question().startsWith("Na prohlídku jsou vykázány pozice."));
}

TEST_F(FilingButton, KeepsTheInspectionWhenItsLabourCannotBeCancelled) {
    Advisor colleague(folder());
    // Yes asks to cancel the booked positions too. One of them is locked, so the inspection must
    // stay filed rather than leave its labour behind.
    colleague.row("aopozice", {{"id", 801}}).lock();
    open(kTarnis60, sample::kFiledOrder);
    desktop.answers = {Answer::Yes};
    actions().cmdZaradit();

    EXPECT_EQ(desktop.takeTexts().last(), "Prohlídka nebyla vyřazena ze zakázky Z260103.   ");
    EXPECT_TRUE(order.isFiled());
    EXPECT_EQ(result(), Result::kNothing);
}

TEST_F(FilingButton, BookingFilesTheInspectionOrSaysThatItDidNot) {
    Advisor colleague(folder());
    // Locking the header stops the filing but not the booking: four positions are stored although
    // the inspection is not filed.
    colleague.row("aozak", {{"czak", sample::kOrdinaryOrder}}).lock();
    open(kTarnis30);
    actions().cmdVykazat();

    const Message box = desktop.messages.back();
    EXPECT_EQ(box.text, "Prohlídka NEbyla zařazena do zakázky Z260101.   ");
    EXPECT_EQ(box.icon, Icon::Warning);
    EXPECT_EQ(box.timeout, std::chrono::seconds(5));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(own("aopozice").size(), 4u);
    EXPECT_FALSE(order.isFiled());
}

TEST_F(FilingButton, WarnsAtTheFourthInspectionOfAVehicle) {
    const std::pair<int, size_t> cases[] = {{1120, 1}, {1060, 0}};  // the second one repeats an earlier one
    for (const auto& [p_id, warnings] : cases) {
        desktop.takeTexts();
        ASSERT_TRUE(open(p_id, sample::kWarrantyOrder).zaradit_prohlidku());
        EXPECT_EQ(desktop.takeTexts().filter("poslední rok záruky").size(), qsizetype(warnings));
        // Takes the filing back, so the second case starts from the same history as the first.
        ASSERT_TRUE(inspection->zrusit_prohlidku());
    }
}

}  // namespace
}  // namespace dms
