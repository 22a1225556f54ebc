// Eight workstations at work on one data folder, while they are killed at random. scripts/stress runs it for
// longer.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QRandomGenerator>
#include <atomic>
#include <csignal>
#include <numeric>
#include <thread>

#include "platform/tables/transaction.h"
#include "tests/Didir214/workstation.h"
#include "tests/support/table_check.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

constexpr int kWorkstations = 8;
constexpr int kOrders = 9;
constexpr auto kShortRun = 5s;
/// How much longer a slow machine may take to do the least that proves anything; as long again, and a
/// workstation that is still at work counts as hung.
constexpr auto kGrace = 60s;
constexpr int kLeastOfEach = 10;

/// A workstation lives for up to this many writes.
constexpr int kLongestLife = 600;

enum Event { kBooking, kReserving, kClaiming, kFiling, kRemoval, kKill, kDeathAtWrite, kEvents };
constexpr const char* kEventNames[] = {"bookings", "reservations", "claims",           "filings",
                                       "removals", "kills",        "deaths_at_a_write"};

/// In memory that all the processes share.
struct Tally {
    std::atomic<int> events[kEvents];
    std::atomic<bool> over;
    std::atomic<bool> failed;

    bool isEnough() const {
        return std::ranges::all_of(events, [](int n) { return n >= kLeastOfEach; });
    }
};

int below(int limit) {
    return QRandomGenerator::system()->bounded(limit);  // any other would repeat itself in each child
}

// The job orders. Each always gets the same inspection, and the last three are calculations.

QString czakOf(int order) {
    return QString("S%1").arg(order);
}

int variantOf(int order) {
    return std::array{kTarnis30, kTarnis60, kDiesel30}[order % 3];
}

/// Its text lines are all there exactly when its header says so, and its positions are all there or none.
void expectWholeOrder(Inspection& work, Advisor& user) {
    SCOPED_TRACE(work.order.czak().toStdString());
    const Transaction look(user.session());
    user.table("aozak").lock();
    EXPECT_EQ(std::ssize(user.own("aotext")),
              work.order.isFiled() ? 1 + work.operations.orderText().size() : 0);
    EXPECT_THAT(std::ssize(user.own("aopozice")), testing::AnyOf(0, work.labour.rows().recordCount()));
}

void expectNoPartTwice(Advisor& user) {
    for (const char* alias : {"skrezer", "skkobjed"})
        EXPECT_EQ(texts(user.own(alias), "sjkpov").removeDuplicates(), 0) << alias;
}

/// Does one thing at random and says what, unless it came to nothing.
std::optional<Event> act(Inspection& work, Advisor& user) {
    const int choice = below(4);
    if (choice == 0) {
        // Every position, whatever the list knows of the job order by now.
        const bool wanted = work.labour.count(OrderList::isDone) == 0;
        work.labour.visitRows([&](const Row&) {
            work.labour.mark({{"provest", wanted}, {"provedeno", !wanted}});
        });
        EXPECT_TRUE(work.vykazat());
        return kBooking;
    }
    if (choice == 1 && work.order.isFiled()) {
        EXPECT_TRUE(work.zrusit_prohlidku());
        return kRemoval;
    }
    if (choice == 1) {
        if (work.zaradit_prohlidku())
            return kFiling;
        for (const Error& error : user.takeErrors())
            EXPECT_EQ(error.number(), kUpdateConflict) << error.what();  // somebody else was quicker
        return std::nullopt;
    }
    work.material.visitRows([&](const Row&) { work.material.mark({{"provest", below(2) == 0}}); });
    const QStringList before = texts(work.material.rows(), "provedeno");
    EXPECT_TRUE(work.rezervovat());
    if (texts(work.material.rows(), "provedeno") == before)
        return std::nullopt;
    return work.order.isCalculation() ? kClaiming : kReserving;
}

void keepWorking(const QString& folder, int number, Tally& tally) {
    Workstation station(folder, number);
    // A signal nearly always finds a process waiting for a lock or the disk, hardly ever between two writes.
    station.user.faults().exitAt(1 + below(kLongestLife), below(2) == 0);
    while (!tally.over && !testing::Test::HasFailure()) {
        const int order = below(kOrders);
        station.workOn(czakOf(order), variantOf(order), [&](Inspection& work) {
            for (int step = 0; step < 4 && !testing::Test::HasFailure(); ++step) {
                // Checked as it goes, since the next removal would hide half a filing.
                expectWholeOrder(work, station.user);
                if (testing::Test::HasFailure())
                    return;
                if (const std::optional<Event> event = act(work, station.user))
                    ++tally.events[*event];
            }
        });
    }
}

