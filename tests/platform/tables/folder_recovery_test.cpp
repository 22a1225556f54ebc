// Recovery of a whole data folder, before anybody opens its tables.
#include <csignal>

#include "platform/tables/store/byte_lock.h"
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using testing::UnorderedElementsAre;

constexpr char kOperation[] = "Přecenění skladu";

// Builds two tables, one in a subfolder, and learns the expected results by running both kinds of
// commit undisturbed. With the codes of `parts` before those of `moves`, `before` is "A B C / A B
// C", `after` is "Z B C H / A B C D E F G" for Rows and "Z B C H / D E F G" for Bulk. The tests
// then kill writers and compare content() with these.
class FolderRecovery : public TablesTest {
protected:
    FolderRecovery() {
        files.makeFolder("sub");
        engine.setWorkstation("stanice 7");
        for (const char* path : {"parts", "sub\\moves"}) {
            Cursor& table = mine.createTable(path, partsDefinition());
            insertCodes(table, "A B C");
            mine.close(table.alias());
        }
        // Saved only after both tables are closed. reset() returns to this state, so it must be
        // complete before the first commit runs.
        for (const QString& path : allFiles())
            originals[path] = files.readAll(path);
        before = content();
        for (const Transaction::Kind kind : {Transaction::Kind::Rows, Transaction::Kind::Bulk}) {
            reset();
            work(kind);
            after[kind] = content();
        }
        reset();
    }

    QStringList allFiles() const {
        QStringList paths = files.files(".");
        for (const QString& name : files.files("sub"))
            paths << "sub/" + name;
        return paths;
    }

    // Also removes whatever a killed writer has left beside the tables, since allFiles() lists
    // what is there now.
    void reset() { putBack(files, allFiles(), originals); }

    /// Changes a row of each table and adds to both; a bulk transaction empties `moves` first.
    void work(Transaction::Kind kind, const std::function<void()>& halfway = {}) {
        // The session is the writer's own, so a child process that runs this needs nothing open
        // beforehand. A bulk transaction works on tables opened exclusively.
        DataSession session(engine);
        Cursor& parts = session.open("parts", {.exclusive = kind == Transaction::Kind::Bulk});
        Cursor& moves = session.open("sub\\moves", {.exclusive = kind == Transaction::Kind::Bulk});
        Transaction transaction(session, kind, kOperation);
        if (kind == Transaction::Kind::Bulk)
            moves.clear();
        parts.update({{"code", "Z"}});
        insertCodes(moves, "D E F G");
        // At this point both tables have been changed in the transaction, but commit() has not
        // been called, so a writer that dies here must leave no effect.
        if (halfway)
            halfway();
        insertCodes(parts, "H");
        transaction.commit();
    }

    /// Which tables carry a mark, read from their bytes past any lock.
    QStringList marked() const {
        // Byte 16 of the header is the mark, and 0 means none. Plain QFile is used because opening
        // a table through a session would recover it and so clear the very mark in question.
        QStringList found;
        for (const QString& path : allFiles()) {
            QFile file(folder / path);
            if (path.endsWith(".dbf") && file.open(QIODevice::ReadOnly) && quint8(file.read(17).at(16)) != 0)
                found << path;
        }
        return found;
    }

    /// Kills a writer of both tables once the commit has taken effect, with the journals of both whole, and
    /// before it has been applied to both.
    void killWhileApplying() {
        // The right moment has no known number, so the kill moves on one point at a time, from
        // fresh files, until the files show it. The exit code is of no interest.
        for (int point = 1; point < 100; ++point) {
            reset();
            exitCodeOf(startProcess([&] {
                files.exitAt(point);
                work(Transaction::Kind::Rows);
            }));
            // Both tables are marked and `moves` has grown by more than 200 bytes, which is its
            // journal, but its row count (four bytes from 4) is still the old one: the commit has
            // not been applied to it.
            const QByteArray moves = files.readAll("sub/moves.dbf");
            if (marked().size() == 2 && moves.size() > originals["sub/moves.dbf"].size() + 200 &&
                moves.mid(4, 4) == originals["sub/moves.dbf"].mid(4, 4))
                return;
        }
        // FAIL() leaves only this function and not the test, which is why the callers check
        // marked() again.
        FAIL() << "the commit was never caught halfway";
    }

