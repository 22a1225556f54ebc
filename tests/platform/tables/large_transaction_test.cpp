// Transactions over more rows than are worth a lock each: what other users see of their locks.
#include "platform/tables/store/row_locks.h"
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using namespace std::chrono_literals;
using tables::RowLocks;

/// A user in another process who holds one row until he is told to let go.
class Holder {
public:
    // The constructor returns only after the child has answered that it holds the lock, so a test
    // can count on the row being taken. Orders travel through told_ and replies through answers_.
    Holder(TableEngine& engine, const QString& table, RecordNumber row) {
        EXPECT_EQ(pipe(told_), 0);
        EXPECT_EQ(pipe(answers_), 0);
        child_ = startProcess([&] {
            // The child must drop its own copy of the writing end; with it open, its reads would
            // never see the end of the pipe when the parent closes told_.
            close(told_[1]);
            DataSession session(engine);
            Cursor& cursor = session.open(table);
            cursor.goTo(row);
            cursor.lock();
            answer();
            char byte = 0;
            // One byte is the order to unlock. A read of 0 means that the parent closed the pipe
            // without calling letGo(), and the child then ends with the row still locked.
            if (read(told_[0], &byte, 1) == 1) {
                cursor.unlock();
                answer();
                // Waits for the parent to close the pipe, so that after unlocking the process
                // lives on with its session open until the destructor runs.
                [[maybe_unused]] const auto end = read(told_[0], &byte, 1);
            }
        });
        close(told_[0]);
        awaitAnswer();
    }
    // Closing the pipe is what ends the child's pending read, so it has to come before the wait
    // for the exit code, or both processes would wait for each other.
    ~Holder() {
        close(told_[1]);
        EXPECT_EQ(exitCodeOf(child_), 0);
        close(answers_[0]);
        close(answers_[1]);
    }

    // Returns only after the child has answered that the row is unlocked, so the caller may lock
    // it at once.
    void letGo() {
        EXPECT_EQ(write(told_[1], "u", 1), 1);
        awaitAnswer();
    }

private:
    void answer() { EXPECT_EQ(write(answers_[1], "a", 1), 1); }
    void awaitAnswer() {
        char byte = 0;
        EXPECT_EQ(read(answers_[0], &byte, 1), 1);
    }

    int told_[2];
    int answers_[2];
    pid_t child_;
};

class LargeTransaction : public TablesTest {
protected:
    // Rows go in with n = 1, 2, 3 and so on, so n equals the record number in a fresh table;
    // change() goes to rows by number while changedQuantity() picks them by n. The session ends
    // with the method and gives up its exclusive hold on the table.
    void fill(const QString& name, int rows) {
        DataSession session(engine);
        Cursor& table =
            session.createTable(name, {Structure::parse("n I, qty N(8)"), {{"n", "n"}}}, {.exclusive = true});
        Transaction bulk(session, Transaction::Kind::Bulk);
        for (int n = 1; n <= rows; ++n) {
            const Value values[] = {Decimal(n), Decimal(0)};
            table.insertRow(values);
        }
        bulk.commit();
    }

    /// Adds one to the quantity of every `stride`-th row of both tables, taking turns between them.
    static void change(DataSession& session, int rows, int stride,
                       const std::function<void(int)>& before = {}) {
        // Cursors already open are used again, because a test may call this twice on one session,
        // as after a refusal.
        Cursor& a = session.isOpen("a") ? session.cursor("a") : session.open("a");
        Cursor& b = session.isOpen("b") ? session.cursor("b") : session.open("b");
        // The callback gets the count of pairs already changed: with stride 2, before(0) comes
        // ahead of row 2 in both tables and before(1) ahead of row 4.
        for (int n = stride, i = 0; n <= rows; n += stride, ++i) {
            if (before)
                before(i);
            for (Cursor* table : {&a, &b}) {
                table->goTo(n);
                table->set("qty", table->number("qty") + 1);
            }
        }
    }

