/*
 * Prepares the cursor and report for the print and export tests, runs the print dialog and reads
 * the results back. Tests change `call` first; runDialog registers its steps and then goes through
 * runAtOnce, which passes `call` to the dialog. Reading back needs pdftotext, pdfinfo and a Python
 * with xlrd and openpyxl.
 */
#include "tests/kvu_libs/forms/print/print_desk.h"

#include "platform/os/paths.h"
#include "platform/reports/definition/report_table.h"
#include "platform/reports/definition/report_text.h"

namespace dms {

QStringList pdfPages(const QString& path, const QStringList& options) {
    QStringList pages = runProgram("pdftotext", options + QStringList{"-layout", path, "-"}).split('\f');
    // pdftotext ends every page with a form feed, so two pages split into three pieces, the last
    // one empty.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

QString pdfInfo(const QString& path, const QStringList& options) {
    return runProgram("pdfinfo", options + QStringList{path}).simplified();
}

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

PrintDesk::PrintDesk() {
    Cursor& rows = session().createCursor("polozky", Structure::parse("n I, nazev C(8), cena N(7,2)"));
    int n = 0;
    for (const char* name : {"Šroub", "Řemen", "Těsnění"})
        rows.insert({{"n", ++n}, {"nazev", name}, {"cena", Decimal(25) / 2}});
    session().select("polozky");
    defineReport("reports/doklad.frx", "'doklad'");
    call.lcCaption = " Tisk dokladu ";
    call.lcReport = "doklad";
}

void PrintDesk::defineReport(const QString& path, const QString& mark, const QString& paper) {
    files().makeFolder(folderOf(path));
    const QString text =
        "paper %1\nmargin 15\ndetail 160\n  field 0 20 120 5 : %2 + ' ' + TRANSFORM(n) + ' ' + "
        "TRIM(nazev) + ' kopie ' + TRANSFORM(prn_set._kopie)\n";
    // The two-argument arg() fills both places in one pass, so a percent sign in `mark` is not
    // taken for another place.
    writeReport(session(), path, parseReportText(stemOf(path), text.arg(paper, mark)));
}

ScriptedPrinters& PrintDesk::scriptPrinters() {
    // The context gets a pointer to a member of this fixture, which is destroyed before the
    // TestWorkshop base.
    context().printers = &printers;
    return printers;
}

PrintOutcome PrintDesk::runAtOnce(int mode) {
    call.lnZpus = mode;
    const PrintOutcome outcome = runPrintDialog(context(), call);
    // Without goQV the outcome is compared with itself, so the check applies only where goQV
    // exists.
    EXPECT_EQ(context().goQV ? context().goQV->iPrn_set_Provedeno : outcome, outcome);
    return outcome;
}

PrintOutcome PrintDesk::runDialog(const std::function<void(prn_set&)>& steps) {
    // Must be registered first, as runAtOnce returns only after the dialog has closed.
    const WhenShown shown("prn_set", [&](prn_set& dialog) {
        steps(dialog);
        if (dialog.isRunning())
            click(dialog, "cmdKonec");
    });
    return runAtOnce(PrintParameters::kShowDialog);
}

QStringList PrintDesk::jobFiles() {
    const QString jobs = host().folders().printJobs();
    QStringList paths;
    for (const QString& name : files().files(jobs))
        paths << jobs + name;
    return paths;
}

QString PrintDesk::takeFailure() {
    // Both lists are emptied here, so a later check starts afresh.
    EXPECT_EQ(takeErrors().size(), 1u);
    const QStringList texts = desktop.takeTexts();
    EXPECT_EQ(texts.size(), 1);
    return texts.join('\n');
}

}  // namespace dms
