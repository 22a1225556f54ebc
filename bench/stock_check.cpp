// kon_stav_10x: checking every item of the main warehouse against its movements and batches, on the sample
// grown to ten times its movements, over the same check on the sample as it is.

#include <QApplication>
#include <cstdio>

#include "bench/measure.h"
#include "bench/sample_site.h"
#include "checks/ckontroly.h"
#include "host/workshop/sample.h"
#include "platform/tables/guards.h"
#include "platform/tables/transaction.h"

using namespace dms;

namespace {

constexpr int kGrowth = 10;
constexpr int kFirstNewId = 1'000'000;
constexpr int kRounds = 5;

/// Each movement gets nine more on later days, among the other items' movements. Their quantities cancel out,
/// so the check finds the same faults as on the sample.
void growMovements(Context& context) {
    // A session of its own on the host's engine. It opens the table exclusively, so the caller
    // closes the host's tables first.
    DataSession session(context.session.engine());
    Cursor& card = session.open(context.dataPath("sklady\\skarty"), {.exclusive = true});
    // The rows are copied out before the first insert, so the loops below multiply only the
    // original movements and never the new ones.
    std::vector<std::vector<Value>> originals;
    card.forEach([&](const Row& movement) {
        std::vector<Value> values;
        for (int field = 0; field < movement.structure().size(); ++field)
            values.push_back(movement.valueAt(field));
        originals.push_back(std::move(values));
    });
    const Structure& structure = card.structure();
    const int id = structure.indexOf("id");
    const int ddat = structure.indexOf("ddat");
    const int spocet = structure.indexOf("spocet");

    Transaction transaction(session, Transaction::Kind::Bulk);
    int next = kFirstNewId;
    for (int copy = 1; copy < kGrowth; ++copy) {
        // Taken by value, because the id, date and quantity are overwritten and the next copy must
        // start from the original again.
        for (std::vector<Value> values : originals) {
            values[id] = next++;
            // Counted from the original date, so the copies fall one to nine days after it.
            values[ddat] = values[ddat].date().addDays(copy);
            const Decimal quantity = values[spocet].number();
            // Nine copies cannot cancel in pairs, so the last one is zero. A quantity of 5 gives
            // +5, -5 and so on for copies 1 to 8, then 0.
            values[spocet] = copy == kGrowth - 1 ? Decimal() : copy % 2 ? quantity : -quantity;
            card.insertRow(values);
        }
    }
    transaction.commit();
}

// One sample site with the list of items to check. The list is read once, after any growth, so
// that reading it is not part of the time that check() measures.
class Site {
public:
    explicit Site(bool grown) {
        if (grown) {
            // The tables must be closed here, as growMovements() opens the movements exclusively,
            // and opened again before the checks use them.
            host_.closeTables();
            growMovements(host_.context());
            host_.openTables();
        }
        OpenTables tables(host_.session());
        tables.use(host_.context().dataPath("sklady\\sklad.dbf"))
            .forEach({{"sklad_id", sample::kMainWarehouse}},
                     [&](const Row& item) { items_.push_back(item.integer("poloz_id")); });
    }

    /// The number of inconsistent items.
    int check(double& milliseconds) {
        int faults = 0;
        milliseconds = 1000 * secondsOf([&] {
                           // Made anew for each measurement, so its construction counts in the
                           // time.
                           ckontroly checks(host_.context());
                           // The comparison adds 0 or 1, so an item counts once whatever its
                           // fault.
                           for (const qint64 item : items_)
                               faults += checks.kon_stav(item, ckontroly::Silently{}) != StockFault::None;
                       });
        return faults;
    }

    int movements() {
        OpenTables tables(host_.session());
        return tables.use(host_.context().dataPath("sklady\\skarty.dbf")).recordCount();
    }

private:
    SampleSite<> site_;
    // Initialised from site_, so it must stay declared after it.
    Workshop& host_ = site_.host();
    std::vector<qint64> items_;
};

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    Site sample(false);
    Site grown(true);
    // One original and nine copies of each movement make exactly ten times the sample.
    if (grown.movements() != kGrowth * sample.movements())
        qFatal("The movements have not grown tenfold.");

    std::vector<double> sampleTimes;
    std::vector<double> grownTimes;
    for (int round = 0; round < kRounds; ++round) {
        double sampleTime = 0;
        double grownTime = 0;
        const int sampleFaults = sample.check(sampleTime);
        const int grownFaults = grown.check(grownTime);
        // No faults at all also ends the run, since two zeros would agree even if the check had
        // found nothing it should. The times are kept only when both sites give the same count.
        if (sampleFaults == 0 || sampleFaults != grownFaults)
            qFatal("The grown sample has other faults than the sample.");
        sampleTimes.push_back(sampleTime);
        grownTimes.push_back(grownTime);
    }
    std::printf("kon_stav_grown_ms %.0f\nkon_stav_10x %.2f\n", median(grownTimes),
                median(grownTimes) / median(sampleTimes));
}