    /// The quantity of every `stride`-th row up to `last`, when they are all the same; -1 when they are not.
    int changedQuantity(const QString& table, int stride, int last = std::numeric_limits<int>::max()) {
        // A session of its own sees just what has been committed, which is how the tests tell
        // pending changes from finished ones. When no row matches, the set stays empty and the
        // result is -1 too.
        DataSession session(engine);
        std::set<int> quantities;
        session.open(table).forEach([&](const Row& row) {
            if (row.integer("n") % stride == 0 && row.integer("n") <= last)
                quantities.insert(row.integer("qty"));
        });
        return quantities.size() == 1 ? *quantities.begin() : -1;
    }

    /// Whether a user of another session could lock the row now.
    bool isFree(const QString& table, RecordNumber row) {
        // The lock is taken for real, but by a session that ends with this call, so the probe
        // leaves nothing locked behind it.
        DataSession session(engine);
        Cursor& cursor = session.open(table);
        // lockTable() reports a refusal by an error, so error number 0 means that the table was
        // free. For a single row, a number that goTo() cannot reach counts as not free.
        return row == RowLocks::kWholeTable ? errorNumberOf([&] { cursor.lockTable(); }) == 0
                                            : cursor.goTo(row) && cursor.tryLock();
    }
};

TEST_F(LargeTransaction, WaitsForARowThatAnotherHoldsAndIsRefusedAsForOneRow) {
    constexpr int kRows = 100'000;  // in each table, of which the transaction changes every other one
    // Row 98,000 is even, so a stride of 2 does reach it. By then 49,000 rows of "a" and 48,999 of
    // "b" have been changed, and the refusal comes deep inside a large transaction.
    constexpr RecordNumber kHeld = kRows - 2'000;
    fill("a", kRows);
    fill("b", kRows);
    Holder holder(engine, "b", kHeld);
    mine.settings().lockWait = 100ms;

    QString refusal;
    {
        // A session that locks nothing but this row supplies the message that the large
        // transaction has to repeat word for word.
        DataSession single(engine);
        single.settings().lockWait = 100ms;
        Cursor& b = single.open("b");
        b.goTo(kHeld);
        try {
            b.lock();
        } catch (const Error& error) {
            refusal = error.what();
        }
    }
    ASSERT_THAT(refusal.toStdString(), testing::HasSubstr("jiný uživatel"));

    {
        // This transaction is never committed. It ends with the block, and the checks that follow
        // the block expect its locks and changes to be gone.
        Transaction transaction(mine);
        try {
            change(mine, kRows, 2);
            FAIL() << "the held row was changed";
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), kRecordLocked);
            EXPECT_EQ(QString(error.what()), refusal);
        }
        // What it has changed so far stays its own, and nobody sees it.
        for (const RecordNumber row : {2, kHeld - 2})
            EXPECT_FALSE(isFree("a", row) || isFree("b", row)) << row;
        EXPECT_EQ(changedQuantity("a", 2), 0);
        EXPECT_EQ(changedQuantity("b", 2), 0);
    }
    EXPECT_TRUE(isFree("a", RowLocks::kWholeTable));
    EXPECT_TRUE(isFree("b", 2));
    // The rollback must give up the transaction's own locks and leave the other process its row.
    EXPECT_FALSE(isFree("b", kHeld));

    holder.letGo();
    Transaction transaction(mine);
    // The first attempt was undone, so the quantities start from 0 again and one more pass has to
    // bring them to exactly 1.
    change(mine, kRows, 2);
    transaction.commit();
    for (const char* table : {"a", "b"}) {
        EXPECT_EQ(changedQuantity(table, 2), 1) << table;
        // Stride 1 looks at the odd rows as well; they still hold 0 beside the 1 of the even rows,
        // and mixed quantities give -1.
        EXPECT_EQ(changedQuantity(table, 1), -1) << table;
        EXPECT_TRUE(isFree(table, RowLocks::kWholeTable)) << table;
    }
}

