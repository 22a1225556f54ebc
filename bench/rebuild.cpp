// rebuild_10x: the time to rebuild a stock item of 100,000 movements over that for one of 10,000. Every
// movement needs a new balance, and every issue a new price.
// rebuild_interleaved_10x: the same for 200,000 movements over 20,000, when each of the item's movements lies
// between movements of nine other items, as they come in a warehouse.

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
constexpr int kShortInterleaved = 20'000;
constexpr int kLongInterleaved = 200'000;
constexpr int kOtherItems = 9;
constexpr int kInterleavedRounds = 3;

/// Receipts of three pieces and issues of two take turns. With others, each movement of the item comes
/// after one of each other item, and most issues are of three, which keeps the stock within its field.
/// Gives the item's stock.
int bookCard(Context& context, int movements, int others) {
    DataSession session(context.session.engine());
    Cursor& card = session.open(context.dataPath("sklady\\skarty"), {.exclusive = true});
    Transaction transaction(session, Transaction::Kind::Bulk);
    for (int n = 0; n < movements * (others + 1); ++n) {
        const int movement = n / (others + 1);
        const int item = n % (others + 1) == others ? kItem : kItem + 1 + n % (others + 1);
        const bool receipt = movement % 2 == 0;
        card.insert({{"id", kFirstId + n},
                     {"sklad_id", sample::kMainWarehouse},
                     {"poloz_id", item},
                     {"ddat", QDate(2020, 1, 1).addDays(movement / kMovementsADay)},
                     {"skod", static_cast<int>(receipt ? kFirstReceiptCode : kIssueCode)},
                     {"spocet", receipt                             ? 3
                                : others > 0 && movement % 100 != 1 ? -3
                                                                    : -2},
                     {"scena", receipt ? 100 + movement % 37 : 1}});
    }
    transaction.commit();
    return others > 0 ? movements / 100 : movements / 2;
}

double millisecondsToRebuild(int movements, int others = 0) {
    SampleSite site;
    Workshop& host = site.host();
    host.closeTables();
    const int stock = bookCard(host.context(), movements, others);
    host.openTables();

    DataSession& session = host.session();
    const StockTables tables{session.cursor("sklad"), session.cursor("skarty"),
                             session.open(host.context().dataPath("sklady\\skzasob"))};
    tables.sklad.insert({{"poloz_id", kItem}, {"sklad_id", sample::kMainWarehouse}});
    const double elapsed = 1000 * secondsOf([&] { rebuildStockItem(host.context(), tables, {}); });
    if (tables.sklad.number("skusy") != stock)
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
    std::fflush(stdout);

    // As above, the median of each: one short rebuild alone varies by half from one round to the next.
    shortTimes.clear();
    longTimes.clear();
    for (int round = 0; round < kInterleavedRounds; ++round) {
        shortTimes.push_back(millisecondsToRebuild(kShortInterleaved, kOtherItems));
        longTimes.push_back(millisecondsToRebuild(kLongInterleaved, kOtherItems));
    }
    std::printf("rebuild_interleaved_10x %.2f\n", median(longTimes) / median(shortTimes));
}
