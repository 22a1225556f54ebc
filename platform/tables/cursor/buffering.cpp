// The changes that wait in a cursor's buffer.
#include "platform/tables/session/session_state.h"

namespace dms {

using namespace tables;

bool Cursor::State::isPessimistic() const {
    return buffering == Buffering::PessimisticRow || buffering == Buffering::PessimisticTable;
}

bool Cursor::State::buffersOneRow() const {
    return buffering == Buffering::PessimisticRow || buffering == Buffering::OptimisticRow;
}

// Stores one row's whole pending change and replaces whatever was buffered for it. change() merges
// with the earlier change before it calls this.
void Cursor::State::putInBuffer(RecordNumber number, RowChange change) {
    // Nothing appended, no deletion mark changed and no field set leaves nothing to write, so the
    // row goes out of the buffer along with its lock.
    if (!change.appended && !change.deletionChanged && change.fields.empty())
        return dropFromBuffer(number);
    // The keys are computed before the next line moves the change away, as its image would be
    // empty afterwards.
    RowKeys keys = store->keysOf(number, change.image);
    buffer.put(number, {std::move(change), std::move(keys)});
    // contentRevision() adds this count to the store's revision; without the step, revision()
    // would keep its old answer although the cursor sees other values.
    ++bufferRevision;
}

void Cursor::State::dropFromBuffer(RecordNumber number) {
    buffer.take(number);
    ++bufferRevision;
    // Only the kBuffered reason is given up here. A lock that the caller asked for is taken under
    // kAsked and has its own release in unlock().
    store->locks().release(number, locker(), RowLocks::kBuffered);
}

// The answer is a copy of the numbers, so callers may drop or renumber buffered rows while they
// loop over it.
std::vector<RecordNumber> Cursor::State::bufferedRows(Rows rows) const {
    std::vector<RecordNumber> numbers;
    if (rows == Rows::All)
        for (const auto& [rank, row] : buffer.rows())
            numbers.push_back(numberOf(rank));
    else if (buffer.find(current.number))
        numbers.push_back(current.number);
    return numbers;
}

void Cursor::State::commit(Rows rows, OnConflict onConflict) {
    // Holds pointers into the buffer, so it must not be read once the loop below starts to drop
    // rows.
    Changes changes;
    for (const RecordNumber number : bufferedRows(rows))
        changes.emplace_back(number, &buffer.find(number)->change);
    if (changes.empty())
        return;
    // Runs before any row is written: if the function throws, the commit ends here and the buffer
    // still holds all its changes.
    if (writeThrough)
        writeThrough(describe(changes));
    // Rows leave the buffer only after write() has returned, so a refused lock or a conflict keeps
    // them pending.
    for (RowWrite& row : write(changes, onConflict)) {
        dropFromBuffer(row.number);
        // An appended row may have got another number on its way, so the cursor takes over the
        // written number and image.
        if (row.number == current.number)
            current = store->rowOf(row.written, std::move(row.image));
    }
}

std::vector<CommittedRow> Cursor::State::describe(const Changes& changes) const {
    std::vector<CommittedRow> rows;
    for (const auto& [number, change] : changes) {
        const StoredRow now = store->rowOf(number, change->image);
        CommittedRow& row = rows.emplace_back(CommittedRow{.removed = now.isDeleted()});
        // Names only the changed fields, with their new values. After remove() on a live row that
        // is none: removed is true, and before holds the old record.
        for (const int field : change->fields)
            row.changes.set(now.structure()[field].name, now.valueAt(field));
        if (change->appended)
            continue;
        // A row that was deleted before the change is told like a new one. After recall(), removed
        // is false, changes holds every field and before stays unset.
        if (const StoredRow old = store->rowOf(number, change->original); old.isDeleted())
            row.changes = now.record();
        else
            row.before = old.record();
    }
    return rows;
}

void Cursor::State::followWrittenRows() {
    current.number = store->currentNumberOf(current.number);
    // Taking a row out under its old number and putting it back under the written one is harmless
    // here, because the loop runs over a copy of the numbers.
    for (const RecordNumber number : bufferedRows(Rows::All))
        if (const RecordNumber written = store->currentNumberOf(number); written != number)
            buffer.put(written, *buffer.take(number));
}

void Cursor::State::restore(Buffering mode, PendingRows rows) noexcept {
    buffering = mode;
    // The buffer must be back before the locks, since the loop below takes the rows to lock from
    // it.
    buffer = std::move(rows);
    ++bufferRevision;
    // An error that left this noexcept function would end the program, so it is caught and the
    // cursor goes past the end.
    try {
        // The transaction still holds the rows that it wrote or reverted, so none of these locks is refused.
        releaseLocks(RowLocks::kBuffered);
        if (isPessimistic())
            for (const RecordNumber number : bufferedRows(Rows::All))
                lock(number, RowLocks::kBuffered);
        store->read([] {});
        reattach();
        landOn(current.number);
    } catch (const Error& failure) {
        qWarning("%s", failure.what());  // the cursor's next move meets the fault again
        landOn(nullptr);
    }
}

Buffering Cursor::buffering() const {
    return state_->buffering;
}

void Cursor::setBuffering(Buffering mode) {
    // Pending rows are locked or not according to the mode in which they were buffered, so the
    // mode may change only while none wait.
    if (!state_->buffer.isEmpty())
        throw state_->error(kPendingChanges, "Tabulka %1 má neuložené změny.");
    state_->buffering = mode;
}

RowState Cursor::rowState() const {
    const PendingRows::Pending* row = state_->buffer.find(recordNumber());
    if (!row)
        return {};
    const RowChange& change = row->change;
    return {change.appended, change.deletionChanged, {change.fields.begin(), change.fields.end()}};
}

std::vector<RecordNumber> Cursor::changedRows() const {
    return state_->bufferedRows(Rows::All);
}

Value Cursor::oldValue(FieldRef field) const {
    const PendingRows::Pending* row = state_->buffer.find(recordNumber());
    // For an appended row the original is the blank row, so its old values are blank ones.
    return row ? state_->store->rowOf(recordNumber(), row->change.original).value(field) : value(field);
}

void Cursor::commit(Rows rows, OnConflict onConflict) {
    state_->commit(rows, onConflict);
}

void Cursor::setWriteThrough(WriteThrough write) {
    state_->writeThrough = std::move(write);
}

void Cursor::revert(Rows rows) {
    const std::vector<RecordNumber> numbers = state_->bufferedRows(rows);
    for (const RecordNumber number : numbers)
        state_->dropFromBuffer(number);
    // The current row still shows the reverted values until it is read again.
    if (!numbers.empty())
        reload();
}

}  // namespace dms