    // Opening the tables recovers them, so marked() must be asked before this is called.
    QString content() {
        DataSession session(engine);
        return codes(session.open("parts")) + " / " + codes(session.open("sub\\moves"));
    }

    QMap<QString, QByteArray> originals;
    QString before;
    std::map<Transaction::Kind, QString> after;
};

TEST_F(FolderRecovery, FinishesOrUndoesEveryKilledCommitInAllItsTablesAndTellsOfItOnce) {
    for (const Transaction::Kind kind : {Transaction::Kind::Rows, Transaction::Kind::Bulk}) {
        int told = 0;
        // Each round kills the writer two points later. The loop ends after the round in which the
        // writer finishes (exit code 0), and that round is checked like the others.
        for (int point = 1, exitCode = -1; exitCode != 0; point += 2) {
            SCOPED_TRACE(testing::Message() << int(kind) << " at " << point);
            reset();
            exitCode = exitCodeOf(startProcess([&] {
                files.exitAt(point, point % 4 == 1);
                work(kind);
            }));
            // A child that threw exits with 1 and one ended by a signal gives -1; both would mean
            // something other than the planned kill.
            ASSERT_THAT(exitCode, testing::AnyOf(0, FaultyFileSystem::kExitCode));

            const tables::FolderRecovery outcome = engine.recoverFolder(folder.path());
            EXPECT_THAT(outcome.busy, IsEmpty());
            EXPECT_TRUE(outcome.failed.empty());
            // Must come before content(), which would recover what recoverFolder() had left.
            ASSERT_THAT(marked(), IsEmpty());
            EXPECT_THAT(allFiles(), testing::IsSubsetOf(originals.keys()));
            const QString found = content();
            // The old state is allowed only if the writer was killed. After exit code 0 it would
            // mean a lost commit, and a mixture of the two states is never allowed.
            ASSERT_TRUE(found == after[kind] || (found == before && exitCode != 0)) << found.toStdString();

            // The commit covers two tables but is one commit, so it may be reported once at most.
            ASSERT_LE(outcome.recovered.size(), 1U);
            for (const RecoveredCommit& commit : outcome.recovered) {
                if (commit.writer.operation.isEmpty()) {
                    // Killed before it could say who it was, or as it cut off its last journal.
                    EXPECT_EQ(commit.tables.size(), 1);
                    EXPECT_NE(commit.outcome, tables::Outcome::Finished);
                    if (commit.outcome == tables::Outcome::Undone)
                        EXPECT_EQ(found, before);
                    continue;
                }
                EXPECT_EQ(commit.outcome,
                          found == before ? tables::Outcome::Undone : tables::Outcome::Finished);
                // Counts the commits that could be checked by name. Without the check after the
                // loop, the test would also pass if no kill had ever left such a commit.
                ++told;
                EXPECT_EQ(commit.writer.operation, kOperation);
                EXPECT_EQ(commit.writer.workstation, "stanice 7");
                EXPECT_TRUE(commit.started.isValid());
                // A bulk transaction names a table as it first changes it.
                const QStringList both{files.resolve("sub/moves.dbf"), files.resolve("parts.dbf")};
                // A bulk writer empties `moves` before it updates `parts`, so its commit names
                // `moves` alone or `moves` first, never `parts` alone.
                if (kind == Transaction::Kind::Rows)
                    EXPECT_THAT(commit.tables, UnorderedElementsAre(both[0], both[1]));
                else
                    EXPECT_THAT(commit.tables,
                                testing::AnyOf(ElementsAre(both[0]), ElementsAre(both[0], both[1])));
            }
            // A second pass over the folder must find nothing more to do or to tell.
            const tables::FolderRecovery again = engine.recoverFolder(folder.path());
            EXPECT_TRUE(again.recovered.empty() && again.busy.empty());
        }
        EXPECT_GT(told, 3);
    }
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
}

