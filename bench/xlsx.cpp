// xlsx_10x: the time to export a table of 999,990 rows as XLSX, over the time for 99,999; and the peak
// memory.

#include <sys/resource.h>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/reports/export/table_export.h"
#include "platform/tables/data_session.h"

using namespace dms;

namespace {

/// Fills the table up to `rows` first.
double secondsFor(Cursor& table, int rows) {
    for (int i = table.recordCount(); i < rows; ++i)
        table.insertRow(std::vector<Value>{QString("%1").arg(i, 10, 10, QChar(u'0')),
                                           QString("Těsnění %1").arg(i), i % 50, Decimal::scaled(i, 2),
                                           QDate(2026, 1, 1).addDays(i % 365)});
    QElapsedTimer timer;
    timer.start();
    exportTable(table, "parts.xlsx", TableFormat::Xlsx);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

int main() {
    const QTemporaryDir folder;
    FileSystem files(folder.path());
    TableEngine engine(files);
    DataSession session(engine);
    Cursor& table = session.createTable(
        "parts.dbf", {Structure::parse("sjkpov C(20), snazev C(30), skusy N(9,2), scena N(10,2), ddat D")},
        {.exclusive = true});

    const double small = secondsFor(table, 99'999);
    const double large = secondsFor(table, 999'990);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("xlsx_999990_rows_s %.2f\nxlsx_10x %.2f\nxlsx_peak_mib %ld\n", large, large / small,
                usage.ru_maxrss / 1024);
}
