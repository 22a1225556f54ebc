// Listing, removing and copying the files of a table.
#include "platform/tables/commit/recovery.h"
#include "platform/tables/data_session.h"
#include "platform/tables/store/byte_lock.h"

namespace dms {

using namespace tables;

namespace {

QStringList possibleFiles(const QString& path) {
    const QString table = tablePath(path);
    return {table, partPath(table, kMemoPart), oldMemoPath(table), partPath(table, kIndexPart)};
}

/// Keeps everybody else from a table that is about to go. Nothing when there is none.
std::optional<TableFiles> claimIfThere(FileSystem& files, const QString& path) {
    if (!files.isFile(tablePath(path)))
        return std::nullopt;
    TableFiles table(files, tablePath(path), {.exclusive = true});
    recover(table);
    return table;
}

}  // namespace

QStringList tableFiles(FileSystem& files, const QString& path) {
    QStringList existing;
    for (const QString& file : possibleFiles(path))
        if (files.isFile(file))
            existing << files.resolve(file);
    return existing;
}

void removeTable(FileSystem& files, const QString& path) {
    const std::optional<TableFiles> claim = claimIfThere(files, path);
    for (const QString& file : tableFiles(files, path))
        files.remove(file);
}

void copyTable(FileSystem& files, const QString& from, const QString& to) {
    TableFiles source(files, tablePath(from), {});
    if (source.path() == files.resolve(tablePath(to)))
        return;
    // No commit may run while the files are copied one by one, nor be left unfinished in them.
    const ByteLock still = ByteLock::await(source.table(), kCommitLockByte,
                                           source.isWritable() ? LockKind::Write : LockKind::Read);
    recover(source);

    const std::optional<TableFiles> claim = claimIfThere(files, to);
    const QStringList sources = possibleFiles(from);
    const QStringList targets = possibleFiles(to);
    for (qsizetype i = sources.size() - 1; i >= 0; --i) {
        if (files.isFile(sources[i]))
            files.copy(sources[i], targets[i]);
        else
            files.remove(targets[i]);
    }
}

}  // namespace dms
