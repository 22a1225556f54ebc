// PDF output, automatic exports, the electronic signature and the export form.
#include <QProcess>

#include "kvu_libs/forms/export/frmexporty.h"
#include "tests/kvu_libs/forms/print/print_desk.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPrintOnly = "print:yes copy:no change:no addNotes:no";

/// The cells of a workbook's first sheet, as xlrd or openpyxl reads them.
QString workbookText(const QString& path) {
    return runPython(R"(
import sys, xlrd, openpyxl
path = sys.argv[1]
rows = (openpyxl.load_workbook(path).active.values if path.endswith('x')
        else map(lambda row: [cell.value for cell in row], xlrd.open_workbook(path).sheet_by_index(0).get_rows()))
print(*(cell for row in rows for cell in row))
)",
                     {path})
        .simplified();
}

class PdfOutput : public PrintDesk {
protected:
    PdfOutput() { context().goQV->n_rezimTisku = 1; }
};

TEST_F(PdfOutput, HoldsTheFilteredRecordsAndOpensInTheViewer) {
    call.lcFor = "n = 2";
    call.lcPassw = "only when sending";
    EXPECT_EQ(runAtOnce(), kPrinted);
    const QString pdf = userFile("doklad.pdf");
    EXPECT_THAT(pdfPages(pdf), ElementsAre("doklad 2 Řemen kopie 1"));
    EXPECT_TRUE(pdfInfo(pdf).contains("Title: Omrix - Mzdy Subject: Quor s.r.o."));
    EXPECT_TRUE(pdfInfo(pdf).contains(kPrintOnly));
    EXPECT_THAT(desktop.opened, ElementsAre(pdf));
    EXPECT_THAT(jobFiles(), IsEmpty());
}

TEST_F(PdfOutput, ThreeCallsFillOneFileBesideTheirArchiveCopies) {
    defineReport("reports/priloha.frx", "'priloha'");
    call.lcFilenamePdfArch = userFile("archiv.pdf");
    for (const int n : {1, 2, 3}) {
        EXPECT_FALSE(files().isFile(userFile("sada1.pdf")));
        call.lcFor = QString("n = %1").arg(n);
        call.lcFileNamePdf = QString("sada%1.pdf").arg(n);
        call.loReports = ReportSet{{"doklad.frx", "priloha.frx"}, n < 3};
        EXPECT_EQ(runAtOnce(), kPrinted);
    }
    EXPECT_THAT(
        pdfPages(userFile("sada1.pdf")),
        ElementsAre("doklad 1 Šroub kopie 1", "priloha 1 Šroub kopie 1", "doklad 2 Řemen kopie 1",
                    "priloha 2 Řemen kopie 1", "doklad 3 Těsnění kopie 1", "priloha 3 Těsnění kopie 1"));
    EXPECT_THAT(pdfPages(userFile("archiv.pdf")), ElementsAre("doklad 3 Těsnění kopie 1"));
    EXPECT_THAT(desktop.opened, ElementsAre(userFile("sada1.pdf")));
    EXPECT_FALSE(context().variables.loSession);
}

TEST_F(PdfOutput, AFileThatIsOpenElsewhereIsReportedAndKept) {
    files().writeAll(userFile("doklad.pdf"), "older");
    const auto viewer = files().open(userFile("doklad.pdf"));
    EXPECT_EQ(runAtOnce(), kNothingPrinted);
    EXPECT_TRUE(takeFailure().contains("doklad.pdf"));
    EXPECT_EQ(files().readAll(userFile("doklad.pdf")), "older");
    EXPECT_THAT(desktop.opened, IsEmpty());
}

TEST_F(PdfOutput, OneThatIsSentNeedsTheCallersPassword) {
    context().variables.glSend = false;
    call.lcFor = "n = 3";
    call.lcPassw = " tajne ";
    call.llNoOpenPdf = true;
    const WhenShown message({}, [](Form& form) { click(form, "ccmdStorno"); });
    EXPECT_EQ(runAtOnce(PrintParameters::kSendAtOnce), kPrinted);
    EXPECT_THAT(pdfPages(userFile("doklad.pdf"), {"-upw", "tajne"}), ElementsAre("doklad 3 Těsnění kopie 1"));
    EXPECT_NE(QProcess::execute("pdftotext", {"-q", userFile("doklad.pdf"), "-"}), 0);
    EXPECT_THAT(desktop.opened, IsEmpty());
}

using AutomaticExport = PrintDesk;

