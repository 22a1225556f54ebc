/*
 * Several processes book into the same two tables at once, and the totals show whether anything
 * was lost. Each booking inserts a row into `moves` and adds one to the `qty` of one of three
 * parts, so the number of moves and the sum of the additions must agree. One test lets all writers
 * finish and checks the totals. The other kills them in the middle of their work while a reader
 * watches.
 */
#include <csignal>
#include <thread>

#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

constexpr int kProcesses = 8;

/// Every row of `moves` is counted in the `qty` of one row of `parts`.
class Processes : public TablesTest {
protected:
    Processes() {
        createParts("A B C");
        TableDefinition moves = partsDefinition();
        moves.structure = moves.structure + Structure::parse("id I AUTOINC");
        // The candidate tag refuses duplicates, so two processes that were given the same
        // automatic id could not both insert.
        moves.tags.push_back({.name = "id", .key = "id", .candidate = true});
        mine.createTable("moves", moves);
    }

    void book(int process, int bookings, bool alwaysInTransaction) {
        DataSession session(engine);
        // All the processes compete for three rows of `parts`, so a writer has to be patient while
        // the others take their turns.
        session.settings().lockWait = std::chrono::minutes(1);
        Cursor& parts = session.open("parts");
        Cursor& moves = session.open("moves");
        for (int i = 0; i < bookings; ++i) {
            std::optional<Transaction> transaction;
            if (alwaysInTransaction || i % 8 == 0)
                transaction.emplace(session);
            // 37 and 1000 have no common factor, so the first 1000 bookings of a process get
            // different codes, and out of order: 27 gives 999 and 28 gives 36. The process number
            // keeps the codes of different writers apart.
            const QString code = QString("%1-%2").arg(i * 37 % 1000).arg(process);
            moves.insert({{"code", code}, {"stock", i}, {"note", code}});
            parts.goTo(1 + i % 3);
            parts.lock();
            parts.update({{"qty", parts.number("qty") + 1}, {"note", code}});
            parts.unlock();
            if (transaction)
                transaction->commit();
            // The writer reads its own row back through the index, so a row lost from the tag is
            // noticed as well as one with a wrong note.
            if (!moves.find({{"code", code}}) || moves.text("note") != code)
                throw Error(kOperationFailed, "lost " + code);
        }
    }

    int counted() {
        int sum = 0;
        // Ten is taken off for each part as the quantity it started with, which leaves the number
        // of bookings.
        mine.cursor("parts").forEach([&](const Row& row) { sum += row.integer("qty") - 10; });
        return sum;
    }
};

TEST_F(Processes, EightAtOnceLoseNoRowAndNoUpdate) {
    constexpr int kBookings = 250;
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process)
        children.push_back(startProcess([&] { book(process, kBookings, false); }));
    for (const pid_t child : children)
        EXPECT_EQ(exitCodeOf(child), 0);

    EXPECT_EQ(mine.cursor("moves").recordCount(), kProcesses * kBookings);
    EXPECT_EQ(counted(), kProcesses * kBookings);
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
}

TEST_F(Processes, AReaderSeesOnlyWholeTransactionsWhileWritersAreKilled) {
    Cursor& moves = mine.cursor("moves");
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> children;
        for (int process = 0; process < 4; ++process)
            children.push_back(startProcess([&] { book(process, 100'000, true); }));
        for (const pid_t child : children) {
            // Waits for five more moves before each kill, so the writers are at work when it
            // comes. Those not yet killed go on writing.
            for (const int start = moves.recordCount(); moves.recordCount() < start + 5;) {
                const int before = moves.recordCount();
                const int sum = counted();
                // Both totals only grow, and each transaction raises them together. The sum, read
                // between two counts of the moves, must therefore lie between them, though the
                // writers never pause.
                EXPECT_LE(before, sum);
                EXPECT_LE(sum, moves.recordCount());
                // With WNOHANG, 0 means that the child is still running; anything else means it
                // has ended before it was killed.
                if (waitpid(child, nullptr, WNOHANG) != 0)
                    FAIL() << "a writer has failed";
                std::this_thread::yield();
            }
            kill(child, SIGKILL);
            // Waits until the killed process is gone; its exit code says nothing here.
            exitCodeOf(child);
        }
        // No writer is left, so the totals must now be equal and not merely close.
        ASSERT_EQ(counted(), moves.recordCount());
    }
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
}

}  // namespace
}  // namespace dms
