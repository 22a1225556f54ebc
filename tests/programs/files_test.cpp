/*
 * Checks the file and table utilities against real files in a temporary folder: structure
 * comparison, folder making, clearing, spreadsheet export and zip backup. Helpers make tables and
 * dated files there, and results are read back with outside programs, `unzip` and Python, so a
 * file is judged by another reader than the code that wrote it. Dialogs are scripted beforehand
 * through `desktop`, which also collects the messages shown.
 */
#include <QFile>

#include "platform/os/paths.h"
#include "programs/backup/backups.h"
#include "programs/backup/progress_windows.h"
#include "programs/general/cmy_func.h"
#include "programs/general/sheet_styles.h"
#include "programs/tables/table_upkeep.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Files : public testing::Test, public TestWorkshop {
protected:
    QString makeTable(const QString& name, const QString& fields) {
        session().createTable(scratch / name, {Structure::parse(fields)});
        return scratch / name;
    }

    // The age counts from the workshop's clock, not the system's. An ASSERT that fails in here
    // leaves this helper only, and the test goes on.
    void makeFile(const QString& path, int daysOld = 0) {
        files().makeFolder(folderOf(files().resolve(path)));
        files().writeAll(path, "obsah");
        QFile file(files().resolve(path));
        // Setting the time needs an open file, and Append opens it without emptying it.
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(clock.now().addDays(-daysOld), QFile::FileModificationTime));
    }

    // The first run tests the archive's entries, the second lists their bare names one to a line.
    static QStringList namesInZip(const QString& path) {
        runProgram("unzip", {"-tq", path});
        return runProgram("unzip", {"-Z1", path}).split(u'\n', Qt::SkipEmptyParts);
    }

    QString dataPath(const QString& relative) { return context().dataPath(relative); }

    TempFolder scratch;
    cmy_func functions{context()};
};

TEST_F(Files, ComparesStructuresInAnyOrder) {
    const QString table = makeTable("a.dbf", "kod C(5), cena N(8,2)");
    EXPECT_TRUE(functions.compstru(table, makeTable("b.dbf", "cena N(8,2), kod C(5)")));
    EXPECT_FALSE(functions.compstru(table, makeTable("c.dbf", "kod C(6), cena N(8,2)")));
    // A different field order is accepted, but a changed length, C(6) for C(5), or a missing field
    // is not.
    EXPECT_FALSE(functions.compstru(table, makeTable("d.dbf", "kod C(5)")));

    makeFile(scratch / "text.dbf");
    EXPECT_FALSE(functions.isdbf(scratch / "text.dbf"));
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
    };
    // The same file that isdbf() answers with a plain false makes compstru() throw, as does an
    // empty path.
    EXPECT_THAT([&] { functions.compstru(table, scratch / "text.dbf"); },
                failsWith("text.dbf není tabulkou"));
    EXPECT_THAT([&] { functions.compstru("", table); }, failsWith("9000: Musí být dva platné soubory"));
}

TEST_F(Files, MakesFoldersAndTellsAnInvalidPath) {
    makeFile(scratch / "soubor");
    // The bad character stands in the second part, so the result is 1 for failure, but the folder
    // "a" before it has already been made.
    EXPECT_EQ(functions.fvytdir(scratch / "a\\b?c\\d"), 1);
    EXPECT_TRUE(files().isFolder(scratch / "a"));
    // Here a file stands where a folder is needed, which gives the same 1.
    EXPECT_EQ(functions.fvytdir(scratch / "soubor\\b"), 1);
    EXPECT_EQ(functions.fvytdir(scratch / "A\\B\\C"), 0);
    EXPECT_TRUE(files().isFolder(scratch / "A/B/C"));
}

TEST_F(Files, ADeviceNameOrATrailingPointOrBlankMakesNoFolderAndNoBackup) {
    for (const char* name : {"CON", "nul.txt", "Com1", "lpt3.zip", "zaloha.", "zaloha "}) {
        SCOPED_TRACE(name);
        // The name stands in the middle of the path, so "export" is made and the work stops before
        // the part that is refused.
        EXPECT_EQ(functions.fvytdir(scratch / "export\\" + name + "\\dnes"), 1);
        EXPECT_TRUE(files().isFolder(scratch / "export"));
        EXPECT_FALSE(files().isFolder(scratch / "export/" + name));

        desktop.chosenPaths = {scratch / name};
        filezal(context());
        EXPECT_THAT(desktop.takeTexts(), ElementsAre(QString("„%1“ není platné jméno souboru.").arg(name)));
        // Lists files alone, so the "export" folder does not count.
        EXPECT_THAT(files().files(scratch.path()), ElementsAre());
    }
}

