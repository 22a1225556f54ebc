// A failed write, a full disk and a kill, at every write point of every kind of commit.
#include <QScopeGuard>

#include "platform/tables/commit/journal.h"
#include "tests/platform/tables/fixture.h"

namespace dms {
namespace {

using Fault = FaultyFileSystem::Fault;

// One kind of commit to interrupt. `exclusive` says how both tables are opened for it, and `work`
// must make a change that contentOf() can see.
struct Scenario {
    const char* name;
    bool exclusive;
    std::function<void(Cursor& parts, Cursor& moves)> work;
};

// Found by GoogleTest, which then shows a scenario by its name and not as raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Changes one row and adds thirty, so keys are both replaced and added. Both arguments may be the
// same cursor, as in OneTable.
void book(Cursor& parts, Cursor& moves) {
    parts.update({{"code", "moved"}, {"note", "changed"}});
    for (int i = 0; i < 30; ++i)
        moves.insert({{"code", QString("%1-new").arg(i * 7)}, {"note", "new"}});
}

// Any cursor of the session will do, as it only leads to the session. If `work` throws, commit()
// is not reached.
void inTransaction(Cursor& any, Transaction::Kind kind, const std::function<void()>& work) {
    Transaction transaction(any.session(), kind);
    work();
    transaction.commit();
}

const Scenario kScenarios[] = {
    {"PlainWrite", false,
     [](Cursor& parts, Cursor&) {
         // No explicit transaction: a single insert must be just as whole, with its row, keys and
         // memo.
         parts.insert({{"code", "new"}, {"note", "new"}});
     }},
    {"OneTable", false,
     [](Cursor& parts, Cursor&) {
         inTransaction(parts, Transaction::Kind::Rows, [&] { book(parts, parts); });
     }},
    {"TwoTables", false,
     [](Cursor& parts, Cursor& moves) {
         inTransaction(parts, Transaction::Kind::Rows, [&] { book(parts, moves); });
     }},
    {"Bulk", true,
     [](Cursor& parts, Cursor& moves) {
         inTransaction(parts, Transaction::Kind::Bulk, [&] {
             // Emptying `moves` first means that an undo must bring back all its rows.
             moves.clear();
             book(parts, moves);
         });
     }},
    {"Pack", true, [](Cursor& parts, Cursor&) { parts.pack(); }},
    {"Restructure", true,
     [](Cursor&, Cursor& moves) {
         // A field descriptor in a dbf has room for ten characters of a name. This one has
         // eighteen, so the database that `moves` belongs to is concerned as well.
         moves.restructure({Structure::parse("code C(9), one_more_long_name D"), {{"code", "UPPER(code)"}}});
     }},
};

/// Everything that a user can see of a table.
QString contentOf(Cursor& table) {
    QString content = QString::number(table.recordCount());
    // Reads the rows once by each tag and once more without one, so with three tags each row
    // appears up to four times. A tag that lost a key or has them in the wrong order changes the
    // text even if the rows are right.
    std::vector<Tag> orders = table.definition().tags;
    orders.emplace_back();
    for (const Tag& tag : orders) {
        table.setOrder({tag.name});
        table.forEach([&](const Row& row) {
            for (const auto& [name, value] : row.record())
                content += name + value.debugText();
        });
    }
    return content;
}

// Runs each test once for each scenario. `originals` and `before` describe the untouched files,
// `after` the result of the undisturbed commit; after an interruption, content() must equal one of
// the two texts. `moves` belongs to a database and `parts` does not, so both sorts of table are
// covered.
class Interruption : public TablesTest, public testing::WithParamInterface<Scenario> {
protected:
    Interruption() {
        files.makeFolder("sub");
        DataSession session(engine);
        session.createDatabase("sub\\firm");
        for (Cursor* table : {&session.createTable("parts", partsDefinition()),
                              &session.createTableIn("sub\\firm", "moves", partsDefinition())}) {
            for (int i = 0; i < 50; ++i)
                table->insert({{"code", QString("%1-old").arg(i * 13)}, {"stock", i}, {"note", "old"}});
            // Removes the last row inserted. Pack needs a removed row: without one it would change
            // nothing, and SetUp() would fail because `before` and `after` are equal.
            table->remove();
        }
        for (const QString& path : allFiles())
            originals[path] = files.readAll(path);
        before = content(session);
    }

    // Runs the commit without a fault to learn its result. If the two states were equal, the tests
    // could not tell an undone commit from a finished one. A fatal assertion needs a function that
    // returns void, so this cannot stand in the constructor.
    void SetUp() override {
        DataSession session(engine);
        work(session, [] {});
        after = content(session);
        ASSERT_NE(before, after);
    }

