/*
 * Checks how import source definitions are stored and how conversion scripts are found, run and
 * bounded. SourceDefinitions makes or upgrades its table when constructed, so the ImportSources
 * tests first remove that file or write an old one; the fixture's helpers close the alias, and the
 * next opening starts from the disk. The ConversionScript tests need no workshop and pass script
 * text straight to runConversionScript.
 */
#include "servisw/forms/import/sources/conversion_script.h"
#include "tests/servisw/forms/import/importer.h"

namespace dms {
namespace {

using namespace testing;

class ImportSources : public Test, public TestWorkshop {
protected:
    const QString path = context().dataPath("free\\prev_zdr.dbf");

    QStringList descriptionsAfterOpening() {
        const SourceDefinitions sources(context());
        QStringList descriptions;
        sources.table().forEach([&](const Row& row) { descriptions << row.text("zdr_popis"); });
        // The table from makeOldTable has three fields, so 20 here shows that opening finished the
        // upgrade.
        EXPECT_EQ(sources.table().structure().size(), 20);
        session().close(SourceDefinitions::kAlias);
        return descriptions;
    }

    void makeOldTable() {
        session()
            .createTable(path, {Structure::parse("zdr_id I, zdr_popis C(15), zdr_path C(50)")})
            .insert({{"zdr_id", 1}, {"zdr_popis", "Upravený"}});
        session().close(SourceDefinitions::kAlias);
    }
};

TEST_F(ImportSources, AMissingTableIsMadeAndACurrentOneIsOnlyRead) {
    removeTable(files(), path);
    EXPECT_THAT(descriptionsAfterOpening(), ElementsAre("Obecný zdroj", "Quor-MSDOS"));

    TestWorkshop colleague(folder(), sample::kStorekeeper);
    const SourceDefinitions inUse(colleague.context());
    // Read after the colleague's opening, so an unchanged count means that this second opening
    // wrote nothing.
    const int changes = faults().changes();
    EXPECT_THAT(descriptionsAfterOpening(), SizeIs(2));
    EXPECT_EQ(faults().changes(), changes);
}

TEST_F(ImportSources, AnOldTableKeepsItsRowsWhereverItsUpgradeIsKilled) {
    // Each round starts from a new old table and kills the upgrade one file change later: at
    // change 1, then 2, and so on. Exit code 0 means that the upgrade ended before reaching that
    // change, which ends the loop.
    for (int change = 1, exit = -1; exit != 0; ++change) {
        makeOldTable();
        exit = inAnotherProcess([&] {
            TestWorkshop user(folder(), sample::kStorekeeper);
            user.faults().exitAt(change);
            const SourceDefinitions sources(user.context());
        });
        ASSERT_THAT(exit, AnyOf(0, FaultyFileSystem::kExitCode));
        ASSERT_THAT(descriptionsAfterOpening(), ElementsAre("Upravený", "Obecný zdroj")) << change;
    }
}

TEST_F(ImportSources, TheStoredScriptHoldsOverTheFile) {
    SourceDefinitions sources(context());
    sources.choose(0);
    EXPECT_EQ(errorNumberOf([&] { sources.script(); }), kInvalidPath) << "there is no script folder yet";
    files().makeFolder("..\\podpory\\programs");
    files().writeAll("..\\podpory\\programs\\pruni.js", encode(u"// první"));
    sources.adoptScriptFile();
    files().writeAll("..\\podpory\\programs\\pruni.js", "// druhý");
    // The script already stored wins: adopting again leaves the first text, and the file counts
    // only once zdr_scrm is emptied below.
    sources.adoptScriptFile();
    EXPECT_EQ(sources.script(), "// první");

    sources.update({{"zdr_scrm", ""}});
    EXPECT_EQ(sources.script(), "// druhý");
    sources.update({{"zdr_scrc", "..\\..\\..\\host.ini"}});
    EXPECT_EQ(errorNumberOf([&] { sources.script(); }), kInvalidPath);
}

TEST_F(ImportSources, AMappingGetsOnlyTheFieldsThatItLacks) {
    const TempFolder source;
    session()
        .createTable(source / "vz_tmp", {Structure::parse("cfield C(20), cname C(30), ccolumn C(30)")})
        .insert({{"cfield", "V_SPZ"}, {"ccolumn", "znacka"}});
    session().close("vz_tmp");
    // The second opening must add nothing: V_SPZ keeps its column znacka, and the seven missing
    // fields appear once.
    for (int opening = 0; opening < 2; ++opening)
        openMapping(session(), importKind(ImportKind::kVehicles), source.path());

    QStringList lines;
    for (const Record& row : rows(kMappingAlias))
        lines << row.text("cfield") + row.text("ccolumn");
    EXPECT_EQ(lines.join(u' '), "V_SPZznacka V_VIN V_MOT V_MODEL V_ROK_V V_DAT_PROD V_POS_KM Z_ICO");
}

TEST(ConversionScript, GivesThePropertiesOfItsResultAndReachesNothingElse) {
    // The text runs as a function body, hence the bare return. Its trailing // must not swallow
    // what follows the script, true arrives as 1, and the array x is left out.
    EXPECT_EQ(runConversionScript(
                  "const n = 2;\nreturn {zdr_sks: n + 1, zdr_vz: true, zdr_skf: 'ž.dbf', x: []}; //"),
              (Record{{"zdr_sks", 3}, {"zdr_vz", 1}, {"zdr_skf", "ž.dbf"}}));
    for (const char* script : {"", "return 'text';", "return null;"})
        EXPECT_EQ(runConversionScript(script).size(), 0) << script;
    // Three unreachable names give undefined three times, which the replace strips to nothing; a
    // reachable one would leave its type, such as object.
    EXPECT_EQ(runConversionScript("return {found: [typeof Qt, typeof XMLHttpRequest, typeof require].join('')"
                                  ".replace(/undefined/g, '')}")
                  .text("found"),
              "");
}

TEST(ConversionScript, AFaultNamesItsLineAndAnEndlessScriptIsInterrupted) {
    for (const char* script : {"\n\nlet x = ;", "\n\nneznama();", "\n\nthrow 'ne';"})
        EXPECT_THAT(errorTextOf([&] { runConversionScript(script); }), HasSubstr("na řádku 3")) << script;
    // The second script would catch an ordinary exception and loop on, so the interruption must
    // not be catchable. The third loops in a getter, which runs when the result is read, so the
    // time bound has to cover that step too.
    for (const char* script :
         {"while (true) {}", "for (;;) try { for (;;); } catch (e) {}", "return {get a() { for (;;); }}"})
        EXPECT_EQ(
            errorNumberOf([&] { runConversionScript(script, {.time = std::chrono::milliseconds(50)}); }),
            kAborted)
            << script;
}

TEST(ConversionScript, AScriptThatTakesMemoryWithoutEndIsStoppedByItsBound) {
    // Bound in time too, and far beyond what the memory takes to run out: the stop must come from the memory.
    const ScriptBounds bounds{.time = std::chrono::seconds(60), .mebibytes = 64};
    for (const char* script :
         {"var s = 'x'; while (true) s = s + s;", "const a = []; for (;;) a.push({n: a.length});",
          "return {s: 'x'.repeat(1 << 28)};"})
        EXPECT_EQ(errorTextOf([&] { runConversionScript(script, bounds); }),
                  "Převodní skript potřeboval víc než 64 MB paměti a byl přerušen.")
            << script;
    EXPECT_EQ(runConversionScript("return {n: 'x'.repeat(1 << 20).length};", bounds).number("n"), 1 << 20);
}

}  // namespace
}  // namespace dms
