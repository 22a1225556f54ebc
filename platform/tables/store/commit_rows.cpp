#include "platform/tables/store/commit_rows.h"

#include "platform/tables/store/waiting.h"

namespace dms::tables {
namespace {

struct CommitLocks {
    std::vector<TableStore::WriteLock> writing;
    std::vector<ByteLock> appending;
};

bool needsAppendLock(const TableWrite& table) {
    return table.store->files().isShared() && !table.store->locks().holdsTable() &&
           std::ranges::any_of(table.rows, [](const RowWrite& row) { return row.number <= 0; });
}

/// Gives the table that somebody else has locked as a whole, if any. Nothing is held while we wait for him,
/// since he may need the same locks to finish.
const TableStore* tryLocks(const std::vector<TableWrite*>& tables, CommitLocks& held) {
    CommitLocks locks;
    for (const TableWrite* table : tables) {
        locks.writing.push_back(table->store->lockForWriting());
        if (!needsAppendLock(*table))
            continue;
        locks.appending.push_back(ByteLock::attempt(table->store->files().table(), kHeaderLockByte));
        if (!locks.appending.back())
            return table->store;
    }
    held = std::move(locks);
    return nullptr;
}

CommitShare stage(TableWrite& table) {
    TableStore& store = *table.store;
    if (store.isSpoilt())
        throw Error(kWriteFailed, QString("Zápis do tabulky %1 se nezdařil.").arg(store.path()),
                    store.path());
    store.stage(table.rows);
    store.finishStaging();
    return {&store.files(), store.isRewriting()};
}

}  // namespace

void commitRows(std::span<TableWrite> tables, Durability durability, std::chrono::milliseconds lockWait) {
    // Everybody locks in the order of the paths, so no two wait for each other.
    std::vector<TableWrite*> ordered;
    for (TableWrite& table : tables)
        ordered.push_back(&table);
    std::ranges::sort(ordered, {}, [](const TableWrite* table) { return table->store->path(); });

    CommitLocks locks;
    try {
        const TableStore* locked = nullptr;
        if (!keepTrying(lockWait, [&] { return !(locked = tryLocks(ordered, locks)); }))
            throw tableLocked(locked->path());
        std::vector<CommitShare> shares;
        for (TableWrite* table : ordered)
            shares.push_back(stage(*table));
        commitFiles(shares, durability);
    } catch (...) {
        for (TableWrite& table : tables)
            table.store->abandon();
        throw;
    }
    for (TableWrite& table : tables) {
        table.store->noteWritten(table.rows);
        table.store->noteCommitted();
    }
}

}  // namespace dms::tables
