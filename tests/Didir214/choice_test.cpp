/*
 * Tests which inspections are offered for a job order, which mileage step is preselected, and how
 * an inspection filed earlier is found again. start() prepares a case: it selects the order, then
 * builds a catalogue and a choice on top of it. The choice shares `km` with the test, which
 * changes the reading between calls and sees what filedVariant() puts there.
 */
#include "Didir214/chooser/inspection_choice.h"
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

using testing::ElementsAre;

class Choosing : public testing::Test, public Advisor {
protected:
    InspectionChoice& start(const QString& czak) {
        call = selectOrder(czak);
        km = call.km;
        // The choice refers to the catalogue, so it goes before emplace() replaces that.
        choice.reset();
        catalogue.emplace(session());
        return choice.emplace(*catalogue, order, call.vin, km);
    }
    QStringList codes() { return texts(table(InspectionChoice::kAlias), "p_prohlid"); }

    std::optional<int> km;
    std::optional<InspectionChoice> choice;
};

TEST_F(Choosing, OffersWhatFitsTheVinOrElseEverything) {
    start(sample::kOrdinaryOrder).select_prohlidek(false);
    EXPECT_THAT(codes(), ElementsAre("TR16", "TR16Z"));

    // VL22 stands for two variants with the same code, so it is listed twice.
    const QStringList all{"DV00", "LN10", "LN14", "OR25", "TR16", "TR16Z", "TR20", "VL22", "VL22"};
    choice->select_prohlidek(true);
    EXPECT_EQ(codes(), all);
    // Though other codes now precede it, the list stands on the one that fits the VIN.
    EXPECT_EQ(table(InspectionChoice::kAlias).text("p_prohlid"), "TR16");
    choice->search(" ztížený ");
    EXPECT_THAT(codes(), ElementsAre("TR16Z"));
    choice->search("*");
    EXPECT_FALSE(choice->steps().selected);

    start(sample::kUnknownVinOrder).select_prohlidek(false);
    EXPECT_EQ(codes(), all);
}

TEST_F(Choosing, PreselectsTheNearestStepAndTheFirstOfTwo) {
    start(sample::kOrdinaryOrder).select_prohlidek(false);
    // 45000 is as far from 30000 as from 60000 and takes the lower step; one kilometre more takes
    // the upper. A reading far beyond the steps gets 120000, and none at all gets 15000.
    const std::pair<std::optional<int>, int> cases[] = {
        {58400, 60000}, {45000, 30000}, {45001, 60000}, {900000, 120000}, {std::nullopt, 15000}};
    for (const auto& [reading, step] : cases) {
        km = reading;
        EXPECT_EQ(choice->steps().selected, step);
        EXPECT_FALSE(choice->steps().fixed);
    }
}

TEST_F(Choosing, FindsTheFiledVariantByCodeKmAndDescription) {
    row("zak_values", {{"rec_id", 103}, {"zv_typ", 11}}).set("zv_valuem", "dřívější popis");
    EXPECT_EQ(start(sample::kFiledOrder).filedVariant(), kTarnis60);
    EXPECT_EQ(km, 60000);

    table("zak_values").remove();
    EXPECT_EQ(start(sample::kFiledOrder).filedVariant(), kTarnis60);
    EXPECT_EQ(order.description(), "Tarnis 1.6 benzin");

    // Two variants fit equally, so neither is returned and the user has to choose. After confirm()
    // the same search finds the chosen one.
    EXPECT_FALSE(start(sample::kTwoVariantsOrder).filedVariant());
    choice->select_prohlidek(false);
    EXPECT_THAT(codes(), ElementsAre("VL22", "VL22"));
    EXPECT_TRUE(choice->steps().fixed);
    EXPECT_EQ(choice->confirm(60000), 7060);
    EXPECT_EQ(start(sample::kTwoVariantsOrder).filedVariant(), 7060);
}

TEST_F(Choosing, TakesTheTimeUnitOfTheMakeOrOfAnyMake) {
    start(sample::kUnknownVinOrder).najdi_prevod_mj_pozic();
    EXPECT_EQ(call.jobOrder.cMJ, "NH");

    // Without this table the unit falls back to ČJ with a factor of 1.
    files().remove(context().dataPath("servis\\free\\pozic_mj.dbf"));
    start(sample::kUnknownVinOrder).najdi_prevod_mj_pozic();
    EXPECT_EQ(call.jobOrder.cMJ, "ČJ");
    EXPECT_EQ(call.jobOrder.iPrevod, 1);
}

}  // namespace
}  // namespace dms
