/*
 * Drives the export form through its buttons and compares the written files, the message texts and
 * the list of opened files with what is expected. A test sets up `call`, the context and the
 * cursor, then goes through runForm, which opens the print dialog, opens the form from it and
 * hands the form to the test's steps. The fixture makes the folder Export, and the tests read the
 * output back from there unless they pick another folder. Texts and opened files pile up over the
 * runs of one test, so they are taken or emptied between runs.
 */
#include "kvu_libs/forms/export/frmexporty.h"
#include "tests/kvu_libs/forms/print/print_desk.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExportForm : public PrintDesk {
protected:
    ExportForm() { files().makeFolder("Export"); }

    // The handler has to be registered before Cmdo_Exporty is clicked, since that click opens the
    // form. An export closes the form by itself, so Ccmdo_konec1 is clicked only if the steps left
    // the form running.
    void runForm(const std::function<void(frmExporty&)>& steps) {
        runDialog([&](prn_set& dialog) {
            const WhenShown shown("frmExporty", [&](frmExporty& form) {
                steps(form);
                if (form.isRunning())
                    click(form, "Ccmdo_konec1");
            });
            click(dialog, "Cmdo_Exporty");
        });
    }
    // The form has to be gone after the click even when the write failed or CSV took the place of
    // the chosen kind; the tests of those cases come through here too.
    void exportAs(const QString& kind) {
        runForm([&](frmExporty& form) {
            click(form, "Cmdo_" + kind);
            EXPECT_TRUE(form.isReleased());
        });
    }
    QString target(const QString& extension) { return files().resolve("Export") + "/doklad" + extension; }

    // The names come in the order of exportKinds(), so expected texts follow that order and not
    // the one of the caller's list.
    static QString enabledKinds(frmExporty& form) {
        QStringList names;
        for (const ExportKind& kind : exportKinds())
            if (member(form, QString("Cmdo_") + kind.name).isEnabled())
                names << kind.name;
        return names.join(' ');
    }
};

TEST_F(ExportForm, EachButtonWritesItsKind) {
    call.lcFor = "n = 2";
    call.lnOrient = PrintCall::kLandscape;
    // The first word shows how the report was rendered: 'office' where goOOFIC is known while the
    // report runs, as the table expects for FODT and FODS, and 'doklad' elsewhere.
    defineReport("reports/doklad.frx", "IIF(IFKNOWN('goOOFIC', .F.), 'office', 'doklad')");
    context().variables.gcPrnField = "nazev, n";
    struct Case {
        const char *kind, *extension, *holds;
        bool opens = true;
    };
    // The filter n = 2 holds for rendered kinds such as PDF, while CSV goes on from record 1 to
    // record 2 and XML includes the third. ODT and ODS are zip packages, so the check looks for
    // the media type, which is stored uncompressed. The texts for CSV and TXT start at "roub" and
    // so do not depend on how Š is encoded.
    for (const Case& each : {Case{"PDF", ".pdf", "%PDF"},
                             {"DOC", ".DOC", "doklad 2"},
                             {"HTML", ".htm", "doklad 2 Řemen"},
                             {"RTF", ".RTF", "{\\rtf1"},
                             {"ODT", ".ODT", "opendocument.text"},
                             {"FODT", ".FODT", "office 2 Řemen"},
                             {"ODS", ".ODS", "opendocument.spreadsheet"},
                             {"FODS", ".FODS", "office 2 Řemen"},
                             {"XLS2", ".XLS", ""},
                             {"XLSX", ".xlsx", ""},
                             {"CSV", ".csv", "roub\";12,50\r\n2;"},
                             {"TXT", ".txt", "roub     12,50\r\n", false},
                             {"XML", "", "<nazev>Těsnění</nazev>", false}}) {
        exportAs(each.kind);
        const QString path = target(each.extension);
        EXPECT_TRUE(files().readAll(path).contains(each.holds)) << each.kind;
        // std::exchange empties the list, so the next kind is compared with its own file alone.
        // TXT and XML are not opened and name their file in a message instead.
        EXPECT_EQ(std::exchange(desktop.opened, {}), each.opens ? QStringList{path} : QStringList{});
        EXPECT_EQ(desktop.takeTexts().join(' '), each.opens ? "" : "Export byl proveden do souboru: " + path);
    }
    EXPECT_THAT(pdfPages(target(".pdf")), ElementsAre("doklad 2 Řemen kopie 1"));
    for (const char* property : {"Title: Sestava Omrix", kPrintOnly, "842 x 595"})
        EXPECT_TRUE(pdfInfo(target(".pdf")).contains(property)) << property;
    // Both workbooks ignore the filter but differ in content: XLS2 holds the rendered report, XLSX
    // the fields of gcPrnField, in that order and under their names.
    EXPECT_TRUE(workbookText(target(".XLS")).startsWith("doklad 1 Šroub kopie 1 doklad 2"));
    EXPECT_EQ(workbookText(target(".xlsx")), "nazev n Šroub 1 Řemen 2 Těsnění 3");
}

TEST_F(ExportForm, NamesTheFileAfterTheReportWithoutItsExtension) {
    defineReport("reports/ucty.FRX", "'ucty'");
    call.lcReport = "ucty";
    runForm([](frmExporty& form) {
        EXPECT_EQ(form._soubor, "ucty");
        click(form, "Cmdo_PDF");
    });
    EXPECT_EQ(pdfPages(files().resolve("Export") + "/ucty.pdf").value(0), "ucty 1 Šroub kopie 1");
}

