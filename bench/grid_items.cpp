// grid_items_10x: opening the warehouse's grids, `cgridkarty` first, on 200,000 stock items, over the same on
// 20,000; grid_items_memory_10x: the peak memory of the same.

#include <QApplication>

#include "bench/tenfold.h"
#include "host/window/holders/holders.h"
#include "host/workshop/sample.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/grid/grid.h"

using namespace dms;

namespace {

constexpr int kItems = 20'000;
constexpr int kFirstNewId = 10'000;

/// Spread among the sample's numbers, so that the sorted list leaps about the file.
QString partNumber(int n) {
    return QString("KV%1X").arg(qint64{n} * 7919 % 10'000'000, 7, 10, QChar(u'0'));
}

void grow(Workshop& host, int items) {
    enlarge(host.context(), "sklady\\sklad", items, [](int n) {
        return Record{{"poloz_id", kFirstNewId + n},
                      {"sklad_id", sample::kMainWarehouse},
                      {"sjkpov", partNumber(n)},
                      {"snazev", QString("Těsnění %1").arg(n % 9973)}};
    });
}

/// From the call to the painted window.
double millisecondsToOpen(Workshop& host) {
    return 1000 * secondsOf([&] {
               const auto form = makeWarehouseGrids(host.context());
               const auto* cards = form ? form->findChild<Grid*>("grdKarty") : nullptr;
               if (!cards || cards->source()->recordCount() < kItems)
                   qFatal("The grids do not show the stock items.");
               form->show();
               form->grab();
           });
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    setUpAppearance();
    return tenfold::run("grid_items", kItems, grow, millisecondsToOpen);
}
