#include "platform/tables/commit/recovery.h"

#include "platform/os/paths.h"
#include "platform/tables/commit/backups.h"
#include "platform/tables/commit/journal.h"
#include "platform/tables/commit/work_note.h"
#include "platform/tables/format/bytes.h"
#include "platform/tables/store/byte_lock.h"

namespace dms::tables {
namespace {

/// Null when it is not there. One that merely cannot be reached just now throws: whether it is there decides.
std::unique_ptr<File> openMarker(const TableFiles& files, const Journal& journal) {
    if (!journal.marker.endsWith(".commit"))
        return nullptr;
    try {
        return files.system()->open(joinPath(folderOf(files.path()), journal.marker), {.write = true});
    } catch (const Error& error) {
        if (error.number() != kFileNotFound)
            throw;
        return nullptr;
    }
}

/// Notes in the marker that this table needs it no longer. The last table to do so removes it.
void releaseMarker(const TableFiles& files, const Journal& journal, std::unique_ptr<File> marker) {
    marker->write(journal.position, "1");
    const bool last = readBytes(*marker, 0, marker->size()).count('1') == journal.tables;
    const QString path = marker->path();
    marker.reset();
    if (last)
        files.system()->remove(path);
}

/// Of an older writer's journal, decided by the marker's removal: whether the commit was undecided, and so
/// undone.
bool undoIfUndecided(TableFiles& files, const Journal& journal) {
    std::unique_ptr<File> marker = openMarker(files, journal);
    if (!marker && !journal.marker.isEmpty())
        return false;
    if (journal.fromBackups) {
        files.setMark(Mark::Rewriting);
        files.table().disk().sync();
    } else {
        journal.undo(files);
    }
    if (marker)
        releaseMarker(files, journal, std::move(marker));
    return true;
}

/// Where the journal's marker lies or lay. None for a commit over one table.
QString markerOf(const TableFiles& files, const Journal& journal) {
    return journal.marker.isEmpty()
               ? QString()
               : files.system()->resolve(joinPath(folderOf(files.path()), journal.marker));
}

/// Whether the table ends in this commit's journal, one that finishes. Not so for a table that is gone or
/// has been recovered since, or that carries another commit's journal by now.
bool hasJournalOf(FileSystem& system, const QString& path, const QString& marker) {
    std::optional<TableFiles> files;
    try {
        // Even one that somebody holds exclusively: his own commit may have been left so.
        files.emplace(system, path, FileMode{.peek = true});
    } catch (const Error& error) {
        if (error.number() == kFileNotFound)
            return false;
        // One that is out of reach must not pass for one whose journal is gone.
        throw Error(
            error.number(),
            QString("Nedokončený zápis nelze dokončit ani vrátit, dokud nelze číst tabulku %1.").arg(path),
            path);
    }
    const std::optional<Journal> journal = Journal::read(*files);
    return journal && journal->finishes && markerOf(*files, *journal) == marker;
}

/// Whether a commit whose journals finish took effect: so it did once all of them were whole. Since they are
/// cut off one by one afterwards, whoever first finds them all whole makes the marker, on the disk, before
/// he changes anything; a commit over one table needs none. Gives the marker that this table has to release.
bool tookEffect(TableFiles& files, const Journal& journal, std::unique_ptr<File>& marker) {
    if (journal.tables <= 1)
        return true;
    if ((marker = openMarker(files, journal)))
        return true;
    FileSystem& system = *files.system();
    const QString path = markerOf(files, journal);
    bool whole = true;
    for (const QString& relative : journal.tablePaths) {
        const QString peer = system.resolve(joinPath(folderOf(files.path()), relative));
        if (peer != files.path() && !hasJournalOf(system, peer, path)) {
            whole = false;
            break;
        }
    }
    if (!whole) {
        // A recovery that found them whole may have cut one off since; then it has made the marker first.
        marker = openMarker(files, journal);
        return bool(marker);
    }
    marker = system.open(path, {.write = true, .creation = FileMode::Creation::IfMissing});
    system.syncFolder(folderOf(path));
    return true;
}

/// How the table was left: as before the commit, or after it. The table is marked.
Outcome recoverTable(TableFiles& files, const std::optional<Journal>& journal) {
    File& table = files.table().disk();
    Outcome outcome = Outcome::Unclear;
    std::unique_ptr<File> marker;
    bool keep = false;  // a rewrite that took effect, whatever its mark says
    if (journal && journal->finishes) {
        if (tookEffect(files, *journal, marker)) {
            if (!journal->fromBackups)
                journal->finish(files);
            // Before the journal goes, or a kill in between would leave the marker for good.
            if (marker)
                releaseMarker(files, *journal, std::move(marker));
            keep = true;
            outcome = Outcome::Finished;
        } else {
            // Nothing of it was applied, or all of it and on the disk: a journal is cut off only then. A
            // rewrite is marked as committing only once the commit has taken effect.
            keep = journal->fromBackups && files.stamp().mark() == Mark::Committing;
            const bool applied = journal->fromBackups ? keep : journal->isApplied(files);
            outcome = applied ? Outcome::Finished : Outcome::Undone;
        }
    } else if (journal) {
        // A commit that is decided, or whose marker was never made, has applied all or nothing.
        const bool undone =
            undoIfUndecided(files, *journal) || (!journal->fromBackups && !journal->isApplied(files));
        outcome = undone ? Outcome::Undone : Outcome::Finished;
    }
    if (!keep && files.stamp().mark() == Mark::Rewriting) {
        restoreBackups(files);
        outcome = Outcome::Undone;
    }

    // Any file may happen to have a mark's value in that byte. Only a table is ours to cut.
    TableHeader::read(table);
    const qint64 end = endOfRows(files.stamp().bytes.data());
    // What lies behind the rows without being a whole journal is one that was being written: nothing of
    // its commit had been applied.
    if (!journal && table.size() > end)
        outcome = Outcome::Undone;
    removeBackups(files);
    table.resize(std::min(table.size(), end));
    files.setMark(Mark::None);
    return outcome;
}

void requireWritable(const TableFiles& files) {
    if (!files.isWritable())
        throw Error(
            kAccessDenied,
            QString("Tabulka %1 má nedokončený zápis a bez práva zápisu ji nelze opravit.").arg(files.path()),
            files.path());
}

/// Another table of the same commit, held for its recovery.
struct Peer {
    std::unique_ptr<TableFiles> files;
    ByteLock lock;
    std::optional<Journal> journal;
};

enum class Free { Now, Busy, Elsewhere };

/// Elsewhere: it takes no part any longer, such as when somebody has recovered it since.
Free claimPeer(FileSystem& system, const QString& path, const QString& marker, Peer& peer) {
    try {
        peer.files = std::make_unique<TableFiles>(system, path, FileMode{});
    } catch (const Error& error) {
        // Open exclusively, so it was recovered on opening; or gone.
        return error.number() == kAccessDenied || error.number() == kFileNotFound ? Free::Elsewhere
                                                                                  : Free::Busy;
    }
    peer.lock = ByteLock::attempt(peer.files->table(), kCommitLockByte);
    if (!peer.lock)
        return Free::Busy;
    if (peer.files->stamp().mark() == Mark::None)
        return Free::Elsewhere;
    peer.journal = Journal::read(*peer.files);
    // Marked by another commit, which its own recovery tells of.
    return peer.journal && markerOf(*peer.files, *peer.journal) != marker ? Free::Elsewhere : Free::Now;
}

/// Nothing when the table was not marked, when the commit is one whose note tells of it, or when `whole`
/// finds another table of the commit busy and so leaves all of them. Without `alone`, a note may name every
/// rewrite in place that left no journal.
std::optional<RecoveredCommit> recoverCommit(TableFiles& files, bool alone, bool whole,
                                             bool* busy = nullptr) {
    const Mark mark = files.stamp().mark();
    if (mark == Mark::None)
        return std::nullopt;
    requireWritable(files);
    const std::optional<Journal> journal = Journal::read(files);
    RecoveredCommit commit{.tables = {files.path()}};
    QStringList peers;
    if (journal) {
        commit.writer = journal->writer;
        commit.started = journal->written;
        for (const QString& relative : journal->tablePaths) {
            const QString path = files.system()->resolve(joinPath(folderOf(files.path()), relative));
            if (path == files.path())
                continue;
            commit.tables << path;
            peers << path;
            Peer peer;
            if (whole && claimPeer(*files.system(), path, markerOf(files, *journal), peer) == Free::Busy) {
                if (busy)
                    *busy = true;
                return std::nullopt;
            }
        }
    }
    commit.outcome = recoverTable(files, journal);
    // The others one by one, holding nothing else, since their users may be waiting for this table.
    for (const QString& path : peers) {
        Peer peer;
        if (claimPeer(*files.system(), path, markerOf(files, *journal), peer) != Free::Now)
            continue;
        try {
            requireWritable(*peer.files);
            recoverTable(*peer.files, peer.journal);
        } catch (const Error& error) {
            qWarning("%s", error.what());  // left to whoever next opens it
        }
    }
    if (journal ? journal->fromBackups : !alone && mark == Mark::Rewriting)
        return std::nullopt;  // its note tells of it
    return commit;
}

struct Found {
    QStringList notes;
    QStringList tables;
};

bool isMarked(FileSystem& system, const QString& path) {
    try {
        char byte = 0;
        const auto file = system.open(path);
        return file->read(kMarkOffset, {&byte, 1}) == 1 &&
               (Mark(byte) == Mark::Committing || Mark(byte) == Mark::Rewriting);
    } catch (const Error&) {
        return true;  // recovery says what stands in the way
    }
}

void collect(FileSystem& system, const QString& folder, Found& found) {
    for (const QString& name : system.folders(folder))
        collect(system, joinPath(folder, name), found);
    for (const QString& name : system.files(folder)) {
        const QString path = joinPath(folder, name);
        const QString extension = extensionOf(name).toLower();
        if (extension == WorkNote::kExtension)
            found.notes << path;
        else if ((extension == "dbf" || extension == "dbc") && isMarked(system, path))
            found.tables << path;
    }
}

/// Under the note's lock: its tables, whose writer is gone. Unless they are all whole by now, the note stays
/// for the next try.
void recoverNote(FileSystem& system, const QString& path, FolderRecovery& outcome) {
    std::unique_ptr<File> note;
    try {
        note = system.open(path, {.write = true});
    } catch (const Error& error) {
        if (error.number() != kFileNotFound)
            outcome.failed.push_back(error);
        return;
    }
    if (!note->tryLock(0, 1, LockKind::Write)) {
        outcome.busy << path;
        return;
    }
    if (!system.isFile(path))
        return;  // its owner has finished, and removed it as we opened it
    const WorkNote::Content content = WorkNote::read(system, *note);
    RecoveredCommit commit{content.writer, content.started, content.tables,
                           content.decided ? Outcome::Finished : Outcome::Undone};
    bool whole = true;
    for (const QString& table : content.tables) {
        if (!system.isFile(table))
            continue;
        std::optional<TableFiles> files;
        try {
            files.emplace(system, table, FileMode{});
        } catch (const Error& error) {
            // Somebody has it open exclusively, and so has recovered it on opening.
            if (error.number() != kAccessDenied) {
                outcome.failed.push_back(error);
                whole = false;
            }
            continue;
        }
        try {
            const ByteLock lock = ByteLock::attempt(files->table(), kCommitLockByte);
            if (!lock) {
                whole = false;
                continue;
            }
            if (files->stamp().mark() == Mark::None)
                continue;
            requireWritable(*files);
            const std::optional<Journal> journal = Journal::read(*files);
            // A table that had taken its share when the writer died says the work had taken effect.
            if (recoverTable(*files, journal) == Outcome::Finished)
                commit.outcome = Outcome::Finished;
        } catch (const Error& error) {
            outcome.failed.push_back(error);
            whole = false;
        }
    }
    if (!whole) {
        outcome.busy << path;
        return;
    }
    if (!content.tables.isEmpty())
        outcome.recovered.push_back(commit);
    system.remove(path);
}

/// With `journalled`, only a table whose journal names the commit's tables, so that the commit is recovered
/// and told of as a whole before its tables that have no whole journal come up on their own.
void recoverMarkedTable(FileSystem& system, const QString& path, bool journalled, FolderRecovery& outcome) {
    if (!isMarked(system, path))
        return;  // recovered with a commit or a note that came before it
    std::optional<TableFiles> files;
    try {
        files.emplace(system, path, FileMode{});
    } catch (const Error& error) {
        // Open exclusively by a living process, which recovered it on opening and is rewriting it now.
        if (error.number() == kAccessDenied)
            outcome.busy << path;
        else if (error.number() != kFileNotFound)
            outcome.failed.push_back(error);
        return;
    }
    try {
        const ByteLock lock = ByteLock::attempt(files->table(), kCommitLockByte);
        if (journalled && (!lock || !Journal::read(*files)))
            return;
        bool busy = !lock;
        if (lock)
            if (std::optional<RecoveredCommit> commit = recoverCommit(*files, true, true, &busy))
                outcome.recovered.push_back(*commit);
        if (busy)
            outcome.busy << path;
    } catch (const Error& error) {
        outcome.failed.push_back(error);
    }
}

}  // namespace

void recover(TableFiles& files) {
    const std::optional<RecoveredCommit> commit = recoverCommit(files, false, false);
    if (commit && files.onRecovered)
        files.onRecovered(*commit);
}

void recoverAlone(TableFiles& files) {
    if (files.stamp().mark() == Mark::None)
        return;
    requireWritable(files);
    recoverTable(files, Journal::read(files));
}

FolderRecovery recoverFolder(FileSystem& system, const QString& folder) {
    Found found;
    collect(system, system.resolve(folder), found);
    return recoverAgain(system, found.notes + found.tables);
}

FolderRecovery recoverAgain(FileSystem& system, const QStringList& busy) {
    FolderRecovery outcome;
    // A note's tables first, since they are put back together.
    for (const QString& path : busy)
        if (extensionOf(path).toLower() == WorkNote::kExtension)
            recoverNote(system, path, outcome);
    for (const bool journalled : {true, false})
        for (const QString& path : busy)
            if (extensionOf(path).toLower() != WorkNote::kExtension)
                recoverMarkedTable(system, path, journalled, outcome);
    outcome.busy.removeDuplicates();
    return outcome;
}

}  // namespace dms::tables