TEST_F(Files, ClearsOldFilesByTheirWholeNames) {
    // The old file's name begins with the whole name of the young one. If names were cut at 50
    // characters, the two would be mixed up and the wrong file deleted.
    const QString cut(50, u'x');
    makeFile(scratch / (cut + "-stary.txt"), 31);
    makeFile(scratch / cut, 1);
    makeFile(scratch / "hranice.txt", 30);
    makeFile(scratch / "jiny.log", 40);
    makeFile(scratch / "slozka/uvnitr.txt", 40);

    functions.clear_dir(scratch.path(), 30, "*.txt");
    // At a limit of 30 the file of 31 days goes and the one of exactly 30 stays. The mask spares
    // "jiny.log", and the subfolder is not entered.
    EXPECT_THAT(files().files(scratch.path()), ElementsAre("hranice.txt", "jiny.log", cut));
    // Without a limit and a mask even the file of one day goes, but the subfolder is still left
    // alone.
    functions.clear_dir(scratch.path());
    EXPECT_THAT(files().files(scratch.path()), ElementsAre());
    EXPECT_TRUE(files().isFile(scratch / "slozka/uvnitr.txt"));
    EXPECT_EQ(session().selected()->text("x_file"), "jiny.log");
}

TEST_F(Files, QuantityMasksFollowTheUnit) {
    session().createCursor("skarty", Structure::parse("spocet N(12,3)"));
    Cursor& items = session().createCursor("sklad", Structure::parse("poloz_id I, sjedno C(3)"));
    Cursor& units = session().createCursor("mjed", Structure::parse("sjedno C(3), poc_desm N(1)"));
    // `id` serves twice, as the item's number and as its unit's decimal places: item 1 in "L" has
    // 1.
    for (const auto& [id, unit] : {std::pair{0, "KS"}, {1, "L"}}) {
        items.insert({{"poloz_id", id}, {"sjedno", unit}});
        units.insert({{"sjedno", unit}, {"poc_desm", id}});
    }
    // Item 0 gets the three places of `spocet`, though its unit has 0. Item 1 follows its unit,
    // and item 2, which does not exist, gets two.
    EXPECT_EQ(functions.ks_mask(0), "99999999.999");
    EXPECT_EQ(functions.ks_mask(1), "99999999.9");
    EXPECT_EQ(functions.ks_mask(2), "99999999.99");
}

TEST_F(Files, ExportsTheVisibleRowsOfACursor) {
    Cursor& parts =
        session().createCursor("dily", Structure::parse("nazev C(9), cena N(6,2)"), {{"cena", "cena"}});
    for (const auto& [name, price] : {std::pair{"Svíčka", 90.5_d}, {"Skrytý", 0_d}, {"=1+1", 7_d}})
        parts.insert({{"nazev", name}, {"cena", price}});
    parts.setOrder({"cena"});
    // Hides the row with price 0, and the order on price puts 7 before 90.5, so the sheet must
    // follow both the filter and the order.
    parts.setFilter([](const Row& row) { return row.number("cena") > 0; });

    const auto exported = [&](bool withoutHeader) {
        EXPECT_TRUE(functions.cursortoxlsx("dily", scratch / "d.xlsx", withoutHeader));
        return runPython("import openpyxl, sys\nprint(*openpyxl.load_workbook(sys.argv[1])['Report'].values)",
                         {scratch / "d.xlsx"})
            .trimmed();
    };
    EXPECT_EQ(exported(false), "('nazev', 'cena') ('=1+1', 7) ('Svíčka', 90.5)");
    EXPECT_EQ(exported(true), "('=1+1', 7) ('Svíčka', 90.5)");

    EXPECT_FALSE(functions.cursortoxlsx("dily", scratch / "neni/d.xlsx"));
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Files, StylesHeadingsAndFrames) {
    Sheet sheet;
    sheet.set(1, 1, "Název");
    sheet.set(2, 1, "Velmi dlouhý název náhradního dílu");
    ExNadpis({sheet, {1, 1, 1, 1}});
    // The frame covers rows 1 and 2, the heading style only row 1. A2 must therefore have a border
    // but no bold type.
    ExRamecky({sheet, {1, 1, 2, 1}});
    sheet.save(files(), scratch / "s.xlsx");
    // The script's lines start at the margin because Python reads indentation as syntax. It prints
    // the properties in the order of the expected text, with no line end to trim.
    EXPECT_EQ(runPython(R"(import openpyxl, sys
s = openpyxl.load_workbook(sys.argv[1]).active
h, a = s['A1'], s['A1'].alignment
print(h.number_format, h.font.name, h.font.sz, h.font.b, a.horizontal, a.vertical, a.wrap_text, h.fill.fgColor.rgb,
      h.border.top.style, s['A2'].border.left.style, s['A2'].font.b, s.column_dimensions['A'].width > 25, end=''))",
                        {scratch / "s.xlsx"}),
              "@ Arial 8.0 True center top True FFCCFFCC thin thin False True");
}

