// The print dialog's start, its controls, its settings file, and printing on paper.
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>

#include "kvu_libs/forms/print/preview_window.h"
#include "kvu_libs/forms/print/rules/printer_choice.h"
#include "tests/kvu_libs/forms/print/print_desk.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Duplex = PrinterSettings::Duplex;

using Printing = PrintDesk;

// The call names `polozky` while `aozak` is selected, so the printing must work on a table other
// than the current one and leave the selection, filter and dialog variable as they were.
TEST_F(Printing, CopiesRangeOrientationAndFilterReachTheJobs) {
    QWidget caller;
    caller.setGeometry(100, 50, 700, 500);
    session().select("aozak");
    const WhenShown shown("prn_set", [&](prn_set& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tisk dokladu  [DOKLAD]");
        EXPECT_LE((dialog.pos() + dialog.rect().center() - caller.geometry().center()).manhattanLength(), 2);
        EXPECT_FALSE(member(dialog, "ccmdSend").isVisible());
        enterText(dialog, "spnPKop", "2");
        choose(member(dialog, "opgOrient"), "Na šířku");
        choose(member(dialog, "Optiongroup1"), "Vybrané");
        enterText(dialog, "SpnOd", "2");
        // The filter leaves n = 1 and n = 3, two pages in all. The 9 entered as the end of the
        // range therefore reaches no further than page 2.
        EXPECT_EQ(dialog.choices.lastPage, 2);
        enterText(dialog, "SpnDo", "9");
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(runPrintDialog(context(), {"n <> 2", "Tisk dokladu", "Doklad.frx", &caller, "polozky"}),
              kPrinted);

    const QStringList jobs = jobFiles();
    // Two copies make two jobs, each with the second page alone and its own copy number.
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_THAT(pdfPages(jobs[0]), ElementsAre("doklad 3 Těsnění kopie 1"));
    EXPECT_THAT(pdfPages(jobs[1]), ElementsAre("doklad 3 Těsnění kopie 2"));
    EXPECT_TRUE(pdfInfo(jobs[0]).contains("842 x 595 pts"));
    EXPECT_EQ(session().selected(), &table("aozak"));
    EXPECT_FALSE(table("polozky").filter());
    EXPECT_EQ(context().variables.prn_set, nullptr);
}

// With ONEPRNJOB the single job holds the pages twice, and both carry copy number 1, unlike copies
// sent as separate jobs.
TEST_F(Printing, OneJobMakesAllCopiesWhenTheHostAsksForIt) {
    context().goQV->cQuor_ini_sit = "ONEPRNJOB";
    call.lnPocKop = 2;
    call.lcFor = "n = 1";
    call.lnFormat = 11;
    EXPECT_EQ(runAtOnce(), kPrinted);
    ASSERT_EQ(jobFiles().size(), 1);
    EXPECT_THAT(pdfPages(jobFiles()[0]), ElementsAre("doklad 1 Šroub kopie 1", "doklad 1 Šroub kopie 1"));
    EXPECT_TRUE(pdfInfo(jobFiles()[0]).contains("(A5)"));
}

TEST_F(Printing, TheCallersSettingsHoldOverTheChoices) {
    scriptPrinters();
    call.lnDuplex = 3;
    call.lnOrient = PrintCall::kLandscape;
    runAtOnce();
    // The expression is added while lnDuplex and lnOrient keep their values. It comes before both:
    // the second job is upright and leaves duplex to the printer.
    call.lcExpr = "orientation=0";
    runAtOnce();
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs[0].printer, "Dílna");
    EXPECT_EQ(printers.jobs[0].document.settings.duplex, Duplex::ShortEdge);
    EXPECT_TRUE(printers.jobs[0].document.settings.landscape);
    EXPECT_EQ(printers.jobs[1].document.settings.duplex, Duplex::PrinterDefault);
    EXPECT_FALSE(printers.jobs[1].document.settings.landscape);
}

TEST_F(Printing, ThePageSetUpChoosesPaperAndOrientation) {
    runDialog([](prn_set& dialog) {
        // This second set of steps waits for the page set-up, which opens out of the print dialog,
        // so it must be in place before cmdparam1 is clicked.
        const WhenShown setUp({}, [](QPageSetupDialog& page) {
            choose(member(page, "pageSizeCombo"), "A3");
            member<QRadioButton>(page, "landscape").click();
            click(*page.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        click(dialog, "cmdparam1");
        click(dialog, "cmdPrint");
    });
    // A3 lying on its side, 420 by 297 mm, is 1191 by 842 points.
    EXPECT_TRUE(pdfInfo(jobFiles().value(0)).contains("1191 x 842 pts"));
}

TEST_F(Printing, OffsetsApplyOnceAndLeaveTheDefinitionAlone) {
    scriptPrinters();
    const QByteArray definition =
        files().readAll("reports/doklad.frx") + files().readAll("reports/doklad.frt");
    // The first job runs without offsets and gives the place from which the others are measured.
    runAtOnce();
    call.lnHpos = 200;
    call.lnVpos = -100;
    call.lnClose = 1;
    runDialog([](prn_set& dialog) {
        click(dialog, "cmdPrint");
        // With lnClose at 1 the dialog takes a second print. Its text must stand where that of the
        // first did; offsets that added up would move it twice as far.
        click(dialog, "cmdPrint");
    });
    ASSERT_EQ(printers.jobs.size(), 3u);
    const auto place = [&](int job) { return printers.jobs[job].document.pages[0].texts[0].box.topLeft(); };
    // An offset of 200 moves the text 19.58 mm to the right, and -100 moves it half as far, 9.79
    // mm, upwards.
    EXPECT_NEAR((place(1) - place(0)).x() / kPointsPerMillimetre, 19.58, 0.01);
    EXPECT_NEAR((place(1) - place(0)).y() / kPointsPerMillimetre, -9.79, 0.01);
    EXPECT_EQ(place(2), place(1));
    EXPECT_EQ(files().readAll("reports/doklad.frx") + files().readAll("reports/doklad.frt"), definition);
}

TEST_F(Printing, TheCustomersOwnReportsComeBeforeTheStandardOnes) {
    context().goApp->cfn_reports = folder() + "/standard/";
    call.lcFor = "n = 1";
    // The places run from the last choice to the first. Reports defined in earlier rounds stay, so
    // a new one that prints has come before all of them.
    for (const QString& place : {QString("reports/"), context().goApp->cfn_reports, QString("reportc/"),
                                 context().goApp->cfn_system + "reportc/"}) {
        // The number of jobs so far makes the mark differ in each round: misto0, misto1 and so on.
        const QString mark = QString("misto%1").arg(jobFiles().size());
        defineReport(place + "DOKLAD.FRX", "'" + mark + "'");
        runAtOnce();
        EXPECT_THAT(pdfPages(jobFiles().back()), ElementsAre(mark + " 1 Šroub kopie 1"));
    }

    context().goApp = nullptr;  // as in the payroll host
    defineReport("mzdy/paska.frx", "'paska'");
    // Without goApp the report is found by the folder in its own name, and the ending .frx may be
    // left out.
    call.lcReport = "mzdy\\paska";
    runAtOnce();
    EXPECT_THAT(pdfPages(jobFiles().back()), ElementsAre("paska 1 Šroub kopie 1"));
}

TEST_F(Printing, AStartThatFailsSaysWhy) {
    const auto refusal = [&] {
        // The result is preset to kPrinted, so a start that fails must itself put it back; a value
        // left from an earlier run would otherwise pass for success.
        context().goQV->iPrn_set_Provedeno = kPrinted;
        EXPECT_EQ(runAtOnce(PrintParameters::kShowDialog), kNothingPrinted);
        return desktop.takeTexts();
    };
    call.loReports = ReportSet{{"doklad.frx", "chybi.frx"}};
    EXPECT_THAT(refusal(), ElementsAre("Tisková sestava nebyla nalezena.\nNázev sestavy: chybi.frx"));
    EXPECT_EQ(desktop.bells, 1);
    // The missing report is still in the call, yet the message is now about printers, so that
    // check comes first. In the same way the check of the selected area comes before both.
    scriptPrinters().list.clear();
    EXPECT_THAT(refusal(), ElementsAre(context().text("KVU253")));
    session().selectArea(0);
    EXPECT_THAT(refusal(), ElementsAre(context().text("KVU10212")));
}

TEST_F(Printing, AFailureNamesTheReportAndCountsAsNothingPrinted) {
    // The expression divides by zero at n = 2, so this report fails after its first row has
    // already been worked out.
    defineReport("reports/vyraz.frx", "TRANSFORM(1 / (n - 2))");
    defineReport("reports/rozbita.frx", "'x'");
    files().writeAll("reports/rozbita.frx", "not a table");
    defineReport("reports/bezmema.frx", "'x'");
    files().writeAll("reports/bezmema.frt", "cut");
    for (const char* report : {"vyraz", "rozbita", "bezmema"}) {
        // Printing and preview must fail alike, so each report goes through both.
        for (const int mode : {PrintParameters::kPrintAtOnce, PrintParameters::kPreviewAtOnce}) {
            call.lcReport = report;
            EXPECT_EQ(runAtOnce(mode), kNothingPrinted);
            const QString failure = takeFailure();
            EXPECT_TRUE(failure.contains(QString("Sestava ") + report)) << report << mode;
            // A damaged file is named where the user can mend it, not by its working copy.
            if (QString(report) != "vyraz")
                EXPECT_TRUE(failure.contains(files().resolve(QString("reports/") + report)) &&
                            !failure.contains(files().resolve(context().goQV->cfl_temproot)))
                    << failure.toStdString();
        }
    }

    // Back to the sound report, so that the failure can come only from the file system. Every
    // operation on paths with "/tisk" fails from the first one on, and no job file may be left.
    call.lcReport = "doklad";
    faults().watchOnly("/tisk");
    faults().failAt(1, FaultyFileSystem::Fault::FailFromThenOn);
    EXPECT_EQ(runAtOnce(), kNothingPrinted);
    EXPECT_TRUE(takeFailure().startsWith("Tisk se nezdařil."));
    EXPECT_THAT(jobFiles(), IsEmpty());
}

TEST_F(Printing, APrinterThatIsNotReadyGetsNothingButTheArchiveCopyIsMade) {
    // The printer's state stops the paper job but not the archive file, which still gets its three
    // pages.
    scriptPrinters().ready = false;
    call.lcFilenamePdfArch = userFile("archiv.pdf");
    EXPECT_EQ(runAtOnce(), kNothingPrinted);
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Nelze tisknout.\nTiskárna není připravena."));
    EXPECT_THAT(printers.jobs, IsEmpty());
    EXPECT_EQ(pdfPages(call.lcFilenamePdfArch).size(), 3);
}

TEST_F(Printing, TheReportsOwnPrinterComesFirst) {
    struct Case {
        const char *wanted, *reportsOwn, *chosen;
    };
    // Names are compared without regard to case or outer blanks. The report's own printer wins if
    // it exists, otherwise the wanted one is taken, and an unknown name leads to "Kancelář".
    // "Sklad" is just the beginning of a name and chooses nothing.
    for (const Case& each : {Case{" dílna ", "", "Dílna"},
                             {"Dílna", "SKLAD ŠTÍTKY", "Sklad štítky"},
                             {"Dílna", "ZRUŠENÁ", "Dílna"},
                             {"Zrušená", "", "Kancelář"},
                             {"Sklad", "", ""}})
        EXPECT_EQ(startingPrinter(printers.list, each.wanted, each.reportsOwn), each.chosen) << each.wanted;

    // The rows for Dílna are bound to a user, to station PC7 or to no station. The one for "all"
    // must win, although its report "doklad2" merely begins with the name of the printed one.
    Cursor& own = session().open(context().dataPath("servis\\free\\report_x"));
    own.insert({{"report", "doklad"}, {"uzi_id", sample::kStorekeeper}, {"lcprinter", "Dílna"}});
    own.insert({{"report", "doklad"}, {"sta_jmeno", "PC7"}, {"lcprinter", "Dílna"}});
    own.insert({{"report", "doklad2"}, {"sta_jmeno", "all"}, {"lcprinter", "kancelář"}});
    own.insert({{"report", "doklad"}, {"lcprinter", "Dílna"}});
    scriptPrinters();
    runAtOnce();
    EXPECT_EQ(printers.jobs.at(0).printer, "Kancelář");
    // The test had this table open before printing, so printing must not close it.
    EXPECT_TRUE(session().isOpen("report_x"));
}

TEST_F(Printing, AHalfNamedPrinterMustBePicked) {
    scriptPrinters();
    call.lcPrinter = "Sklad";
    // Neither printing nor preview goes ahead without a printer, and both give the same message.
    // The dialog stays open for the choice and is released after the print that succeeds.
    runDialog([&](prn_set& dialog) {
        click(dialog, "cmdPrint");
        click(dialog, "cmdPreview");
        EXPECT_THAT(
            desktop.takeTexts(),
            testing::AllOf(testing::SizeIs(2), testing::Each("Nelze tisknout.\nNení vybrána tiskárna.")));
        choose(member(dialog, "cmbPrinter"), "Sklad");
        EXPECT_EQ(member<QLabel>(dialog, "lblUmisteni").text(), "COM1:");
        click(dialog, "cmdPrint");
        EXPECT_TRUE(dialog.isReleased());
    });
    EXPECT_EQ(printers.jobs.at(0).printer, "Sklad štítky");
}

TEST_F(Printing, ThePreviewPagesAndZooms) {
    // The landscape paper comes from the report itself, as the call sets no orientation.
    defineReport("reports/doklad.frx", "'doklad'", "A4 landscape");
    // Leaves n = 2 and n = 3, hence the two pages in the label.
    call.lcFor = "n > 1";
    const WhenShown shown("frmNahled", [](PreviewWindow& preview) {
        EXPECT_TRUE(preview.document().settings.landscape);
        EXPECT_EQ(member<QLabel>(preview, "lblPage").text(), "Strana 1 z 2");
        click(preview, "cmdNext");
        EXPECT_EQ(member<QLabel>(preview, "lblPage").text(), "Strana 2 z 2");
        const auto* pages = preview.findChild<QPrintPreviewWidget*>();
        // The zoom at the start depends on the window, so it is remembered and compared, not
        // checked against a fixed number.
        const double zoom = pages->zoomFactor();
        click(preview, "cmdZoomIn");
        EXPECT_GT(pages->zoomFactor(), zoom);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(runAtOnce(PrintParameters::kPreviewAtOnce), kPreviewed);
    EXPECT_THAT(jobFiles(), IsEmpty());
}

TEST_F(Printing, NoAutomaticModeRunsWhileADialogIsOpen) {
    runDialog([&](prn_set& dialog) {
        PrintParameters second = call;
        // The second call would print without a dialog of its own. It is turned away all the same,
        // and the variable still points to the first dialog.
        second.lnZpus = PrintParameters::kPrintAtOnce;
        EXPECT_EQ(runPrintDialog(context(), second), kNothingPrinted);
        EXPECT_EQ(context().variables.prn_set, &dialog);
    });
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Odkaz na prn_set je obsazen (doklad.frx)"));
    EXPECT_THAT(jobFiles(), IsEmpty());
}

TEST_F(Printing, ControlsFollowTheCallAndTheCheckBoxes) {
    call.llSend = false;
    call.lcTelefon = "600000101";
    call.lcExport = userFile("x.html");
    runDialog([](prn_set& dialog) {
        for (const char* name : {"ccmdSend", "Cmdo_Exporty", "cmdPreview", "Optiongroup1"})
            EXPECT_TRUE(member(dialog, name).isVisible() && member(dialog, name).isEnabled()) << name;
        EXPECT_FALSE(member(dialog, "chkEpodpis").isEnabled());
        // Noted before the box is ticked, because the export button then moves to this place.
        const QPoint previewPlace = member(dialog, "cmdPreview").pos();
        click(dialog, "chkPDF");
        EXPECT_EQ(member(dialog, "Cmdo_Exporty").pos(), previewPlace);
        for (const char* name : {"spnPKop", "cmbPrinter", "cmdparam1", "Optiongroup1", "SpnOd"})
            EXPECT_FALSE(member(dialog, name).isEnabled()) << name;
        // Ticked off again before the dialog ends.
        click(dialog, "chkPDF");
    });

    defineReport("reports/stitky.lbx", "'stitek'");
    call.lcReport = "stitky.LBX";
    // Answers no for the right 220 and yes for the others. Together with the label report this
    // turns the export button off, and no export file is written although the label prints.
    context().goQV->upp_posQV = [](int right) { return right != 220; };
    runDialog([](prn_set& dialog) {
        EXPECT_FALSE(member(dialog, "Optiongroup1").isEnabled());
        EXPECT_FALSE(member(dialog, "Cmdo_Exporty").isEnabled());
        click(dialog, "cmdPrint");
    });
    EXPECT_EQ(pdfPages(jobFiles().value(0)).value(0), "stitek 1 Šroub kopie 1");
    EXPECT_FALSE(files().isFile(call.lcExport));
}

TEST_F(Printing, APayrollHostScalesTheDialogAndGetsTheLongErrorBox) {
    QSize plain;
    runDialog([&](prn_set& dialog) { plain = dialog.size(); });

    // The Decimal comes first so that the division gives 0.75; 3 / 4 in whole numbers would be 0.
    context().variables.ini_rozl = Decimal(3) / 4;
    runDialog([&](prn_set& dialog) {
        // Multiplied before it is divided, since 9 / 10 alone would be 0 in whole numbers.
        EXPECT_LT(dialog.width(), plain.width() * 9 / 10);
        // Scaling down stops where the contents would no longer fit.
        EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());
    });

    context().variables.ini_rozl = Decimal(5) / 4;
    context().goEr = nullptr;
    // The damaged table makes the dialog's start fail in part. With goEr null the error goes to
    // the long box, and the dialog still opens at its larger size.
    files().writeAll(context().dataPath("servis\\free\\report_x.dbf"), "not a table");
    runDialog([&](prn_set& dialog) { EXPECT_GE(dialog.width(), plain.width() * 5 / 4); });
    const QString box = desktop.takeTexts().join('|');
    EXPECT_TRUE(box.startsWith("Chyba objektu\r\n\r\n\tprn_set") && box.contains("report_x"))
        << box.toStdString();
}

class PrintSettings : public PrintDesk {
protected:
    LayoutFile file() { return {context(), "prn_set", LayoutFile::Fields::WithoutKind}; }

    // Joins the user's stored rows into one line without the form prefix, in the order of the
    // file. The rows are kept in a variable because the loop refers into them, and value() throws
    // if the file could not be read, so the test fails there.
    QString saved() {
        QStringList rows;
        const auto read = file().read();
        for (const LayoutRow& row : read.value())
            rows << row.path.mid(kFormPrefix.size()) + '=' + row.value;
        return rows.join(' ');
    }
};

TEST_F(PrintSettings, TheUsersChoicesAreKeptButNotThoseThatACallerForces) {
    runDialog([](prn_set& dialog) {
        click(dialog, "chkClose");
        choose(member(dialog, "cboDuplex"), "delší");
    });
    // "delší" is stored as 2 while its index in the box is 1: stored values count from 1.
    EXPECT_EQ(saved(), "chkClose.Value=1 chkPDF.Value=0 cboDuplex.Value=2 lnViewExp=1");

    // The call now forces chkClose off, and the report set forces chkPDF on. The first then has no
    // row in the file, and the second keeps the user's 0 although its box was ticked. The duplex
    // choice was not forced and stays.
    call.lnClose = 0;
    call.loReports = ReportSet{{"doklad.frx"}};
    runDialog([](prn_set& dialog) {
        EXPECT_EQ(member<QComboBox>(dialog, "cboDuplex").currentIndex(), 1);
        EXPECT_FALSE(member<QCheckBox>(dialog, "chkClose").isChecked());
        EXPECT_TRUE(member<QCheckBox>(dialog, "chkPDF").isChecked());
        EXPECT_FALSE(member(dialog, "chkPDF").isEnabled());
    });
    EXPECT_EQ(saved(), "chkPDF.Value=0 cboDuplex.Value=2 lnViewExp=1");
}

TEST_F(PrintSettings, ABadRowCostsOnlyTheUsersOwnFile) {
    files().writeAll(userFile("prn_set.txt"), "notes");
    for (const LayoutRow& bad : {LayoutRow{"ThisForm.Caption", "x"}, {"ThisForm.cboDuplex.Value", "7"}}) {
        // The row before the bad one counts and the one after it does not: chkClose comes out as 1
        // and chkPDF as 0. Printing goes on, with one message.
        file().save({{"ThisForm.chkClose.Value", "1"}, bad, {"ThisForm.chkPDF.Value", "1"}});
        EXPECT_EQ(runAtOnce(), kPrinted);
        EXPECT_EQ(desktop.takeTexts().size(), 1);
        EXPECT_EQ(saved(), "chkClose.Value=1 chkPDF.Value=0 cboDuplex.Value=1 lnViewExp=1");
    }

    file().save({{"ThisForm.lnViewExp", "QUIT"}});
    // The copy is made before the user's file is removed, so the bad row now stands in the shipped
    // default alone. It is reported once, but that file must stay, unlike a user's own.
    copyTable(files(), file().userPath(), "form_def/prn_set.akx");
    removeTable(files(), file().userPath());
    runAtOnce();
    EXPECT_EQ(desktop.takeTexts().size(), 1);
    EXPECT_TRUE(files().isFile("form_def/prn_set.akx"));
    EXPECT_TRUE(files().isFile(userFile("prn_set.txt")));
}

}  // namespace
}  // namespace dms