// One record below kXlsRecordLimit still gives a workbook; the insert that reaches the limit turns
// the same button to CSV. With NOTOPENVIEWER no file is opened, so the message with the path
// appears both times.
TEST_F(ExportForm, XlsGivesWayToCsvAtItsLimit) {
    context().goQV->cQuor_ini_sit = "NOTOPENVIEWER";
    session().settings().formats.decimalPoint = u'.';
    Cursor& rows = table("polozky");
    const std::vector<Value> row{0, "", 0};
    while (rows.recordCount() < kXlsRecordLimit - 1)
        rows.insertRow(row);
    exportAs("XLS");
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Export byl proveden do souboru: " + target(".xls")));

    rows.insertRow(row);
    exportAs("XLS");
    EXPECT_THAT(
        desktop.takeTexts(),
        ElementsAre("Výběr obsahuje více než 65535 záznamů.\nBude proveden export do souboru typu CSV!",
                    "Export byl proveden do souboru: " + target(".csv")));
    // One line break per record leaves no room for a heading line. The decimal comma stays
    // although the session's decimalPoint is a full stop.
    const QByteArray csv = files().readAll(target(".csv"));
    EXPECT_EQ(csv.count('\n'), kXlsRecordLimit);
    EXPECT_TRUE(csv.contains("12,50"));
    EXPECT_THAT(desktop.opened, IsEmpty());
}

// Exactly kXlsxRecordLimit records are enough for the change to CSV. 5 / 2 is written as 2.5 with
// a point, unlike in the CSV that replaces XLS.
TEST_F(ExportForm, XlsxGivesWayToCsvWithDecimalPoints) {
    Cursor& rows = session().createCursor("ceny", Structure::parse("cena N(4,1)"));
    const std::vector<Value> row{Decimal(5) / 2};
    while (rows.recordCount() < kXlsxRecordLimit)
        rows.insertRow(row);
    call.lcAlias = "ceny";
    exportAs("XLSX");
    EXPECT_THAT(
        desktop.takeTexts(),
        ElementsAre("Výběr obsahuje více než 1 000 000 záznamů.\nBude proveden export do souboru typu CSV!"));
    EXPECT_TRUE(files().readAll(target(".csv")) == QByteArray("2.5\r\n").repeated(kXlsxRecordLimit));
    EXPECT_THAT(desktop.opened, ElementsAre(target(".csv")));
}

TEST_F(ExportForm, RightsAndTheCallersListNarrowTheKinds) {
    struct Case {
        const char* list;
        QList<int> denied;
        const char* enabled;
    };
    // A kind needs both the right and a place in the list. In the second case CSV is listed but
    // drops out with right 228, and "xlsx" matches in lower case. In the third the blank after the
    // comma keeps xlsx from matching.
    for (const Case& each : {Case{"", {222, 223, 228}, "PDF HTML RTF XLSX XML"},
                             {"PDF,xlsx,XLS2,CSV", {228}, "PDF XLS2 XLSX"},
                             {"PDF, xlsx", {}, "PDF"}}) {
        call.lcPovExp = each.list;
        context().goQV->upp_posQV = [&](int right) { return !each.denied.contains(right); };
        runForm([&](frmExporty& form) {
            EXPECT_EQ(enabledKinds(form), each.enabled);
            // A name of blanks alone disables every kind, whatever the rights and the list allow.
            enterText(form, "Text1", " ");
            EXPECT_EQ(enabledKinds(form), "");
        });
    }
    EXPECT_THAT(desktop.takeTexts(), IsEmpty());
}

TEST_F(ExportForm, AMissingFolderIsOfferedAndTheLastOneRemembered) {
    files().removeFolder("Export");
    const QString chosen = folder() + "/výstupy/2026";
    // The answers are used up in order: No declines the missing folder when the form opens, which
    // leaves every kind disabled, and Yes accepts the chosen folder, which does not exist yet
    // either.
    desktop.answers = {Answer::No, Answer::Yes};
    desktop.chosenPaths = {chosen};
    runForm([&](frmExporty& form) {
        EXPECT_EQ(enabledKinds(form), "");
        EXPECT_EQ(desktop.takeTexts().value(1), context().text("KVU242"));
        click(form, "Cmd_cesta");
        click(form, "chkViewExp");
    });
    desktop.takeTexts();

    // Neither the folder nor the check box is set again here. The path in the message shows that
    // the folder was kept, and the message itself that the file was not opened.
    runForm([&](frmExporty& form) {
        enterText(form, "Text1", "přehled");
        click(form, "Cmdo_HTML");
    });
    EXPECT_THAT(desktop.takeTexts(),
                ElementsAre("Export byl proveden do souboru: " + chosen + "/přehled.htm"));
}

TEST_F(ExportForm, AFailedWriteIsReportedAndKeepsTheOlderFile) {
    runForm([](frmExporty& form) {
        enterText(form, "Text1", "..\\jinam");
        click(form, "Cmdo_CSV");
    });
    EXPECT_TRUE(takeFailure().contains("není platné jméno"));

    // Only paths in Export can fail, so file access elsewhere during the run does not use up the
    // single fault.
    faults().watchOnly("/Export/");
    for (const auto& [kind, extension] : {std::pair{"PDF", ".pdf"}, {"CSV", ".csv"}}) {
        // Healing comes before the older file is written and failAt after it, so the failing
        // operation belongs to the export and not to the setup.
        faults().heal();
        files().writeAll(target(extension), "older");
        faults().failAt(1, FaultyFileSystem::Fault::FailOnce, true);
        exportAs(kind);
        EXPECT_TRUE(takeFailure().startsWith("Export se nezdařil."));
        EXPECT_EQ(files().readAll(target(extension)), "older");
    }
    EXPECT_THAT(desktop.opened, IsEmpty());
}

}  // namespace
}  // namespace dms