    QStringList allFiles() const {
        QStringList paths = files.files(".");
        for (const QString& name : files.files("sub"))
            paths << "sub/" + name;
        return paths;
    }

    void reset() {
        // Clears away journals and markers of the previous round, which are not in `originals` and
        // would otherwise be taken up by the next one.
        for (const QString& path : allFiles())
            files.remove(path);
        for (const QString& path : originals.keys())
            files.open(path, {.write = true, .creation = FileMode::Creation::Always})
                ->write(0, originals[path]);
    }

    void work(DataSession& session, const std::function<void()>& arm) {
        Cursor& parts = session.open("parts", {.exclusive = GetParam().exclusive});
        Cursor& moves = session.open("sub\\moves", {.exclusive = GetParam().exclusive});
        // Armed only after both tables are open, so point 1 is the first write of the work itself
        // and not one made while opening.
        arm();
        GetParam().work(parts, moves);
    }

    /// Which table is met first must make no difference.
    static QString content(DataSession& session, bool partsFirst = true) {
        const auto of = [&](const char* alias, const char* path) {
            // Uses the cursor that the session already has, so that after a failure the same
            // session is asked what it now sees.
            return contentOf(session.isOpen(alias) ? session.cursor(alias) : session.open(path));
        };
        // The table opened first is the one that starts a recovery. Whichever it is, the result
        // puts `parts` first, so it can be compared with `before` and `after`.
        const QString parts = partsFirst ? of("parts", "parts") : QString();
        const QString moves = of("moves", "sub\\moves");
        return (partsFirst ? parts : of("parts", "parts")) + moves;
    }

    /// Nothing of the commit is left but its result, and an undone one has left no trace at all.
    void expectPlainFiles(bool undone) {
        engine.recoverFolder(folder.path());  // as each process does that opens the folder
        // No journal, marker or temporary file may remain beside the tables.
        EXPECT_THAT(allFiles(), testing::IsSubsetOf(originals.keys()));
        if (!undone)
            return;
        for (const QString& path : originals.keys()) {
            QByteArray now = files.readAll(path);
            // The counter fills the four bytes from 17, right after the mark at 16. It is set back
            // in the copy, so that all other bytes, the mark included, are compared as they are.
            if (path.endsWith(".dbf") || path.endsWith(".dbc"))
                now.replace(17, 4, originals[path].mid(17, 4));  // the commit counter only ever rises
            EXPECT_TRUE(now == originals[path]) << path.toStdString();
        }
    }