TEST_F(Files, ArchivesFoldersUpToTheFirstEmptyOne) {
    makeFile("prvni/pod/a.txt");
    makeFile("treti/c.txt");
    // The empty name ends the list, so "treti" is left out although it exists.
    zaloha(context(), scratch / "z.zip", {"prvni", "", "treti"});
    EXPECT_THAT(namesInZip(scratch / "z.zip"), ElementsAre("prvni/pod/a.txt"));

    // One missing folder fails the whole run, and the earlier archive stays as it was, even though
    // "treti" could have been packed.
    zaloha(context(), scratch / "z.zip", {"treti", "neni"});
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(namesInZip(scratch / "z.zip"), ElementsAre("prvni/pod/a.txt"));
}

TEST_F(Files, BacksUpTheDataFolders) {
    // Each call of filezal() uses up one answer: the first is a cancelled dialog and ends
    // silently, the second names a missing folder and logs an error, the third works.
    desktop.chosenPaths = {std::nullopt, scratch / "neni/z.zip", scratch / "z.zip"};
    filezal(context());
    filezal(context());
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(desktop.takeTexts(), ElementsAre());

    filezal(context());
    EXPECT_THAT(namesInZip(scratch / "z.zip"), Contains("sklady/sklad.dbf"));
    EXPECT_EQ(desktop.takeTexts().size(), 1);
    // The progress window must be gone once the backup is over.
    EXPECT_FALSE(context().variables.gowkmess);

    makeFile(scratch / "z.zip");
    desktop.chosenPaths = {scratch / "z.zip"};
    // Refusing to overwrite must leave the existing file with its old content.
    desktop.answers = {Answer::No};
    filezal(context());
    EXPECT_EQ(files().readAll(scratch / "z.zip"), "obsah");
}

TEST_F(Files, ALinkToAFolderIsNeitherFollowedNorLost) {
    makeFile(scratch / "venku/cizi.txt");
    makeFile(dataPath("servis/odkaz.txt"));
    // QFile knows nothing of the workshop's paths, so the links are made with the resolved one.
    const QString data = files().resolve(dataPath(""));
    struct Link {
        QString path;
        QString target;
    };
    // The first two lead back to the data folder and to "sklady" itself, so following them would
    // go round in circles. The third leads out of the data folder.
    for (const Link& link : {Link{"sklady/zpet", ".."}, Link{"sklady/sem", "."},
                             Link{"servis/jinam", files().resolve(scratch / "venku")},
                             Link{"servis/soubor.txt", data + "/servis/odkaz.txt"}})
        ASSERT_TRUE(QFile::link(link.target, data + '/' + link.path)) << link.path.toStdString();

    desktop.chosenPaths = {scratch / "z.zip"};
    filezal(context());
    const QStringList names = namesInZip(scratch / "z.zip");
    EXPECT_THAT(names, Contains("sklady/sklad.dbf"));
    EXPECT_THAT(names, Contains("servis/soubor.txt"));  // a link to a file is packed as that file
    for (const char* skipped : {"sklady/zpet/", "sklady/sem/", "servis/jinam/"})
        EXPECT_FALSE(names.join('\n').contains(skipped)) << skipped;
    const QStringList texts = desktop.takeTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains("Odkazy na složky nebyly zálohovány"));
    EXPECT_TRUE(texts[0].contains(data + "/sklady/zpet"));
    const auto logged = takeErrors();
    // One entry for each link to a folder, while the user gets a single message that names them.
    EXPECT_EQ(logged.size(), 3u);

    QStringList surveyed;
    for (const SurveyedTable& table : surveyTables(context()))
        surveyed << table.path;
    EXPECT_FALSE(surveyed.isEmpty());
    // The survey of tables must not follow the links either: a table reached by two ways would
    // appear twice.
    EXPECT_EQ(surveyed.removeDuplicates(), 0);
    EXPECT_FALSE(surveyed.join(' ').contains("zpet"));
}

TEST_F(Files, TheProgressWindowHasABarOnlyForAKnownTotal) {
    // A reference to the pointer itself, so it shows whichever window packprocess() puts there.
    auto& window = context().variables.gowkmess;
    packprocess(context(), "Z.ZIP", "SKLAD.DBF", 50);
    EXPECT_EQ(window->cmessage2, "Komprimovaný soubor: sklad.dbf");
    EXPECT_FALSE(dynamic_cast<frm_workmess2t*>(window.get()));

    // Clears the first window so that the next call makes its own. With a total, 50 of 200 gives
    // 25 per cent and the window with a bar.
    window.reset();
    packprocess(context(), "Z.ZIP", "SKLAD.DBF", 50, 200);
    EXPECT_EQ(window->npercent, 25);
    EXPECT_TRUE(dynamic_cast<frm_workmess2t*>(window.get()));
}

}  // namespace
}  // namespace dms
