// PDF output and the exports that follow a print.
#include <QProcess>

#include "tests/kvu_libs/forms/print/print_desk.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With n_rezimTisku at 1 the print goes to a PDF file; one test below sets it back to 0 to print
// on paper.
class PdfOutput : public PrintDesk {
protected:
    PdfOutput() { context().goQV->n_rezimTisku = 1; }
};

TEST_F(PdfOutput, HoldsTheFilteredRecordsAndOpensInTheViewer) {
    call.lcFor = "n = 2";
    // A plain print ignores the password: pdfPages reads the file below without one.
    call.lcPassw = "only when sending";
    EXPECT_EQ(runAtOnce(), kPrinted);
    const QString pdf = userFile("doklad.pdf");
    EXPECT_THAT(pdfPages(pdf), ElementsAre("doklad 2 Řemen kopie 1"));
    EXPECT_TRUE(pdfInfo(pdf).contains("Title: Omrix - Mzdy Subject: Quor s.r.o."));
    EXPECT_TRUE(pdfInfo(pdf).contains(kPrintOnly));
    EXPECT_THAT(desktop.opened, ElementsAre(pdf));
    EXPECT_THAT(jobFiles(), IsEmpty());
}

// The second member of ReportSet keeps the collection open, so it is true for calls 1 and 2 and
// false for call 3, which writes the file. The name comes from the first call; sada2.pdf and
// sada3.pdf only show that later names do not count.
TEST_F(PdfOutput, ThreeCallsFillOneFileBesideTheirArchiveCopies) {
    defineReport("reports/priloha.frx", "'priloha'");
    call.lcFilenamePdfArch = userFile("archiv.pdf");
    for (const int n : {1, 2, 3}) {
        // Checked at the start of each pass, so the file must still be missing after two finished
        // calls.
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
    // The archive copy does not collect: what remains is the page of the last call, without its
    // priloha.
    EXPECT_THAT(pdfPages(userFile("archiv.pdf")), ElementsAre("doklad 3 Těsnění kopie 1"));
    EXPECT_THAT(desktop.opened, ElementsAre(userFile("sada1.pdf")));
    EXPECT_FALSE(context().variables.loSession);
}

// The first call opens a collection for sada.pdf, and the second ends it in one of two ways. With
// a ReportSet whose flag is 0 its page joins the collection, even though n_rezimTisku is 0 by
// then. Without a ReportSet the collection is written as it stands and the second call's page goes
// to the printer.
TEST_F(PdfOutput, ACollectionIsWrittenByTheCallThatEndsItWhereverThatCallGoes) {
    struct Case {
        const char* name;
        bool endsOnPaper;
        bool heldOpen;  ///< a viewer has the file open when the collection is to be written
        PrintOutcome ending;
        QStringList pages;
    };
    for (const Case& c : {
             Case{"into the pdf",
                  false,
                  false,
                  kPrinted,
                  {"doklad 1 Šroub kopie 1", "doklad 2 Řemen kopie 1"}},
             Case{"on paper", true, false, kPrinted, {"doklad 1 Šroub kopie 1"}},
             Case{"on paper, file in use", true, true, kNothingPrinted, {}},
         }) {
        SCOPED_TRACE(c.name);
        const QString pdf = userFile("sada.pdf");
        // A file left by the previous case would break the check that nothing is written before
        // the collection ends.
        files().remove(pdf);
        desktop.opened.clear();
        context().goQV->n_rezimTisku = 1;
        call.lcFor = "n = 1";
        call.lcFileNamePdf = "sada.pdf";
        call.loReports = ReportSet{{"doklad.frx"}, 1};
        EXPECT_EQ(runAtOnce(), kPrinted);
        EXPECT_FALSE(files().isFile(pdf));

        context().goQV->n_rezimTisku = 0;
        call.lcFor = "n = 2";
        call.lcFileNamePdf = "jina.pdf";
        call.loReports.reset();
        if (!c.endsOnPaper)
            call.loReports = ReportSet{{"doklad.frx"}, 0};
        // Declared outside the `if` so that the file stays open during the call below; the handle
        // is released at the end of the pass.
        std::unique_ptr<File> viewer;
        if (c.heldOpen) {
            files().writeAll(pdf, "older");
            viewer = files().open(pdf);
        }
        EXPECT_EQ(runAtOnce(), c.ending);
        // The session has to be gone even if its file could not be written, or the next print
        // would still find the old collection.
        EXPECT_FALSE(context().variables.loSession);
        EXPECT_FALSE(files().isFile(userFile("jina.pdf")));
        if (c.heldOpen) {
            EXPECT_TRUE(takeFailure().contains("sada.pdf"));
            EXPECT_EQ(files().readAll(pdf), "older");
        } else {
            EXPECT_THAT(pdfPages(pdf), testing::ElementsAreArray(c.pages));
            EXPECT_THAT(desktop.opened, ElementsAre(pdf));
        }
        // With the file in use the outcome is kNothingPrinted, yet the page for paper still
        // reaches the printer as one job.
        EXPECT_EQ(jobFiles().size(), c.endsOnPaper ? 1 : 0);
        for (const QString& job : jobFiles()) {
            EXPECT_THAT(pdfPages(job), ElementsAre("doklad 2 Řemen kopie 1"));
            // Removed so that the next case counts its own jobs only. The loop runs over a list
            // made beforehand, so deleting files does not disturb it.
            files().remove(job);
        }
    }
}

TEST_F(PdfOutput, AFileThatIsOpenElsewhereIsReportedAndKept) {
    files().writeAll(userFile("doklad.pdf"), "older");
    // The handle has to live until the print has run, because it is what keeps the file from being
    // replaced.
    const auto viewer = files().open(userFile("doklad.pdf"));
    EXPECT_EQ(runAtOnce(), kNothingPrinted);
    EXPECT_TRUE(takeFailure().contains("doklad.pdf"));
    EXPECT_EQ(files().readAll(userFile("doklad.pdf")), "older");
    EXPECT_THAT(desktop.opened, IsEmpty());
}

TEST_F(PdfOutput, OneThatIsSentNeedsTheCallersPassword) {
    context().variables.glSend = false;
    call.lcFor = "n = 3";
    // The blanks around the password are dropped: the file opens with "tajne".
    call.lcPassw = " tajne ";
    call.llNoOpenPdf = true;
    // Has to be in place before the call, which shows a form while it runs. Cancelling that form
    // does not change the outcome kPrinted.
    const WhenShown message({}, [](Form& form) { click(form, "ccmdStorno"); });
    EXPECT_EQ(runAtOnce(PrintParameters::kSendAtOnce), kPrinted);
    EXPECT_THAT(pdfPages(userFile("doklad.pdf"), {"-upw", "tajne"}), ElementsAre("doklad 3 Těsnění kopie 1"));
    // Without the password pdftotext has to fail, which it reports by an exit code other than 0.
    EXPECT_NE(QProcess::execute("pdftotext", {"-q", userFile("doklad.pdf"), "-"}), 0);
    EXPECT_THAT(desktop.opened, IsEmpty());
}

using AutomaticExport = PrintDesk;

TEST_F(AutomaticExport, FollowsThePrintAndOnlyTheWorkbookIsUnfiltered) {
    // The first is the owner password and the second the user password, as the options -opw and
    // -upw below show.
    context().goQV->exportPasswords = {"spravce", "heslo"};
    call.lcFor = "n = 2";
    // The extension in lcExport picks the kind. The files are read back under names in capitals,
    // a.pdf as A.PDF.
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
    // The workbook holds the cursor's fields and not the report's pages, with all three records in
    // spite of lcFor. xlrd reads numbers as floating point, hence 1.0 for 1.
    EXPECT_EQ(workbookText(userFile("A.XLS")).toLower(),
              "n nazev cena 1.0 šroub 12.5 2.0 řemen 12.5 3.0 těsnění 12.5");
    EXPECT_THAT(desktop.opened, IsEmpty());
}

// The folder chybi does not exist, so both the export and the archive copy fail. Each gives its
// own message and logged error, and the print still counts as done.
TEST_F(AutomaticExport, EachFileThatFailsIsReported) {
    call.lcExport = userFile("chybi/a.doc");
    call.lcFilenamePdfArch = userFile("chybi/a.pdf");
    EXPECT_EQ(runAtOnce(), kPrinted);
    EXPECT_EQ(desktop.takeTexts().size(), 2);
    EXPECT_EQ(takeErrors().size(), 2u);
}

// Calling the output methods directly bypasses lcFor: the PDF has 3 pages and the document
// includes record 3. _doc adds the extension to the name it gets, and only the PDF is opened. This
// PDF does not even allow printing, unlike those checked with kPrintOnly.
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

}  // namespace
}  // namespace dms