class Stress : public testing::Test {
protected:
    Stress()
        : tally(*new (mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
                    Tally{}) {}
    ~Stress() override { munmap(&tally, sizeof(Tally)); }

    void prepare() {
        for (int order = 0; order < kOrders; ++order)
            owner.table("aozak").insert({{"aozak_id", 200 + order},
                                         {"czak", czakOf(order)},
                                         {"tzk_tzk", order < kOrders - 3 ? 1 : 6}});
        owner.item(kOil).set("skusy", 15);
        owner.item(kOilFilter).set("skusy", 2);
    }

    pid_t start(int number, std::chrono::seconds lifeLimit) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (child > 0)
            return child;
        alarm(lifeLimit.count());
        try {
            keepWorking(owner.folder(), number, tally);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "A workstation threw: " << error.what();
        }
        if (HasFailure())
            tally.failed = true;
        _exit(0);
    }

    /// Whether the child has ended; it must be in one of the ways that we cause.
    bool reap(pid_t child, int options = 0) {
        int status = 0;
        if (waitpid(child, &status, options) != child)
            return false;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            ++tally.events[kKill];
        else if (WIFEXITED(status) && WEXITSTATUS(status) == FaultyFileSystem::kExitCode)
            ++tally.events[kDeathAtWrite];
        else
            EXPECT_EQ(status, 0) << "a workstation crashed or hung";
        return true;
    }

    void workAndKill(std::chrono::seconds duration) {
        const QDeadlineTimer planned(duration);
        const QDeadlineTimer latest(duration + kGrace);
        std::vector<pid_t> children;
        for (int number = 0; number < kWorkstations; ++number)
            children.push_back(start(number, duration + 2 * kGrace));

        while (!(planned.hasExpired() && tally.isEnough()) && !latest.hasExpired() && !tally.failed &&
               !HasFailure()) {
            std::this_thread::sleep_for(10ms);
            // Never more kills than work, or on a slow machine nobody would live to write anything.
            if (below(15) == 0 && tally.events[kKill] <= work())
                kill(children[below(kWorkstations)], SIGKILL);
            for (int number = 0; number < kWorkstations; ++number)
                if (reap(children[number], WNOHANG))
                    children[number] = start(number, duration + 2 * kGrace);
        }
        tally.over = true;
        for (const pid_t child : children)
            reap(child);
    }

    int work() const { return std::accumulate(tally.events, tally.events + kKill, 0); }

    /// By item, what its card says is reserved beyond its reservations.
    QMap<qint64, Decimal> differences() {
        QMap<qint64, Decimal> byItem;
        for (const Record& item : owner.rows("sklad"))
            byItem[item.integer("poloz_id")] += item.number("srezer");
        for (const Record& reservation : owner.rows("skrezer"))
            byItem[reservation.integer("poloz_id")] -= reservation.number("skusy");
        byItem.removeIf([](const auto& entry) { return entry.value().isZero(); });
        return byItem;
    }

    /// Which is what finishes or undoes the last commits of the dead.
    void openEveryTable() {
        for (QDirIterator tables(owner.folder(), {"*.dbf"}, QDir::Files, QDirIterator::Subdirectories);
             tables.hasNext();)
            DataSession(owner.session().engine()).open(tables.next());
    }

    Advisor owner;
    Tally& tally;
};

TEST_F(Stress, KilledWorkstationsLeaveStockAndJobOrdersWhole) {
    prepare();
    const QMap<qint64, Decimal> wrongFromTheStart = differences();
    ASSERT_EQ(wrongFromTheStart.size(), 1);

    const int seconds = qEnvironmentVariableIntValue("DMS_STRESS_SECONDS");
    workAndKill(seconds > 0 ? 1s * seconds : kShortRun);
    for (int event = 0; event < kEvents; ++event)
        std::printf("%s %d\n", kEventNames[event], tally.events[event].load());
    EXPECT_FALSE(tally.failed) << "a workstation met the fault shown above";
    EXPECT_TRUE(tally.isEnough()) << "too little was done to prove anything";

    openEveryTable();
    EXPECT_EQ(differences(), wrongFromTheStart);
    for (const char* scarce : {kOil, kOilFilter, kSparkPlug}) {
        const Row& item = owner.item(scarce);
        EXPECT_LE(item.number("srezer"), item.number("skusy")) << scarce;
    }
    for (int order = 0; order < kOrders; ++order) {
        expectWholeOrder(owner.open(variantOf(order), czakOf(order)), owner);
        expectNoPartTwice(owner);
    }
    expectUniqueIds(owner);
    EXPECT_EQ(faultsOfTablesIn(owner.folder()), "");
    EXPECT_FALSE(
        QDirIterator(owner.folder(), {"*.commit"}, QDir::Files, QDirIterator::Subdirectories).hasNext());
}

}  // namespace
}  // namespace dms
