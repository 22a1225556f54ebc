/*
 * Checks the upkeep that aktualizuj_naplne does at a start: it makes the module's tables, fills
 * them, and merges the shipped fluids when the version has changed. Some tests call it directly
 * through `start`, and others go in through vadudodu to see how a refusal reaches the user.
 * Results are read back from the tables, the version file and the desktop's messages.
 */
#include "Didir214/module/module_tables.h"
#include "Didir214/module/settings.h"
#include "Didir214/vadudodu.h"
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

using testing::ElementsAre;

class Upkeep : public testing::Test, public TestWorkshop {
protected:
    bool start(const QString& version) { return Didir214(context(), version).aktualizuj_naplne(); }
    QString versionFile() { return context().goQV->cfn_systemroot + "043\\Service\\ProhlObjCis214.log"; }
    Cursor& openOwn(const char* name) { return session().open(context().dataPath(moduleTablePath(name))); }
};

TEST_F(Upkeep, TheFirstStartMakesTheTablesAndTakesOverTheOlderSettings) {
    const size_t openBefore = session().cursors().size();
    ASSERT_TRUE(start("1.2.3.1"));

    EXPECT_EQ(session().cursors().size(), openBefore);
    EXPECT_EQ(files().readAll(versionFile()), "1.2.3.1");
    EXPECT_EQ(openOwn(kSettingsTable).record(),
              (Record{{"cenypol", 1}, {"cenymat", 1}, {"predvykaz", 1}, {"predrezer", 1}, {"tiskceny", 1}}));
    EXPECT_EQ(texts(openOwn(kFluidsTable), "objcis"), texts(shippedFluids(), "objcis"));
}

TEST_F(Upkeep, OnlyANewVersionMergesAndItKeepsWhatTheWorkshopWrote) {
    ASSERT_TRUE(start("1.2.3.1"));
    Cursor& fluids = openOwn(kFluidsTable);
    // The oil now has a deleted row with the workshop's values and a later live row with "DRUHY".
    // After the merge the oil must carry the values of the deleted row, and "VYRAZENO", which is
    // not among the shipped fluids, must be gone.
    fluids.find({{"objcis", kOil}});
    fluids.update({{"sjkpov", "OL5W30SUD"}, {"snazev", "Náš olej"}});
    fluids.remove();
    fluids.insert({{"objcis", kOil}, {"sjkpov", "DRUHY"}});
    fluids.insert({{"objcis", "VYRAZENO"}});
    session().close(kFluidsTable);
    openOwn(kSettingsTable).remove();  // a deleted row is still a row: nothing is taken over again
    session().close(kSettingsTable);

    ASSERT_TRUE(start("1.2.3.1"));
    EXPECT_TRUE(openOwn(kFluidsTable).find({{"objcis", "VYRAZENO"}}));
    session().close(kFluidsTable);

    // The new version begins with the old one, so a comparison by prefix would take the two for
    // equal and skip the merge.
    ASSERT_TRUE(start("1.2.3.10"));
    EXPECT_EQ(texts(openOwn(kFluidsTable), "objcis"), texts(shippedFluids(), "objcis"));
    expectFields(row(kFluidsTable, {{"objcis", kOil}}).record(),
                 {{"sjkpov", "OL5W30SUD"}, {"snazev", "Náš olej"}});
    EXPECT_EQ(openOwn(kSettingsTable).recordCount(), 1);
}

TEST_F(Upkeep, AnEmptySettingsTableGetsItsRowWrittenWhateverItsBuffering) {
    ASSERT_TRUE(start("1.2.3.1"));
    for (const Buffering mode : {Buffering::None, Buffering::OptimisticRow, Buffering::PessimisticTable}) {
        SCOPED_TRACE(static_cast<int>(mode));
        session().open(context().dataPath(moduleTablePath(kSettingsTable)), {.exclusive = true}).clear();
        session().close(kSettingsTable);
        // Opened under the alias of InspectionSettings, so that `own` meets a cursor whose
        // buffering is already set.
        Cursor& settings = session().open(context().dataPath(moduleTablePath(kSettingsTable)),
                                          {.alias = InspectionSettings::kAlias});
        settings.setBuffering(mode);
        InspectionSettings own(context());
        // One value is stored into a table with no row. The row must appear with the other
        // settings at 1 and only tiskceny at 0.
        own.store("tiskceny", 0);

        // A second session sees what reached the table, not what still sits in this session's
        // buffer.
        Advisor colleague(folder());
        Cursor& seen = colleague.session().open(context().dataPath(moduleTablePath(kSettingsTable)));
        EXPECT_EQ(seen.recordCount(), 1);
        expectFields(seen.record(), {{"cenypol", 1}, {"cenymat", 1}, {"tiskceny", 0}});
        EXPECT_FALSE(settings.rowState().changed());
        session().close(InspectionSettings::kAlias);
    }
}

TEST_F(Upkeep, ARefusalEndsTheRunAndIsTriedAgainNextTime) {
    files().writeAll(context().dataPath(moduleTablePath(kSettingsTable)), "not a table");
    // Set to a value other than 0 beforehand, so that the 0 at the end proves a reset.
    context().goApp->oProhlidka->iAkce = HostApplication::InspectionResult::kFiled;
    std::optional<int> km;

    EXPECT_TRUE(vadudodu(context(), {}, nullptr, km));

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].title, "Nelze pokračovat");
    EXPECT_TRUE(desktop.messages[0].text.contains(kSettingsTable, Qt::CaseInsensitive));
    // With no version noted, the next start takes the upkeep up again.
    EXPECT_FALSE(files().isFile(versionFile()));
    EXPECT_EQ(context().goApp->oProhlidka->iAkce, 0);
}

TEST_F(Upkeep, WithoutTheHostItRefusesToRun) {
    Context alone = context();
    alone.goQV = nullptr;
    std::optional<int> km;
    EXPECT_FALSE(vadudodu(alone, {}, nullptr, km));
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Aplikaci nelze spustit samostatně.   "));
}

TEST_F(Upkeep, TheFirstLoggedErrorIsTheOneShown) {
    Didir214 module(context());
    // An error without text returns an empty string and is not logged: three calls leave two
    // entries below.
    EXPECT_EQ(module.zapis_error(Error(kAborted, {}), "check_tables"), "");
    const Error first(kAborted, "první");
    module.zapis_error(first, "check_tables");
    module.zapis_error(Error(kFileNotFound, "druhá"), "check_table");

    EXPECT_EQ(module.cErrorMessage,
              QString("Konflikt:\r\nP: Didir214.check_tables\r\nL: %1\r\nE: 2071 - první").arg(first.line()));
    EXPECT_EQ(takeErrors().size(), 2u);
    EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace dms
