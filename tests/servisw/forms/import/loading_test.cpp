/*
 * Checks loading at the import desk without its window: conversion of single values, the choice of
 * rows from a table or workbook, the temporary table that holds them, and the text of faults. The
 * tests write a small source, map import fields to its columns and compare the loaded rows. Full
 * loads add up, while the rows of a trial or of a failed load give way to the next load.
 */
#include "platform/os/paths.h"
#include "tests/servisw/forms/import/importer.h"

namespace dms {
namespace {

using namespace testing;

TEST(ImportConversion, FollowsTheTypeOfTheTarget) {
    const QDate day(2020, 12, 31);
    // The width N(8,2) counts the point and both decimals. 99999.994 rounds to 99999.99 and fits
    // in 8 places, while 99999.995 would become 100000.00 and -10000 needs -10000.00, 9 places
    // each. Numbers turned into text are set to the right within 10 places, or within the target
    // if it is narrower: 19 in C(6) gets four spaces.
    const struct {
        const char* imported;
        const char* target;
        Value given;
        Value expected;  ///< null: refused as too wide
    } cases[] = {
        {"N(8,2)", "N(8,2)", " 125ks", 125},
        {"N(8,2)", "Y", "-12,5", -12.5_d},
        {"N(8,2)", "N(8,2)", "kusy", 0},
        {"N(8,2)", "N(8,2)", true, 0},
        {"I", "I", day, 0},
        {"I", "I", Value(), 0},
        {"N(8,2)", "N(8,2)", 99999.994_d, 99999.99_d},
        {"N(8,2)", "N(8,2)", 99999.995_d, {}},
        {"N(8,2)", "N(8,2)", -10000, {}},
        {"C(20)", "C(20)", 12345678, "  12345678"},
        {"C(20)", "C(20)", 3.6_d, "         4"},
        {"C(20)", "C(20)", 8590000000017, "8590000000017"},
        {"C(3)", "C(3)", 132, "132"},
        {"C(75)", "C(6)", 19, "    19"},
        {"C(3)", "C(3)", 1320, {}},
        {"C(3)", nullptr, "abc", ""},
        {"D", "D", "31.12.2020  ", day},
        {"D", "D", "nikdy", QDate()},
    };
    for (const auto& [imported, target, given, expected] : cases) {
        SCOPED_TRACE(given.debugText().toStdString() + " into " + imported);
        // The parsed structure needs a type for b even without a target; L only fills the place,
        // as the conversion is then given a null pointer.
        const Structure fields = Structure::parse(QString("a %1, b %2").arg(imported, target ? target : "L"));
        const ImportConversion convert(fields["a"], target ? &fields["b"] : nullptr);
        if (expected.isNull())
            EXPECT_EQ(errorNumberOf([&] { convert(given); }), kNumericOverflow);
        else
            EXPECT_EQ(convert(given), expected);
    }
}

class ImportLoading : public Test, public Importer {};

TEST_F(ImportLoading, CountsLiveRecordsFromTheStartRowAndATrialGivesWayToTheNextLoad) {
    // The deleted t[0] and t[4] are the records 1 and 5, which leaves 248 live ones: 2, 3, 4, 6
    // and so on. Starting at the third live record gives 4 and then 6.
    writeSource("c.dbf", "dil C(8)", "[(str(n),) for n in range(1, 251)]",
                "dbf.delete(t[0]); dbf.delete(t[4])");
    useSource(ImportKind::kPriceList, "c.dbf", {{"sjkpov", " DIL"}});
    desk.sources.update({{"zdr_ces", 3}, {"zdr_sks", 50}});

    desk.loadTable(true, progress);
    EXPECT_THAT(loaded("sjkpov").first(2), ElementsAre("4", "6"));
    EXPECT_EQ(progress.counts.last(), "100/100");
    desk.loadTable(false, progress);
    // Two live records lie before the start row, so 248 - 2 = 246 are loaded. The 100 rows of the
    // trial are gone, or there would be 346.
    EXPECT_EQ(desk.rows().recordCount(), 246);
    EXPECT_EQ(progress.counts.last(), "246/248");

    desk.loadTable(true, progress);
    desk.loadTable(false, progress);
    EXPECT_EQ(desk.rows().recordCount(), 2 * 246) << "full loads add up";
}

TEST_F(ImportLoading, TheRowsLiveInATemporaryTableThatGoesWithTheDeskOrAfterAKill) {
    const QString folder = work.configuration().cfl_temproot;
    const auto rowFiles = [&] { return files().files(folder, "imp*"); };
    loadSample(ImportKind::kPriceList);
    ASSERT_THAT(rowFiles(), SizeIs(1));
    const QString mine = rowFiles().first();
    const int loadedRows = desk.rows().recordCount();

    // What a killed desk left goes when the next one starts; the rows of a desk at work stay.
    DataSession(own.engine())
        .createTable(joinPath(folder, "imp0000abcd_ce_tmp.dbf"), {Structure::parse("a C(1)")});
    {
        // A second session on the same engine stands for another desk that starts while the first
        // is at work.
        DataSession second(own.engine());
        Context secondWork = work.in(second);
        const ImportDesk next(secondWork);
        EXPECT_THAT(rowFiles(), ElementsAre(mine));
    }
    EXPECT_EQ(desk.rows().recordCount(), loadedRows);
    desk.crea_curs(ImportKind::kVehicles);
    // The new kind gets a file of its own, and the file of the previous kind is removed.
    EXPECT_THAT(rowFiles(), ElementsAre(Ne(mine)));
}

TEST_F(ImportLoading, TheDosSourceReadsUnmarkedTablesInItsCodePage) {
    writeSource("c.dbf", "nazev C(20)", "[('Žluťoučký',)]");
    // Byte 29 of a dBASE header names the code page. With zero there, the reader has to rely on
    // the code page of the chosen source.
    files().open(foreign / "c.dbf", {.write = true})->write(29, QByteArray(1, '\0'));
    desk.sources.choose(1);
    useSource(ImportKind::kPriceList, "c.dbf", {{"snazev", "nazev"}, {"sjkpov", "nazev"}});
    desk.loadTable(false, progress);
    EXPECT_THAT(loaded("snazev"), ElementsAre("Žluťoučký"));
}

TEST_F(ImportLoading, AFaultNamesFileRowAndColumn) {
    writeSource("k.dbf", "dil C(4); ks N(9,0); cena N(7,0)",
                "[('A', 2, 1), ('B', 0, 1), ('C', 123456, 7654321)]");
    // The damaged number is as long as the old one, so the records keep their places and only this
    // field is unreadable.
    files().writeAll(foreign / "k.dbf", files().readAll(foreign / "k.dbf").replace("7654321", "76#4321"));
    useSource(ImportKind::kStockCards, "k.dbf", {{"sjkpov", "=sklad.dil"}});

    // An unknown column and an unfinished formula fail at the first row; the division fails at row
    // 2, where ks is 0; the last two fail at the values of row 3.
    for (const auto& [column, row] :
         {std::pair{"kusy", 1}, {"=ks +", 1}, {"=10/ks", 2}, {"ks", 3}, {"cena", 3}}) {
        map("spocet", column);
        EXPECT_THAT(errorTextOf([&] { desk.loadTable(false, progress); }),
                    HasSubstr(QString("k.dbf, řádek %1, sloupec „%2“").arg(row).arg(column).toStdString()));
        // Only the rows before the fault are there, so those of the previous failed load have been
        // dropped and not added to.
        EXPECT_EQ(loaded("sjkpov"), QStringList({"A", "B"}).first(row - 1));
    }
    // A record takes 1 + 4 + 9 + 7 = 21 bytes, so the cut file ends long before the three records
    // that its header promises.
    files().open(foreign / "k.dbf", {.write = true, .exclusive = true})->resize(150);
    EXPECT_THAT(errorTextOf([&] { desk.loadTable(false, progress); }), HasSubstr("k.dbf"));
}

TEST_F(ImportLoading, AWorkbookGivesTheRowsOfItsMarkedBlockAndIsArchived) {
    const auto writeWorkbook = [&](const QString& mark) {
        // The mark stands in row 3 of column A and the block fills rows 4 to 19, which makes 16
        // rows. The empty row 20 ends it, so the text in row 21 is not loaded.
        runPython(
            "import xlwt, sys\nbook = xlwt.Workbook(); sheet = book.add_sheet('a')\n"
            "sheet.write(0, 0, 'Ceník'); sheet.write(2, 0, sys.argv[2]); sheet.write(20, 0, 'za koncem')\n"
            "for r in range(3, 19): sheet.write(r, 0, 'Díl %d' % (r + 1)); sheet.write(r, 27, r + 1.5)\n"
            "book.save(sys.argv[1])",
            {foreign / "karty.xls", mark});
    };
    const QString archive = host().folders().system() + "106/dosle/";
    writeWorkbook("x");
    // Workbook columns are named by their letters in either case: index 27 is AB, and its first
    // value is 3 + 1.5 = 4.5.
    useSource(ImportKind::kStockCards, "karty.xls", {{"sjkpov", "A"}, {"scena", "ab"}});
    ASSERT_TRUE(desk.loadWorkbook(true, progress));
    EXPECT_THAT(loaded("sjkpov"), AllOf(SizeIs(16), Contains("Díl 4"), Contains("Díl 19")));
    EXPECT_EQ(loaded("scena").first(), "4.5");

    writeWorkbook("y");
    faults().watchOnly("dosle");
    faults().failAt(1);  // the first copy cannot be deleted
    EXPECT_FALSE(desk.loadWorkbook(true, progress));
    // As karty.xls cannot make room, the new copy is archived under a numbered name, and the load
    // returns false.
    EXPECT_THAT(files().files(archive), ElementsAre("karty.xls", "karty_1.xls"));

    desk.sources.update({{"zdr_skf", archive + "karty.xls"}});
    EXPECT_TRUE(desk.loadWorkbook(true, progress)) << "the archive's own file must not make room for itself";

    // Numbers in column A are passed like any text before the mark, also far down the sheet.
    runPython(
        "import xlwt, sys\nbook = xlwt.Workbook(); sheet = book.add_sheet('a')\n"
        "for r in range(99, 120): sheet.write(r, 0, r + 1)\n"
        "sheet.write(120, 0, 'X'); sheet.write(121, 0, 'Díl 122')\nbook.save(sys.argv[1])",
        {foreign / "dlouhy.xls"});
    desk.sources.update({{"zdr_skf", "dlouhy.xls"}});
    ASSERT_TRUE(desk.loadWorkbook(false, progress));
    // The mark is in row 121, here as a capital X, so the block is the single row below it.
    EXPECT_EQ(loaded("sjkpov").last(), "Díl 122");
}

}  // namespace
}  // namespace dms
