// report_10x: the time to lay out and write as PDF 1,000 pages of purchase orders, over the time for 100.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/measure.h"
#include "platform/reports/definition/report_table.h"
#include "platform/reports/definition/report_text.h"
#include "platform/reports/export/report_exporter.h"
#include "platform/reports/layout.h"

using namespace dms;

namespace {

/// An order of this many lines fills a page; the last one leaves room for the summary.
constexpr int kLinesPerOrder = 40;

// Only the layout and the export are timed; the rows are inserted before the clock starts. Each
// call writes to the same orders.pdf.
double secondsFor(DataSession& session, int pages) {
    Cursor& rows = session.createCursor(
        "cSkobjed",
        Structure::parse("kobje C(10), sradok I, czak C(10), sjkpov C(20), snazev C(30), skusy N(9,2), "
                         "scena N(10,2), kdo C(10), kdy D, typob C(1), spozn C(40), smisto C(10)"));
    // The row count is three short of full pages: for 100 pages it is 3,997 rows, so orders O0 to
    // O98 have 40 lines and O99 has 37. Changing the report's layout or the line count can break
    // this fit, which the page check below then catches.
    for (int i = 0; i < pages * kLinesPerOrder - 3; ++i)
        rows.insertRow(std::vector<Value>{QString("O%1").arg(i / kLinesPerOrder), i % kLinesPerOrder + 1,
                                          "Z26-00417", QString("BD-%1").arg(i), "Brzdové destičky přední",
                                          i % 7 + 1, 412.5_d, "Nováková", QDate(2026, 3, 9), "S", "",
                                          "A-12-3"});

    return secondsOf([&] {
        Document document = layOutReport(readReport(session, "skobjed1"), rows, session.scope(&rows));
        // A wrong page count ends the run, since the ratio means something only if the documents
        // really have 100 and 1,000 pages.
        if (std::ssize(document.pages) != pages)
            qFatal("%zu pages in place of %d", document.pages.size(), pages);
        ReportExporter exporter(session.files(), "orders.pdf", ReportFormat::Pdf);
        exporter.add(std::move(document));
        exporter.finish();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    // Each object here is built on the one before it, and they are destroyed in reverse, so the
    // session and the engine are gone before the folder is deleted.
    const QTemporaryDir folder;
    FileSystem files(folder.path());
    TableEngine engine(files);
    DataSession session(engine);
    installReports(session, folder.path());

    secondsFor(session, 1);  // loads the fonts
    const double small = secondsFor(session, 100);
    const double large = secondsFor(session, 1000);
    // A ratio of 10 means that the time grows in step with the pages.
    std::printf("report_1000_pages_s %.2f\nreport_10x %.2f\n", large, large / small);
}