TEST_F(AutomaticExport, FollowsThePrintAndOnlyTheWorkbookIsUnfiltered) {
    context().goQV->exportPasswords = {"spravce", "heslo"};
    call.lcFor = "n = 2";
    for (const char* name : {"a.pdf", "a.doc", "a.htm", "a.xls"}) {
        call.lcExport = userFile(name);
        EXPECT_EQ(runAtOnce(), kPrinted);
    }
    EXPECT_THAT(pdfPages(userFile("A.PDF"), {"-upw", "heslo"}), ElementsAre("doklad 2 Řemen kopie 1"));
    EXPECT_TRUE(pdfInfo(userFile("A.PDF"), {"-opw", "spravce"}).contains("Title: Sestava JQV Holvantic"));
    for (const char* name : {"A.DOC", "A.HTM"}) {
        const QByteArray content = files().readAll(userFile(name));
        EXPECT_TRUE(content.contains("doklad 2") && !content.contains("doklad 1")) << name;
    }
    EXPECT_EQ(workbookText(userFile("A.XLS")).toLower(),
              "n nazev cena 1.0 šroub 12.5 2.0 řemen 12.5 3.0 těsnění 12.5");
    EXPECT_THAT(desktop.opened, IsEmpty());
}

TEST_F(AutomaticExport, EachFileThatFailsIsReported) {
    call.lcExport = userFile("chybi/a.doc");
    call.lcFilenamePdfArch = userFile("chybi/a.pdf");
    EXPECT_EQ(runAtOnce(), kPrinted);
    EXPECT_EQ(desktop.takeTexts().size(), 2);
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(AutomaticExport, AHostRendersAllRecordsByItself) {
    call.lcFor = "n = 2";
    runDialog([&](prn_set& dialog) {
        dialog.output()._pdf();
        dialog.output()._doc(userFile("dopis"));
    });
    const QString pdf = context().goApp->cfn_system + "Pdf/doklad.pdf";
    EXPECT_TRUE(pdfInfo(pdf).contains("Pages: 3 Encrypted: yes (print:no"));
    EXPECT_THAT(desktop.opened, ElementsAre(pdf));
    EXPECT_TRUE(files().readAll(userFile("dopis.doc")).contains("doklad 3"));
}

struct SigningSiblings : WorkshopSiblings {
    using WorkshopSiblings::WorkshopSiblings;

    struct Component : comm_signature {
        explicit Component(SigningSiblings& siblings) : script(siblings) {
            cErrorMessage = "Tablet neodpovídá";
        }
        bool _is_active() override { return true; }
        int _is_signed(const SignatureRequest& request) override {
            script.calls << QString("? %1 %2 %3").arg(request.cis_dok, request.klic1).arg(request.apl_id);
            oDoc.cPDFFile = script.signedBefore;
            return kDone;
        }
        int _sign(const SignatureData& document) override {
            script.calls << "sign " + cSessionLabel + ' ' + document.report;
            oPdffile = "podepsano.pdf";
            return script.result;
        }
        SigningSiblings& script;
    };
    std::unique_ptr<comm_signature> createSignature(Context&) override {
        return std::make_unique<Component>(*this);
    }

    int result = comm_signature::kDone;
    QString signedBefore;
    QStringList calls;
};

class Signature : public PrintDesk {
protected:
    Signature() {
        defineReport("reports/doklad.frx", "'doklad' + _signature_id(1)");
        call.oSignature = SignatureData{.cis_dok = "F26001", .klic1 = "Z260101"};
        call.lnEpodpis = true;
        call.cSessionLabel = "Příjem";
    }
};

TEST_F(Signature, TheComponentSignsAndTheDialogPrintsNothing) {
    auto& component = replaceSiblings<SigningSiblings>();
    struct Case {
        int result;
        SignatureOutcome::State state;
        QStringList told;
    };
    for (const Case& each :
         {Case{1, SignatureOutcome::kSigned, {}},
          {-99, SignatureOutcome::kUnsigned, {"Proces podepisování byl přerušen uživatelem"}},
          {2, SignatureOutcome::kDeferred, {"Podepsaný dokument stáhneme později..."}},
          {-5, SignatureOutcome::kUnsigned, {"-5 - Tablet neodpovídá"}}}) {
        component.result = each.result;
        component.calls.clear();
        EXPECT_EQ(runAtOnce(PrintParameters::kSignAtOnce), kNothingPrinted);
        EXPECT_THAT(component.calls,
                    ElementsAre("? F26001 Z260101 106",
                                "sign Příjem " + context().goQV->cfl_temproot + "doklad.frx"));
        EXPECT_EQ(context().goQV->oSignature->iEpodpis, each.state);
        EXPECT_EQ(context().goQV->oSignature->oPdfFile, "podepsano.pdf");
        EXPECT_EQ(desktop.takeTexts(), each.told);
    }
    EXPECT_THAT(jobFiles(), IsEmpty());
}

TEST_F(Signature, IsSkippedWhenNotActiveAndWhenPrintingAtOnce) {
    EXPECT_EQ(runAtOnce(PrintParameters::kSignAtOnce), kPrinted);
    const auto& component = replaceSiblings<SigningSiblings>();
    EXPECT_EQ(runAtOnce(PrintParameters::kPrintAtOnce), kPrinted);
    EXPECT_THAT(component.calls, IsEmpty());
    EXPECT_EQ(jobFiles().size(), 2);
}

TEST_F(Signature, ADocumentThatIsSignedAlreadyAsksWhatToDo) {
    auto& component = replaceSiblings<SigningSiblings>();
    files().writeAll(component.signedBefore = userFile("drive.pdf"), "signed");
    struct Case {
        const char* entry;
        int calls, opened, jobs;
    };
    for (const Case& each :
         {Case{"žádná akce", 1, 0, 0}, {"Znovu", 2, 0, 0}, {"Již je", 1, 1, 0}, {"bez podpisu", 1, 1, 1}}) {
        component.calls.clear();
        runDialog([&](prn_set& dialog) {
            EXPECT_EQ(member<Button>(dialog, "cmdPrint").text(), "Podpis + tisk");
            const WhenShown menu({}, [&](QMenu& entries) { choose(entries, each.entry); });
            click(dialog, "cmdPrint");
            EXPECT_TRUE(dialog.isReleased());
        });
        EXPECT_EQ(component.calls.size(), each.calls) << each.entry;
        EXPECT_EQ(desktop.opened.size(), each.opened) << each.entry;
        EXPECT_EQ(jobFiles().size(), each.jobs) << each.entry;
    }
}

TEST_F(Signature, NeedsTheCallersDataAndAPreparedReport) {
    replaceSiblings<SigningSiblings>();
    {
        const WhenShown shown("prn_set", [](prn_set& dialog) {
            click(dialog, "chkEpodpis");
            click(dialog, "cmdPrint");
            click(dialog, "cmdKonec");
        });
        EXPECT_EQ(runPrintDialog(context(), {.lcReport = "doklad"}), kNothingPrinted);
    }
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Nejsou předány parametry k elektronickému podpisu."));

    defineReport("reports/doklad.frx", "'doklad'");
    runDialog([](prn_set& dialog) {
        const auto& box = member<QCheckBox>(dialog, "chkEpodpis");
        EXPECT_FALSE(box.isEnabled() || box.isChecked());
    });
}

class ExportForm : public PrintDesk {
protected:
    ExportForm() { files().makeFolder("Export"); }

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
    void exportAs(const QString& kind) {
        runForm([&](frmExporty& form) {
            click(form, "Cmdo_" + kind);
            EXPECT_TRUE(form.isReleased());
        });
    }
    QString target(const QString& extension) { return files().resolve("Export") + "/doklad" + extension; }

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
    defineReport("reports/doklad.frx", "IIF(IFKNOWN('goOOFIC', .F.), 'office', 'doklad')");
    context().variables.gcPrnField = "nazev, n";
    struct Case {
        const char *kind, *extension, *holds;
        bool opens = true;
    };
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
        EXPECT_EQ(std::exchange(desktop.opened, {}), each.opens ? QStringList{path} : QStringList{});
        EXPECT_EQ(desktop.takeTexts().join(' '), each.opens ? "" : "Export byl proveden do souboru: " + path);
    }
    EXPECT_THAT(pdfPages(target(".pdf")), ElementsAre("doklad 2 Řemen kopie 1"));
    for (const char* property : {"Title: Sestava Omrix", kPrintOnly, "842 x 595"})
        EXPECT_TRUE(pdfInfo(target(".pdf")).contains(property)) << property;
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
    const QByteArray csv = files().readAll(target(".csv"));
    EXPECT_EQ(csv.count('\n'), kXlsRecordLimit);
    EXPECT_TRUE(csv.contains("12,50"));
    EXPECT_THAT(desktop.opened, IsEmpty());
}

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
    for (const Case& each : {Case{"", {222, 223, 228}, "PDF HTML RTF XLSX XML"},
                             {"PDF,xlsx,XLS2,CSV", {228}, "PDF XLS2 XLSX"},
                             {"PDF, xlsx", {}, "PDF"}}) {
        call.lcPovExp = each.list;
        context().goQV->upp_posQV = [&](int right) { return !each.denied.contains(right); };
        runForm([&](frmExporty& form) {
            EXPECT_EQ(enabledKinds(form), each.enabled);
            enterText(form, "Text1", " ");
            EXPECT_EQ(enabledKinds(form), "");
        });
    }
    EXPECT_THAT(desktop.takeTexts(), IsEmpty());
}

TEST_F(ExportForm, AMissingFolderIsOfferedAndTheLastOneRemembered) {
    files().removeFolder("Export");
    const QString chosen = folder() + "/výstupy/2026";
    desktop.answers = {Answer::No, Answer::Yes};
    desktop.chosenPaths = {chosen};
    runForm([&](frmExporty& form) {
        EXPECT_EQ(enabledKinds(form), "");
        EXPECT_EQ(desktop.takeTexts().value(1), context().text("KVU242"));
        click(form, "Cmd_cesta");
        click(form, "chkViewExp");
    });
    desktop.takeTexts();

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

    faults().watchOnly("/Export/");
    for (const auto& [kind, extension] : {std::pair{"PDF", ".pdf"}, {"CSV", ".csv"}}) {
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
