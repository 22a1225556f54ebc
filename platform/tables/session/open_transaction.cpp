/*
 * Carries a session's nested transaction. Changed rows wait in the transactionRows() of their
 * stores until the outermost commit hands them all to one commitRows() call. Inner levels mark a
 * place in a shared undo list and keep copies of the cursors' buffers, so that each can be rolled
 * back alone. Tables that a bulk transaction rewrites in place have no such undo: rolling back an
 * inner level that wrote to them dooms the whole transaction.
 */
#include "platform/tables/session/open_transaction.h"

#include "platform/tables/commit/work_note.h"
#include "platform/tables/session/session_state.h"
#include "platform/tables/store/commit_rows.h"

namespace dms::tables {

OpenTransaction::OpenTransaction(DataSession::State& session, Transaction::Kind kind,
                                 const QString& operation)
    : session_(session), kind_(kind), operation_(operation) {
    if (kind == Transaction::Kind::Bulk)
        note_ = std::make_shared<WorkNote>(session.engine.files(),
                                           WriterLabel{operation, session.engine.workstation()});
}

// In a bulk transaction a shared table is still changed row by row.
bool OpenTransaction::rewrites(TableStore& store) const {
    return kind_ == Transaction::Kind::Bulk && !store.files().isShared();
}

void OpenTransaction::enlist(const std::shared_ptr<TableStore>& store) {
    // A table that comes again keeps its first count of direct writes, from which directWrites()
    // measures. The map's shared pointer is what keeps the table open.
    if (!stores_.try_emplace(store, store->directWrites()).second)
        return;
    store->files().writer.operation = operation_;
    if (rewrites(*store))
        store->files().note = note_;
}

// The store must have been enlisted, since commit and rollback go through stores_. The outermost
// level needs no undo entry, because its rollback drops the pending rows altogether.
void OpenTransaction::record(TableStore& store, RecordNumber number, PendingRows::Pending row) {
    std::optional<PendingRows::Pending> before = store.transactionRows().put(number, std::move(row));
    if (!isOutermost())
        undo_.push_back({&store, number, std::move(before)});
    store.noteChange();
}

void OpenTransaction::forgetBuffer(quint64 cursor) {
    for (Level& level : levels_)
        level.buffers.erase(cursor);
}

// Counts from the moment each table was enlisted: one that came with 500 writes and now has 530
// adds 30. A level that ends with a different sum than it began with has written in place.
quint64 OpenTransaction::directWrites() const {
    quint64 writes = 0;
    for (const auto& [store, before] : stores_)
        writes += rewrites(*store) ? store->directWrites() - before : 0;
    return writes;
}

void OpenTransaction::beginLevel() {
    Level level{undo_.size(), directWrites()};
    // Empty buffers are not kept; restoreBuffers() takes a missing one to have been empty.
    for (const Cursor::State* cursor : session_.cursorStates())
        if (cursor->joinsTransactions() && !cursor->buffer.isEmpty())
            level.buffers[cursor->serial] = {cursor->buffering, cursor->buffer};
    levels_.push_back(std::move(level));
}

void OpenTransaction::commitLevel() {
    if (isOutermost()) {
        // When this throws, the level has not been popped and can still be rolled back.
        writeEverything();
        finish();
    }
    levels_.pop_back();
    // Once only the outermost level is left, nothing needs single undo steps. With two or more
    // left, the entries stay, as an outer level may yet undo what this one did.
    if (levels_.size() <= 1)
        undo_.clear();
}

void OpenTransaction::writeEverything() {
    if (doomed_)
        throw Error(kOperationFailed, "Část hromadného zápisu byla odvolána, proto nelze uložit nic.");
    std::vector<TableWrite> writes;
    for (const auto& [store, before] : stores_) {
        TableWrite write{store.get()};
        for (const auto& [rank, row] : store->transactionRows().rows())
            write.rows.push_back({numberOf(rank), row.change.image});
        // A rewritten table has to be committed even without pending rows, since its changes are
        // already in the files.
        if (store->isRewriting() || !write.rows.empty())
            writes.push_back(std::move(write));
    }
    if (writes.empty())
        return;
    commitRows(writes, Durability::OnDisk, session_.settings.lockWait);
    for (const TableWrite& write : writes) {
        // Cleared only after the commit has succeeded, so a failed one leaves the rows pending.
        write.store->transactionRows() = {};
        for (Cursor::State* cursor : session_.cursorsOn(*write.store))
            cursor->followWrittenRows();
    }
}

// The level is popped last because the steps before it read its marks and its buffers, and
// isOutermost() counts it.
void OpenTransaction::rollBackLevel() noexcept {
    undoRows();
    restoreBuffers(levels_.back());
    if (isOutermost())
        finish();
    levels_.pop_back();
}

void OpenTransaction::undoRows() {
    if (isOutermost()) {
        for (const auto& [store, before] : stores_) {
            store->transactionRows() = {};
            store->noteChange();
            if (store->isRewriting())
                store->abandon();
        }
        return;
    }
    // What was written in place can only be undone as a whole.
    doomed_ = doomed_ || directWrites() != levels_.back().directWrites;
    // Goes from the newest to the oldest, so a row changed twice ends as it was before the first
    // change. With 5 entries and a mark of 3, two are undone. A row that had nothing pending
    // before is taken out again.
    for (; undo_.size() > levels_.back().undoSize; undo_.pop_back()) {
        Undo& undo = undo_.back();
        if (undo.before)
            undo.store->transactionRows().put(undo.number, std::move(*undo.before));
        else
            undo.store->transactionRows().take(undo.number);
        undo.store->noteChange();
    }
}

void OpenTransaction::restoreBuffers(Level& level) {
    for (Cursor::State* cursor : session_.cursorStates()) {
        if (!cursor->joinsTransactions())
            continue;
        if (const auto kept = level.buffers.find(cursor->serial); kept != level.buffers.end())
            cursor->restore(kept->second.first, std::move(kept->second.second));
        else if (!cursor->buffer.isEmpty() || stores_.contains(cursor->store))
            cursor->restore(cursor->buffering, {});
    }
}

// Has to follow the writing or the undoing, because it lets the locks go. Errors are caught inside
// the loop so that one table does not keep the rest from being released.
void OpenTransaction::finish() {
    for (const auto& [store, before] : stores_) {
        store->locks().endTransaction();
        store->files().writer.operation.clear();
        store->files().note.reset();
        try {
            // Puts back the backups of a table whose cursors are closed by now.
            if (rewrites(*store))
                store->read([] {});
        } catch (const Error& error) {
            qWarning("%s", error.what());  // the table stays marked, and its next user recovers it
        }
    }
}

}  // namespace dms::tables
