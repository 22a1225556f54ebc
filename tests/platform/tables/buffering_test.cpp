/*
 * Checks what two sessions see of each other's work on one table while changes are buffered,
 * locked or held in a transaction. Changes go in through `parts`, and `other`, a cursor of the
 * second session, shows what has really reached the table and which rows can still be locked. The
 * tests depend on where both cursors stand, since locks and edits apply to the current row. The
 * transaction tests rely on scope: a `Transaction` destroyed without `commit` is rolled back.
 */
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

class Buffers : public TablesTest {
protected:
    // Members are initialised in the order of their declaration, so the table exists before the
    // other session opens it.
    Cursor& parts = createParts();
    Cursor& other = theirs.open("parts");
};

TEST_F(Buffers, ATableBufferHoldsChangesUntilCommit) {
    parts.setBuffering(Buffering::OptimisticTable);
    parts.setOrder({"code"});
    parts.update({{"code", "Z"}, {"note", "moved"}});
    EXPECT_THAT(parts.rowState().changedFields, ElementsAre(0, 3));
    EXPECT_EQ(parts.oldValue("code"), Value("B"));
    insertCodes(parts, "BB");
    // A buffered new row has only a provisional number, because its place in the table is not
    // known before the commit.
    const RecordNumber provisional = parts.recordNumber();

    EXPECT_EQ(codes(parts), "A BB C D Z");
    EXPECT_EQ(codes(other), "B D A C");
    EXPECT_THAT(parts.changedRows(), ElementsAre(1, provisional));
    EXPECT_EQ(errorNumberOf([&] { parts.setBuffering(Buffering::None); }), kPendingChanges);

    insertCodes(other, "E");
    parts.commit(Rows::All);
    // The other session's E has taken record 5 in the meantime, so BB becomes 6. The provisional
    // number must still lead to the row afterwards, for callers that kept it.
    EXPECT_EQ(parts.recordNumber(), 6);
    EXPECT_EQ(codes(other), "Z D A C E BB");
    parts.first();
    EXPECT_TRUE(parts.goTo(provisional));
    EXPECT_EQ(parts.text("code"), "BB");

    parts.remove();
    insertCodes(parts, "F");
    parts.revert(Rows::All);
    // The revert brings BB back and drops F, the row on which the cursor stood, so it has no row
    // to stand on.
    EXPECT_TRUE(parts.atEnd());
    EXPECT_EQ(codes(parts), "A BB C D E Z");
}

TEST_F(Buffers, ARowBufferIsCommittedWhenItsRowIsLeft) {
    parts.setBuffering(Buffering::OptimisticRow);
    parts.set("code", "X");
    other.lock();
    // Leaving the row commits it, and that meets the other cursor's lock. The move must then fail
    // as a whole: the cursor stays and X stays in the buffer, ready for the next try.
    EXPECT_EQ(errorNumberOf([&] { parts.next(); }), kRecordLocked);
    EXPECT_EQ(parts.text("code"), "X");
    other.unlock();
    parts.next();
    EXPECT_EQ(codes(other), "X D A C");
}

TEST_F(Buffers, AConflictRefusesAllRowsUnlessForced) {
    parts.setBuffering(Buffering::OptimisticTable);
    parts.set("code", "X");
    parts.next();
    parts.set("code", "Y");
    other.goTo(2);
    other.set("qty", 3);

    // Only row 2 conflicts, but row 1 must not be written either.
    EXPECT_EQ(errorNumberOf([&] { parts.commit(Rows::All); }), kUpdateConflict);
    EXPECT_EQ(codes(other), "B D A C");
    parts.commit(Rows::All, OnConflict::Overwrite);
    EXPECT_EQ(codes(other), "X Y A C");
    // Overwriting writes just the fields changed here, so the other session's 3 in `qty` survives
    // beside the forced Y.
    EXPECT_EQ(parts.number("qty"), 3);
}

TEST_F(Buffers, APessimisticBufferHoldsItsRows) {
    parts.setBuffering(Buffering::PessimisticTable);
    other.set("qty", 3);
    // The first change locks the row and reads it afresh, which is why `qty` is 3 below and not
    // the value from before the other session wrote.
    parts.set("code", "X");
    // `unlockAll` must not release the lock that the pending change depends on; the commit does.
    parts.unlockAll();
    EXPECT_EQ(parts.number("qty"), 3);
    EXPECT_EQ(errorNumberOf([&] { other.set("qty", 4); }), kRecordLocked);
    parts.commit();
    EXPECT_TRUE(other.tryLock());
    EXPECT_EQ(errorNumberOf([&] { parts.set("code", "Y"); }), kRecordLocked);
    // A change refused for want of a lock must leave nothing behind in the buffer.
    EXPECT_FALSE(parts.rowState().changed());
}