    QMap<QString, QByteArray> originals;
    QString before;
    QString after;
};

TEST_P(Interruption, AFailedWriteLeavesTheStateThatWasReported) {
    // While the disk stays full, rollbacks warn that they could not tidy up.
    const auto quiet = qScopeGuard(
        [loud = qInstallMessageHandler([](auto, auto&, auto&) {})] { qInstallMessageHandler(loud); });
    for (const Fault fault : {Fault::FailOnce, Fault::FailFromThenOn}) {
        // Point 1 always runs, since nothing has been struck yet. After that the loop goes on
        // while the last fault was reached, and so ends after the first round in which the commit
        // met none.
        for (int point = 1; point == 1 || files.struck(); ++point) {
            SCOPED_TRACE(point);
            reset();
            DataSession session(engine);
            const int error =
                errorNumberOf([&] { work(session, [&] { files.failAt(point, fault, point % 2); }); });
            // The disk works again before anything is checked, so the checks and a recovery are
            // not hit by the fault themselves.
            files.heal();
            ASSERT_THAT(error, testing::AnyOf(0, kWriteFailed));
            // What the user was told decides: after an error the old state must be there, without
            // one the new state. The same session is asked, so its cached pages must be right too.
            ASSERT_TRUE(content(session, point % 2) == (error ? before : after));
            // The database must still be readable; an error here fails the test.
            session.tablesOf("sub\\firm");
            // Both tables are closed before their files are compared byte by byte.
            session.close("parts");
            session.close("moves");
            expectPlainFiles(error);
        }
    }
    EXPECT_EQ(faultsOfTablesIn(folder.path()), "");
}

TEST_P(Interruption, AKillLeavesTheStateBeforeOrAfter) {
    int kills = 0;
    // Goes on while every earlier point has killed the writer. If points 1 to 9 kill and 10
    // finishes, `kills` stays at 9, and 11 is no longer 9 + 1.
    for (int point = 1; point == kills + 1; ++point) {
        SCOPED_TRACE(point);
        reset();
        DataSession bystander(engine);
        // Only for shared scenarios, as an open table would keep out a writer who wants it
        // exclusively.
        if (!GetParam().exclusive && point % 2)
            content(bystander);  // he has the tables open and their pages cached

        const int exitCode = exitCodeOf(startProcess([&] {
            DataSession session(engine);
            work(session, [&] { files.exitAt(point, true); });
        }));
        ASSERT_THAT(exitCode, testing::AnyOf(0, FaultyFileSystem::kExitCode));
        kills += exitCode != 0;

        // The first two to recover are killed too, at steps that vary with the point.
        for (const int step : {1 + point % 5, 1 + point % 17}) {
            // Points 1, 4, 5, 8, 9 and so on get these two extra recoveries. At point 8 they are
            // to be killed at steps 4 and 9. The exit code is ignored, because a recovery with
            // fewer writes than that simply finishes.
            if (point % 4 < 2)
                exitCodeOf(startProcess([&] {
                    DataSession session(engine);
                    files.exitAt(step, true);
                    content(session, point % 3);
                }));
        }

        // At every third point `moves` is read first. Where the bystander already has the tables
        // open, he must notice the change behind his cached pages.
        const QString found = content(bystander, point % 3);
        ASSERT_TRUE(found == after || (found == before && exitCode != 0));
        bystander.tablesOf("sub\\firm");
        expectPlainFiles(found == before);
    }
    // Guards against a fault that is never armed, with which the test would pass after a single
    // round.
    EXPECT_GT(kills, 5);
}

INSTANTIATE_TEST_SUITE_P(, Interruption, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

/// Lets another user in just before it opens a marker.
class OvertakenFileSystem : public FileSystem {
public:
    using FileSystem::FileSystem;

    std::unique_ptr<File> open(const QString& path, FileMode mode) override {
        // Runs before each opening of a marker, so the other user may have finished the recovery
        // and removed the file by the time it is looked for.
        if (path.endsWith(".commit"))
            overtake();
        return FileSystem::open(path, mode);
    }

    // Must be set before a marker is opened, since calling an empty std::function throws.
    std::function<void()> overtake;
};

// Starts from `parts` with the one row "A" and an empty `moves`. A child is killed in the middle
// of a commit over both, and the tests then disturb the recovery itself.
class Recovery : public TablesTest {
protected:
    Recovery() {
        createParts("A");
        mine.close("parts");
        DataSession(engine).createTable("moves", partsDefinition());
        for (const QString& path : files.files("."))
            originals[path] = files.readAll(path);
    }

    void reset() { putBack(files, files.files("."), originals); }

    // False means that the work ended before that write was reached, or failed in another way.
    // Loops use this to find out when they have tried every write.
    bool diesAt(int write, const std::function<void()>& work) {
        return FaultyFileSystem::kExitCode == exitCodeOf(startProcess([&] {
                   files.exitAt(write);
                   work();
               }));
    }

    // Reads the mark from the bytes of the file, without opening the table, which would recover
    // it.
    bool isMarked(const QString& path) { return files.readAll(path).mid(16, 1) != QByteArray(1, 0); }

    /// Kills the writer of a commit over both tables at the first write after which the files are `caught`.
    bool dieWhere(const std::function<bool()>& caught) {
        // Stops with the files exactly as the killed writer left them; the caller goes on from
        // there. reset() at the start of each try removes the remains of the last.
        for (int write = 1; write < 100; ++write) {
            reset();
            diesAt(write, [&] {
                // Opened in the child's copy of `mine`. The session of the parent has no table
                // open and nothing cached.
                Cursor& parts = mine.open("parts");
                Cursor& moves = mine.open("moves");
                inTransaction(parts, Transaction::Kind::Rows, [&] { book(parts, moves); });
            });
            if (caught())
                return true;
        }
        ADD_FAILURE() << "the commit was never caught so";
        return false;
    }

    /// Kills the writer once the commit has taken effect, its journals whole, before it has changed `moves`.
    void dieHalfwayThroughACommit() {
        // The row counts tell that `moves` is unchanged: its count is still 0 and would be 30 once
        // the commit was applied.
        dieWhere([&] {
            const QByteArray moves = files.readAll("moves.dbf");
            // Each ends in its journal.
            return isMarked("parts.dbf") && isMarked("moves.dbf") &&
                   files.readAll("parts.dbf").size() > originals["parts.dbf"].size() + 100 &&
                   moves.size() > originals["moves.dbf"].size() + 200 &&
                   moves.mid(4, 4) == originals["moves.dbf"].mid(4, 4);
        });
    }

    void expectFinished() {
        // Opening `parts` is enough to start the recovery if one is still due. The list of files
        // shows afterwards that no marker is left.
        EXPECT_EQ(codes(DataSession(engine).open("parts")), "moved");
        EXPECT_EQ(DataSession(engine).open("moves").recordCount(), 30);
        EXPECT_THAT(files.files("."), testing::UnorderedElementsAreArray(originals.keys()));
    }

    QMap<QString, QByteArray> originals;
};

TEST_F(Recovery, ARecoveryKilledAnywhereOrOvertakenFinishesTheCommit) {
    OvertakenFileSystem overtaken(folder.path());
    // Goes through the plain `engine`, not through `user`, so the markers that it opens do not
    // call overtake() again.
    overtaken.overtake = [&] { DataSession(engine).open("moves"); };
    TableEngine user(overtaken);
    bool died = true;
    // The recovery in the child is killed one write later each time, until it gets through. That
    // last round is checked as well. HasFailure() ends the loop at the first failed round.
    for (int write = 1; died && !HasFailure(); ++write) {
        SCOPED_TRACE(write);
        dieHalfwayThroughACommit();
        died = diesAt(write, [&] { mine.open("parts"); });
        DataSession(user).open("parts");
        expectFinished();
    }
}

TEST_F(Recovery, AMarkerOutOfReachDoesNotPassForOneThatIsGone) {
    // A recovery that found the commit to have taken effect, killed as soon as it has said so.
    QStringList markers;
    // Looks for a write after which a killed recovery leaves its marker behind.
    for (int write = 1; markers.isEmpty() && write < 20; ++write) {
        dieHalfwayThroughACommit();
        diesAt(write, [&] { mine.open("parts"); });
        markers = files.files(".", "*.commit");
    }
    ASSERT_EQ(markers.size(), 1);
    const QString marker = folder / markers.front();
    files.rename(marker, "away");
    ASSERT_TRUE(QFile::link(marker, marker));  // a loop, which fails every look at it
    // The engine cannot tell whether the marker exists, so opening must fail rather than decide
    // the commit either way.
    EXPECT_NE(errorNumberOf([&] { mine.open("moves"); }), 0);

    // With the marker back in its place the commit can still be finished, so the failed attempt
    // must have kept all that is needed for it.
    files.rename("away", marker);
    expectFinished();
}

TEST_F(Recovery, ACommitLeftByTheFormerKindOfJournalIsUndoneWhileItsMarkerExists) {
    // Such a journal could not finish its commit, whose writer made the marker first and removed it to
    // decide. Killed once `moves` has taken its share and `parts` not yet.
    const auto withoutMark = [](QByteArray bytes, qint64 size) { return bytes.left(size).remove(16, 5); };
    ASSERT_TRUE(dieWhere([&] {
        // withoutMark() cuts off the journal behind the old size and drops bytes 16 to 20, the
        // mark and the commit counter. What is left of `parts` must be unchanged, while the row
        // count of `moves` is already new.
        const qint64 size = originals["parts.dbf"].size();
        return isMarked("parts.dbf") && files.readAll("parts.dbf").size() > size + 100 &&
               files.readAll("moves.dbf").mid(4, 4) != originals["moves.dbf"].mid(4, 4) &&
               withoutMark(files.readAll("parts.dbf"), size) == withoutMark(originals["parts.dbf"], size);
    }));
    QString marker;
    for (const char* path : {"moves.dbf", "parts.dbf"}) {
        tables::TableFiles table(files, path, {});
        std::optional<tables::Journal> journal = tables::Journal::read(table);
        ASSERT_TRUE(journal);
        // The journal is the last thing in the file, so its start follows from its length. That
        // must be computed before the journal is changed, because its encoding may then have
        // another length.
        const qint64 start = table.table().disk().size() - journal->encode().size();
        // Without the contents from after the commit, the journal can only undo.
        journal->finishes = false;
        for (tables::Journal::Before& part : journal->parts)
            part.after.clear();
        // Cuts the old journal off first, so that no rest of it stays behind a shorter one.
        table.table().disk().resize(start);
        table.table().disk().write(start, journal->encode());
        marker = journal->marker;  // beside the tables
    }
    // Its existence alone says that the commit was not decided, so it can be empty.
    files.writeAll(marker, {});

    // `moves` had already taken the thirty rows, so they must be taken out again along with the
    // commit.
    EXPECT_EQ(codes(DataSession(engine).open("parts")), "A");
    EXPECT_EQ(DataSession(engine).open("moves").recordCount(), 0);
    EXPECT_THAT(files.files("."), testing::UnorderedElementsAreArray(originals.keys()));
}

}  // namespace
}  // namespace dms
