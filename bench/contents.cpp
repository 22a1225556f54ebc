// contents_large_vs_small: the time to open the contents form in a workshop with 1,000,000 price-list rows,
// 200,000 stock items and 1,000,000 movements, over the time on the sample data.

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "Didir214/forms/contents_form.h"
#include "Didir214/module/didir214.h"
#include "bench/enlarge.h"
#include "bench/measure.h"
#include "bench/sample_site.h"
#include "host/workshop/sample.h"
#include "platform/tables/transaction.h"
#include "platform/widgets/appearance.h"

using namespace dms;

namespace {

constexpr int kStockItems = 200'000;
constexpr int kLongTable = 1'000'000;
constexpr int kFirstNewId = 10'000;
constexpr int kVariant = 3060;
constexpr int kRounds = 41;

/// Spread among the sample's numbers, so that a look-up has to descend the whole tag.
QString partNumber(int n) {
    // 64-bit, since 1,000,000 * 7919 does not fit an int. 7919 shares no factor with 10,000,000,
    // so the numbers stay different for all n used here. For n = 2000, 15,838,000 % 10,000,000
    // gives KV5838000X.
    return QString("KV%1X").arg(qint64{n} * 7919 % 10'000'000, 7, 10, QChar(u'0'));
}

class Site {
public:
    // The update runs here, so that its time does not fall into a measured opening.
    Site() { Didir214(host_.context()).aktualizuj_naplne(); }

    void grow() {
        Context& context = host_.context();
        // `enlarge` opens each table exclusively, so the host must let go of its own cursors first
        // and reopen them at the end.
        host_.closeTables();
        enlarge(context, InspectionStock::priceListPath(sample::kMainWarehouse), kLongTable, [](int n) {
            return Record{{"sjkpov", partNumber(n)}};
        });
        // The part number depends on n alone, so a new stock item has the same number as
        // price-list row n.
        enlarge(context, "sklady\\sklad", kStockItems, [](int n) {
            return Record{{"poloz_id", kFirstNewId + n}, {"sjkpov", partNumber(n)}};
        });
        // Movements go round the stock items, and ten in a row share an order number: n = 200,005
        // gives item 10,005 and order Z220000.
        enlarge(context, "sklady\\skarty", kLongTable, [](int n) {
            return Record{{"id", kFirstNewId + n},
                          {"poloz_id", kFirstNewId + n % kStockItems},
                          {"czak", QString("Z%1").arg(200'000 + n / 10)}};
        });
        host_.openTables();
    }

    /// From the opening of the catalogue to the painted window.
    double millisecondsToOpen() {
        // Selecting the order and building the call stay outside the clock, while reading the
        // catalogue counts as part of the opening.
        host_.selectOrder(sample::kFiledOrder);
        InspectionCall call = host_.inspectionCall();
        OpenOrder order(host_.context(), &call.jobOrder);

        QElapsedTimer timer;
        timer.start();
        const InspectionCatalogue catalogue(host_.session());
        const auto form = createForm<frmObsahProhlidky214>(host_.context(), catalogue, order, kVariant);
        // An opening that shows no finished material would be fast but meaningless, so it ends the
        // run.
        if (!form || form->inspection().material.count(OrderList::isDone) == 0)
            qFatal("The contents form does not show the job order.");
        form->grab();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }

private:
    SampleSite<> site_;
    // Refers into `site_`, which must therefore be declared first.
    Workshop& host_ = site_.host();
};

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    setUpAppearance();
    Site small;
    Site large;
    large.grow();

    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    // The two sites take turns, so that a slow spell of the machine falls on both.
    for (int round = 0; round < kRounds; ++round) {
        smallTimes.push_back(small.millisecondsToOpen());
        largeTimes.push_back(large.millisecondsToOpen());
    }
    std::printf("contents_large_ms %.1f\ncontents_large_vs_small %.2f\n", median(largeTimes),
                median(largeTimes) / median(smallTimes));
}