// Locks belong to a cursor and not to its session: `alias` is opened in the same session as
// `parts` and is kept out just like `other`.
TEST_F(Buffers, LocksHoldAgainstEveryOtherCursor) {
    Cursor& alias = mine.open("parts", {.alias = "alias"});
    parts.goTo(2);
    parts.lock();
    parts.lockTable();
    for (Cursor* rival : {&other, &alias}) {
        EXPECT_FALSE(rival->tryLock());
        EXPECT_EQ(errorNumberOf([&] { rival->insert(); }), kTableLocked);
    }
    parts.set("qty", 1);
    parts.unlockAll();
    other.lockTable();
    EXPECT_EQ(errorNumberOf([&] { parts.lockTable(); }), kTableLocked);
    // Closing a cursor gives up its locks, here the lock on the table.
    theirs.close("parts");
    EXPECT_TRUE(parts.tryLock());
}

using Transactions = Buffers;

TEST_F(Transactions, ShowTheirChangesOnlyToTheirSessionUntilCommit) {
    Cursor& alias = mine.open("parts", {.alias = "alias", .order = "code"});
    Cursor& counter = mine.createTable("counter", partsDefinition(), {.outsideTransactions = true});
    // The first round is rolled back and the second committed. Had the rollback left anything, the
    // second round would show E twice.
    for (const bool commit : {false, true}) {
        Transaction transaction(mine);
        parts.first();
        parts.update({{"code", "X"}, {"note", "memo"}});
        insertCodes(parts, "E");
        insertCodes(counter, "1");
        EXPECT_EQ(codes(alias), "A C D E X");
        EXPECT_EQ(codes(other), "B D A C");
        EXPECT_FALSE(other.tryLock());
        if (commit)
            transaction.commit();
    }
    EXPECT_EQ(parts.recordNumber(), 5);
    EXPECT_EQ(codes(other), "X D A C E");
    // The table opened outside transactions keeps the row from the rolled-back round as well,
    // hence two.
    EXPECT_EQ(codes(counter), "1 1");
    EXPECT_TRUE(other.tryLock());
    EXPECT_EQ(other.text("note"), "memo");
}

TEST_F(Transactions, AnInnerRollbackUndoesOnlyItsOwnPart) {
    Transaction outer(mine);
    parts.set("code", "X");
    {
        Transaction inner(mine);
        parts.set("code", "Y");
        insertCodes(parts, "E");
    }
    // The cursor stood on E, which the inner rollback took away.
    EXPECT_TRUE(parts.atEnd());
    Transaction inner(mine);
    insertCodes(parts, "F");
    inner.commit();
    // The table is closed with the outer transaction still open. The changes belong to the
    // transaction, so they must outlive the cursor and reach the file at the outer commit; the
    // inner commit alone shows nothing to others.
    mine.close("parts");
    EXPECT_EQ(codes(other), "B D A C");
    outer.commit();
    EXPECT_EQ(codes(other), "X D A C F");
    EXPECT_TRUE(other.tryLock());
}

TEST_F(Transactions, ARollbackPutsTheBufferAndItsLocksBack) {
    parts.setBuffering(Buffering::PessimisticTable);
    parts.set("code", "X");
    {
        Transaction transaction(mine);
        // This writes X into the transaction and empties the buffer. The rollback must make X a
        // pending change again, with its lock on row 1, and drop Y together with the lock on row
        // 2.
        parts.commit();
        parts.next();
        parts.set("code", "Y");
    }
    EXPECT_EQ(codes(parts), "X D A C");
    EXPECT_THAT(parts.changedRows(), ElementsAre(1));
    EXPECT_FALSE(other.tryLock());
    other.next();
    EXPECT_TRUE(other.tryLock());
}

TEST_F(Transactions, BufferedChangesFollowARowThatTheCommitNumbers) {
    parts.setBuffering(Buffering::OptimisticTable);
    Transaction transaction(mine);
    parts.insert({{"code", "E"}, {"note", "memo"}});
    parts.commit();
    parts.set("code", "F");
    transaction.commit();
    // The commit of the buffer left the row with a provisional number, under which F was then
    // buffered. When the transaction gives the row number 5, the pending change must move along,
    // or the last commit would miss it.
    EXPECT_THAT(parts.changedRows(), ElementsAre(5));
    parts.commit();
    EXPECT_EQ(codes(other), "B D A C F");
}

TEST_F(Transactions, LocksLastUntilTheEndAndThoseFromBeforeBeyondIt) {
    parts.goTo(2);
    parts.lock();
    Transaction transaction(mine);
    parts.lockTable();
    parts.first();
    parts.set("qty", 1);
    EXPECT_FALSE(other.tryLock());
    transaction.commit();
    // Row 1 is free, so the table lock and the lock from the change have ended with the
    // transaction. Row 2 was locked before it began and stays locked.
    EXPECT_TRUE(other.tryLock());
    other.next();
    EXPECT_FALSE(other.tryLock());
    other.next();
    EXPECT_TRUE(other.tryLock());
}

}  // namespace
}  // namespace dms