TEST_F(LargeTransaction, LeavesOthersTheirRowsAndTheRightToAppend) {
    // With a stride of 2 the transaction changes 2 * kRowsBeforeTableLock rows in each table,
    // twice the number in the constant.
    constexpr int kRows = 4 * RowLocks::kRowsBeforeTableLock;
    fill("a", kRows);
    fill("b", kRows);
    Cursor& theirA = theirs.open("a");
    // All three rows are odd and the transaction changes even ones, so the two users never want
    // the same row.
    for (const RecordNumber row : {1, 2'001, kRows - 1}) {
        theirA.goTo(row);
        theirA.lock();
    }
    Transaction transaction(mine);
    change(mine, kRows, 2);
    EXPECT_FALSE(isFree("a", 3));  // the table's lock covers rows the transaction has not touched
    EXPECT_FALSE(isFree("b", 3));
    // The new row has n = 1 and the row changed below is 2,001. Both are odd, so
    // changedQuantity("a", 2) passes over them and still finds a single quantity.
    theirA.insert({{"n", 1}});
    theirA.goTo(2'001);
    theirA.set("qty", 5);
    transaction.commit();

    EXPECT_EQ(changedQuantity("a", 2), 1);
    EXPECT_TRUE(isFree("b", RowLocks::kWholeTable));
    // Row kRows + 1 is the one appended during the transaction; it must be as free as the others
    // after the commit.
    for (const RecordNumber row : {3, kRows, kRows + 1})
        EXPECT_TRUE(isFree("a", row)) << row;
    // These locks were there before the transaction and must outlast its commit.
    for (const RecordNumber row : {1, 2'001, kRows - 1})
        EXPECT_FALSE(isFree("a", row)) << row;
}

TEST_F(LargeTransaction, AKillWhileItTakesTheTableLeavesEveryRowFreeAndTheTablesWhole) {
    constexpr int kChanged = RowLocks::kRowsBeforeTableLock + 100;  // of the first rows, one run in the file
    fill("a", 2 * kChanged);
    fill("b", 2 * kChanged);
    // A bystander's rows split the lock that the transaction takes of the table.
    Cursor& theirA = theirs.open("a");
    // The rows lie behind the first kChanged ones, so they never stand in the way of the changes
    // themselves. The helper runs again after each round, since the round ends by dropping these
    // locks.
    const auto holdTheirRows = [&] {
        for (const RecordNumber row : {kChanged + 1, kChanged + 301, 2 * kChanged}) {
            theirA.goTo(row);
            theirA.lock();
        }
    };
    holdTheirRows();
    files.countLocks();
    int kills = 0;
    // The loop goes on as long as every run so far was killed. If points 1 to 12 kill and 13 does
    // not, kills stays at 12, point becomes 14, and 14 == 13 ends it.
    for (int point = 1; point == kills + 1; ++point) {
        SCOPED_TRACE(point);
        // Runs that commit add up over the rounds, so each round is measured against the quantity
        // it found and not against 0.
        const int before = changedQuantity("a", 1, kChanged);
        ASSERT_GE(before, 0);
        const int exitCode = exitCodeOf(startProcess([&] {
            DataSession session(engine);
            Transaction transaction(session);
            change(session, kChanged, 1, [&](int i) {
                // The exit is armed when kRowsBeforeTableLock - 1 rows of each table are changed,
                // just before the pair that reaches the constant, so earlier steps use up no
                // points.
                if (i == int(RowLocks::kRowsBeforeTableLock) - 1)
                    files.exitAt(point);
            });
            transaction.commit();
        }));
        ASSERT_THAT(exitCode, testing::AnyOf(0, FaultyFileSystem::kExitCode));
        kills += exitCode != 0;

        const int after = changedQuantity("a", 1, kChanged);
        // A kill may come before or after the moment that decides the commit, so either quantity
        // is right for it. A run that exits with 0 must have added one. A mix of both would give
        // -1 and fail.
        EXPECT_TRUE(after == before + 1 || (after == before && exitCode != 0)) << before << " " << after;
        EXPECT_EQ(changedQuantity("b", 1, kChanged), after);
        EXPECT_TRUE(isFree("b", RowLocks::kWholeTable));
        // Locking the whole table succeeds only if the dead process has left no lock on any row.
        // The bystander's own rows are no hindrance to him.
        EXPECT_NO_THROW(theirA.lockTable());
        theirA.unlockAll();
        holdTheirRows();
        // The neighbouring rows show that the bystander's lock covers exactly the row he asked for
        // after the round.
        EXPECT_FALSE(isFree("a", kChanged + 301));
        EXPECT_TRUE(isFree("a", kChanged + 300));
    }
    // Guards against a run in which the exits hardly ever fire and the loop ends early without
    // having tested much.
    EXPECT_GT(kills, 10);
}

}  // namespace
}  // namespace dms