TEST_F(FolderRecovery, LeavesABulkWriterWhileHeLivesAndRecoversHisWorkOnceHeDies) {
    // Through `ready` the writer says that it is halfway. Nobody writes to `never`, so reading
    // from it holds the writer there with its transaction open.
    int ready[2];
    int never[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(never), 0);
    const pid_t writer = startProcess([&] {
        work(Transaction::Kind::Bulk, [&] {
            char byte = 1;
            (void)!write(ready[1], &byte, 1);
            (void)!read(never[0], &byte, 1);
        });
    });
    // With its own copy of this end closed, the parent reads an end of file if the writer dies
    // early, instead of waiting forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    const tables::FolderRecovery held = engine.recoverFolder(folder.path());
    EXPECT_TRUE(held.recovered.empty());
    EXPECT_FALSE(held.busy.isEmpty());
    // The marks of a living writer must survive the attempt.
    EXPECT_EQ(marked().size(), 2);

    // SIGKILL gives the writer no chance to roll back. Waiting for it makes sure that it is gone,
    // and its locks with it, before the next attempt.
    kill(writer, SIGKILL);
    exitCodeOf(writer);
    const tables::FolderRecovery freed = engine.recoverAgain(held.busy);
    EXPECT_THAT(freed.busy, IsEmpty());
    ASSERT_EQ(freed.recovered.size(), 1U);
    EXPECT_EQ(freed.recovered.front().writer.operation, kOperation);
    EXPECT_THAT(marked(), IsEmpty());
    // The writer died before commit(), so its work is undone.
    EXPECT_EQ(content(), before);
    // ready[1] is already closed.
    for (const int end : {ready[0], never[0], never[1]})
        close(end);
}

TEST_F(FolderRecovery, RecoversACommitOnlyWhenNobodyHoldsAnyOfItsTables) {
    killWhileApplying();
    ASSERT_EQ(marked().size(), 2);

    // As a reader does while it recovers the table.
    const auto moves = files.open("sub/moves.dbf", {.write = true});
    ASSERT_TRUE(moves->tryLock(tables::kCommitLockByte, 1, LockKind::Write));
    const tables::FolderRecovery held = engine.recoverFolder(folder.path());
    EXPECT_TRUE(held.recovered.empty());
    // Only `moves` is locked, yet both tables are reported busy and keep their marks: recovering
    // `parts` alone would split the commit.
    EXPECT_EQ(held.busy.size(), 2);
    EXPECT_EQ(marked().size(), 2);

    moves->unlock(tables::kCommitLockByte, 1);
    const tables::FolderRecovery freed = engine.recoverAgain(held.busy);
    EXPECT_THAT(freed.busy, IsEmpty());
    ASSERT_EQ(freed.recovered.size(), 1U);
    EXPECT_EQ(freed.recovered.front().tables.size(), 2);
    // The journals were whole when the writer died, so the commit counts as made and is finished,
    // not undone.
    EXPECT_EQ(freed.recovered.front().outcome, tables::Outcome::Finished);
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_EQ(content(), after[Transaction::Kind::Rows]);
}

TEST_F(FolderRecovery, AReaderOfOneTableRecoversTheWholeCommitAndTellsOfItOnce) {
    std::vector<RecoveredCommit> told;
    // The children of killWhileApplying() have their own copy of `told`, so only a recovery in
    // this process is counted.
    engine.onRecovered([&](const RecoveredCommit& commit) { told.push_back(commit); });
    killWhileApplying();
    ASSERT_EQ(marked().size(), 2);

    DataSession reader(engine);
    EXPECT_EQ(codes(reader.open("sub\\moves")), "A B C D E F G");
    // Checked before content() opens `parts`: opening `moves` alone must have recovered both
    // tables.
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_EQ(content(), after[Transaction::Kind::Rows]);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().writer.operation, kOperation);
    EXPECT_EQ(told.front().tables.size(), 2);
    EXPECT_EQ(told.front().outcome, tables::Outcome::Finished);
    // What the reader has already recovered and told of must not turn up again.
    EXPECT_TRUE(engine.recoverFolder(folder.path()).recovered.empty());
}

}  // namespace
}  // namespace dms
