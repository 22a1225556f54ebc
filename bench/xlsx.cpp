// xlsx_10x: the time to export a table of 999,990 rows as XLSX, over the time for 99,999; and the peak
// memory.

#include <QTemporaryDir>
#include <cstdio>

#include "bench/measure.h"
#include "platform/reports/export/table_export.h"
#include "platform/tables/data_session.h"

using namespace dms;

namespace {

Cursor& partsTable(DataSession& session, const QString& name, int rows) {
    Cursor& table = session.createTable(
        name, {Structure::parse("sjkpov C(20), snazev C(30), skusy N(9,2), scena N(10,2), ddat D")},
        {.exclusive = true});
    for (int i = 0; i < rows; ++i)
        table.insertRow(std::vector<Value>{QString("%1").arg(i, 10, 10, QChar(u'0')),
                                           QString("Těsnění %1").arg(i), i % 50, Decimal::scaled(i, 2),
                                           QDate(2026, 1, 1).addDays(i % 365)});
    return table;
}

double secondsFor(const Cursor& table, int times) {
    return secondsOf([&] {
        for (int i = 0; i < times; ++i)
            exportTable(table, "parts.xlsx", TableFormat::Xlsx);
    });
}

}  // namespace

int main() {
    const QTemporaryDir folder;
    FileSystem files(folder.path());
    TableEngine engine(files);
    DataSession session(engine);
    const Cursor& smallTable = partsTable(session, "small.dbf", 99'999);
    const Cursor& largeTable = partsTable(session, "large.dbf", 999'990);

    // The short export is the mean of ten around the long one, so that both meet the machine equally busy.
    const double before = secondsFor(smallTable, 5);
    const double large = secondsFor(largeTable, 1);
    const double small = (before + secondsFor(smallTable, 5)) / 10;
    std::printf("xlsx_999990_rows_s %.2f\nxlsx_10x %.2f\nxlsx_peak_mib %.0f\n", large, large / small,
                peakMebibytes());
}
