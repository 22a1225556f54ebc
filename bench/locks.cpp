// Transactions over scattered rows, and a reader beside a writer who commits without a pause.
//
// scattered_txn_10x: one transaction that changes every 7th row, for 300,000 rows over 30,000.
// scattered_vs_locked: the one of 300,000 rows over the same after lockTable().
// reader_wait_vs_commit: the 99th percentile of a reader's wait for a row while another process commits to
// that table back to back, over the median time of one such commit.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <thread>

#include "bench/measure.h"
#include "platform/tables/transaction.h"
#include "platform/values/error.h"

namespace dms {
namespace {

constexpr int kItems = 10;
constexpr int kStride = 7;
constexpr int kSmall = 30'000;
constexpr int kLarge = 300'000;
constexpr int kRounds = 5;
constexpr int kCommits = 400;
constexpr RecordNumber kSoughtRow = 1'000;

/// Movements of ten items, one after another's, as a warehouse books them.
void createMovements(DataSession& session, int rows) {
    const Structure structure = Structure::parse("item C(10), day D, qty N(10,2), cost N(12,2)");
    Cursor& moves = session.createTable("moves", {structure, {{"item", "item"}, {"day", "DTOS(day)"}}},
                                        {.exclusive = true});
    Transaction transaction(session, Transaction::Kind::Bulk);
    for (int row = 0; row < rows; ++row) {
        const Value values[] = {QString("ITEM%1").arg(row % kItems), QDate(2020, 1, 1).addDays(row / 500),
                                Decimal(row % 7 + 1), Decimal::scaled(100 + row % 997, 2)};
        moves.insertRow(values);
    }
    transaction.commit();
    session.close("moves");
}

double secondsToChange(DataSession& session, int rows, bool lockTable) {
    Cursor& moves = session.isOpen("moves") ? session.cursor("moves") : session.open("moves");
    return secondsOf([&] {
        Transaction transaction(session);
        if (lockTable)
            moves.lockTable();
        for (int n = 1; n <= rows; ++n) {
            moves.goTo(RecordNumber(n) * kStride);
            moves.set("cost", moves.number("cost") + 1);
        }
        transaction.commit();
    });
}

void compareTransactions(const QString& folder) {
    FileSystem files(folder);
    TableEngine engine(files);
    DataSession session(engine);
    createMovements(session, kLarge * kStride);
    std::vector<double> tenfold;
    std::vector<double> unlocked;
    for (int round = 0; round < kRounds; ++round) {
        const double small = secondsToChange(session, kSmall, false);
        const double large = secondsToChange(session, kLarge, false);
        const double locked = secondsToChange(session, kLarge, true);
        tenfold.push_back(large / small);
        unlocked.push_back(large / locked);
    }
    std::printf("scattered_txn_10x %.2f\nscattered_vs_locked %.2f\n", median(tenfold), median(unlocked));
    std::fflush(stdout);
}

/// The writer's side: commits back to back and prints the median time of one commit.
void commitBackToBack(const QString& folder) {
    FileSystem files(folder);
    TableEngine engine(files);
    DataSession session(engine);
    session.settings().lockWait = std::chrono::minutes(1);
    Cursor& moves = session.open("moves");
    std::vector<double> times;
    for (int commit = 0; commit < kCommits; ++commit) {
        times.push_back(secondsOf([&] {
            Transaction transaction(session);
            moves.goTo(kSoughtRow);
            moves.set("qty", moves.number("qty") + 1);
            moves.insert({{"item", "ITEM3"}, {"day", QDate(2024, 1, 1)}, {"qty", 1}});
            transaction.commit();
        }));
    }
    std::printf("%.9f\n", median(times));
}

void measureReaderWait(const QString& program, const QString& folder) {
    FileSystem files(folder);
    TableEngine engine(files);
    DataSession session(engine);
    createMovements(session, 100'000);
    Cursor& moves = session.open("moves");

    QProcess writer;
    writer.start(program, {"write", folder});
    if (!writer.waitForStarted())
        throw Error(kOperationFailed, "the writer did not start");
    std::vector<double> waits;
    Decimal seen;
    // A user's reads come at no particular moment: uneven pauses spread them over the writer's cycle.
    for (int read = 0; writer.state() == QProcess::Running; ++read) {
        waits.push_back(secondsOf([&] {
            moves.goTo(kSoughtRow);
            seen = moves.number("qty");
        }));
        std::this_thread::sleep_for(std::chrono::microseconds(100 + read * 7919 % 1500));
        writer.waitForFinished(0);
    }
    writer.waitForFinished();
    bool ok = false;
    const double commit = writer.readAllStandardOutput().trimmed().toDouble(&ok);
    if (!ok || writer.exitCode() != 0 || seen == 0)
        throw Error(kOperationFailed, "the writer failed");
    std::ranges::sort(waits);
    const double worst = waits[waits.size() * 99 / 100];
    std::printf("reader_wait_p99_ms %.2f\ncommit_median_ms %.2f\nreader_wait_vs_commit %.2f\n", 1000 * worst,
                1000 * commit, worst / commit);
}

}  // namespace
}  // namespace dms

int main(int count, char** arguments) {
    const QCoreApplication application(count, arguments);
    try {
        if (count > 2)
            dms::commitBackToBack(arguments[2]);
        else {
            if (count == 1) {
                const QTemporaryDir folder;
                dms::compareTransactions(folder.path());
            }
            const QTemporaryDir folder;
            dms::measureReaderWait(arguments[0], folder.path());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
