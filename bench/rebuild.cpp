// rebuild_10x: the time to rebuild a stock item of 100,000 movements over that for one of 10,000. Every
// movement needs a new balance, and every issue a new price.

#include "checks/stock/rebuild.h"

#include <QApplication>
#include <cstdio>

#include "bench/measure.h"
#include "bench/sample_site.h"
#include "checks/stock/moving_average.h"
#include "host/workshop/sample.h"
#include "platform/tables/transaction.h"

using namespace dms;

namespace {

constexpr int kShortCard = 10'000;
constexpr int kLongCard = 100'000;
constexpr int kItem = 9'000;
constexpr int kFirstId = 10'000;
constexpr int kMovementsADay = 50;
constexpr int kRounds = 5;

/// Receipts of three pieces and issues of two take turns.
void bookCard(Context& context, int movements) {
    DataSession session(context.session.engine());
    Cursor& card = session.open(context.dataPath("sklady\\skarty"), {.exclusive = true});
    Transaction transaction(session, Transaction::Kind::Bulk);
    for (int n = 0; n < movements; ++n) {
        const bool receipt = n % 2 == 0;
        card.insert({{"id", kFirstId + n},
                     {"sklad_id", sample::kMainWarehouse},
                     {"poloz_id", kItem},
                     {"ddat", QDate(2020, 1, 1).addDays(n / kMovementsADay)},
                     {"skod", static_cast<int>(receipt ? kFirstReceiptCode : kIssueCode)},
                     {"spocet", receipt ? 3 : -2},
                     {"scena", receipt ? 100 + n % 37 : 1}});
    }
    transaction.commit();
}

double millisecondsToRebuild(int movements) {
    SampleSite site;
    Workshop& host = site.host();
    host.closeTables();
    bookCard(host.context(), movements);
    host.openTables();

    DataSession& session = host.session();
    const StockTables tables{session.cursor("sklad"), session.cursor("skarty"),
                             session.open(host.context().dataPath("sklady\\skzasob"))};
    tables.sklad.insert({{"poloz_id", kItem}, {"sklad_id", sample::kMainWarehouse}});
    const double elapsed = 1000 * secondsOf([&] { rebuildStockItem(host.context(), tables, {}); });
    if (tables.sklad.number("skusy") != movements / 2)
        qFatal("The rebuild has not reached the right quantity.");
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    std::vector<double> shortTimes;
    std::vector<double> longTimes;
    for (int round = 0; round < kRounds; ++round) {
        shortTimes.push_back(millisecondsToRebuild(kShortCard));
        longTimes.push_back(millisecondsToRebuild(kLongCard));
    }
    std::printf("rebuild_long_ms %.0f\nrebuild_10x %.2f\n", median(longTimes),
                median(longTimes) / median(shortTimes));
}
