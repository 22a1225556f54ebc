// Changing and appending rows, and their way past the buffer.
#include <QScopeGuard>

#include "platform/tables/session/session_state.h"
#include "platform/tables/store/commit_rows.h"

namespace dms {

using namespace tables;

namespace {

/// Equal in meaning: a row that we wrote ourselves has its memos in other places than we had them.
bool sameContent(const StoredRow& a, const StoredRow& b) {
    // Equal bytes settle it cheaply; otherwise the decoded values are compared field by field.
    if (a.image.bytes == b.image.bytes && a.image.memos == b.image.memos)
        return true;
    for (int field = 0; field < a.structure().size(); ++field)
        if (a.valueAt(field) != b.valueAt(field))
            return false;
    // The deletion mark is no field, so it needs its own test: a row that someone else has only
    // deleted counts as changed.
    return a.isDeleted() == b.isDeleted();
}

void setField(RowChange& change, const RowLayout& layout, int field, const Value& value) {
    layout.set(change.image, field, value);
    // The set tells which fields were touched: putInBuffer() drops a change without any, and
    // rowState() and describe() report from it.
    change.fields.insert(field);
}

RowChange newRow(const RowLayout& layout) {
    return {.image = layout.blank(), .original = layout.blank(), .appended = true};
}

void markDeleted(Cursor::State& state, bool deleted) {
    // No field is set, so deletionChanged alone keeps putInBuffer() from taking this for an empty
    // change.
    RowChange change{.image = state.current.image, .deletionChanged = true};
    change.image.setDeleted(deleted);
    state.change(std::move(change));
}

}  // namespace

void Cursor::State::requireWritable() const {
    if (readOnly)
        throw error(kReadOnly, "Tabulka %1 je otevřena jen pro čtení.");
    if (const std::optional<Error> refusal = store->refusalToWrite())
        throw *refusal;
}

void Cursor::State::requireRow() const {
    // Only 0 means no row. The negative number of an appended row that still waits passes.
    if (current.number == 0)
        throw error(kEndOfFile, "V tabulce %1 není vybrán žádný záznam.");
}

void Cursor::State::enlist() {
    if (OpenTransaction* open = transaction()) {
        open->enlist(store);
        if (open->rewrites(*store))
            store->beginRewrite();
    }
}

// Takes one change to the current row, either straight to write() or merged into the buffer. The
// current image is updated last, so a failure to buffer the change does not show it as made.
void Cursor::State::change(RowChange change) {
    requireWritable();
    requireRow();
    const RecordNumber number = current.number;
    if (buffering == Buffering::None) {
        // Such a change carries no original, so there is nothing to compare and Overwrite is
        // needed. The image that comes back is the freshly read row with this change applied, so
        // the cursor also picks up what others did to the remaining fields.
        current.image = std::move(write({{number, &change}}, OnConflict::Overwrite).front().image);
        return;
    }

    const PendingRows::Pending* buffered = buffer.find(number);
    // If anything below throws, the lock of a row that was not yet buffered must go again. A row
    // that was buffered already keeps its lock, which belongs to the earlier change.
    auto unlockOnFailure = qScopeGuard([&] {
        if (!buffered)
            store->locks().release(number, locker(), RowLocks::kBuffered);
    });
    // Another user may have changed or removed the row since the cursor read it. Once the lock is
    // held, the row is read again, so the change starts from its present content, and requireRow()
    // throws if no row is left to stand on.
    if (!buffered && isPessimistic()) {
        lock(number, RowLocks::kBuffered);
        landOn(number);
        requireRow();
    }
    // The first change takes the current row as both image and original; later ones build on the
    // pending change. A price set from 10 to 12 and then to 15 waits as one change from 10 to 15.
    RowChange merged = buffered ? buffered->change : RowChange{current.image, current.image};
    merged.add(change, store->layout());
    putInBuffer(number, std::move(merged));
    unlockOnFailure.dismiss();
    change.applyTo(current.image, store->layout());
}

void Cursor::State::append(std::vector<RowChange> rows) {
    if (rows.empty())
        return;
    // A row buffer has room for one row, so several at once are written past it. With
    // OptimisticRow, one row waits in the buffer, while three are sent at once and the cursor
    // stands on the last.
    if (buffering == Buffering::None || (buffersOneRow() && rows.size() > 1)) {
        RowWrites writes;
        writes.reserve(rows.size());
        // The number 0 marks a new row; sendToTransaction() replaces it with a number from the
        // store.
        for (RowChange& row : rows)
            writes.push_back({0, std::move(row.image)});
        send(writes);
        current = store->rowOf(writes.back().written, std::move(writes.back().image));
        return;
    }
    for (RowChange& row : rows) {
        // Built before the next line moves the row into the buffer, because its image is needed
        // for the current row too.
        const StoredRow added = store->rowOf(store->newRowNumber(), row.image);
        putInBuffer(added.number, std::move(row));
        current = added;
    }
}

// Locks the rows, applies each change to the row as it is now, and sends the results. The returned
// rows carry the written numbers and final images that commit() and change() take over.
RowWrites Cursor::State::write(const Changes& changes, OnConflict onConflict) {
    const Locker who = locker();
    // Set up before the first lock is asked for: if the third of three rows is refused, the first
    // two are still released.
    const auto unlock = qScopeGuard([&] {
        for (const auto& [number, change] : changes)
            store->locks().release(number, who, RowLocks::kWriting);
    });
    // All rows are locked before any is read, so that none changes between the comparison and the
    // write. For new rows with negative numbers lock() returns at once.
    for (const auto& [number, change] : changes)
        lock(number, RowLocks::kWriting);

    RowWrites rows;
    // The view must leave the buffer out, or the comparison below would meet our own pending
    // change instead of the row beneath it.
    const TableView below = viewBelowBuffer();
    store->read([&] {
        // Starts afresh, so that a repeated run of this function would not list the rows twice.
        rows.clear();
        for (const auto& [number, change] : changes) {
            std::optional<RowImage> image = change->appended ? change->image : below.row(number);
            if (!image)
                throw error(kRecordOutOfRange, "Měněný záznam již v tabulce %1 není.");
            // The whole row is compared, not just the changed fields. If we changed the price and
            // someone else the name, Refuse throws, while Overwrite keeps their name and puts in
            // our price.
            if (!change->appended && onConflict == OnConflict::Refuse &&
                !sameContent(store->rowOf(number, *image), store->rowOf(number, change->original)))
                throw error(kUpdateConflict, "Záznam tabulky %1 mezitím změnil jiný uživatel.");
            change->applyTo(*image, store->layout());
            rows.push_back({number, std::move(*image)});
        }
    });
    send(rows);
    return rows;
}

void Cursor::State::send(RowWrites& rows) {
    // A new row has no number in the file that a row lock could cover, so another user's lock on
    // the whole table is looked for here.
    if (store->locks().holdsTable() && store->locks().barsAppending(locker()))
        throw tableLocked(store->path());
    enlist();
    // A direct store takes the rows at once, an open transaction records them, and otherwise this
    // one table is committed by itself.
    if (store->isDirect()) {
        store->stage(rows);
        store->noteWritten(rows);
    } else if (transaction()) {
        sendToTransaction(rows);
    } else {
        // The rows move into the table write and come back with their written numbers. If
        // commitRows() throws, the caller's rows stay empty.
        TableWrite table{store.get(), std::move(rows)};
        commitRows({&table, 1}, Durability::SurvivesKill, session.settings.lockWait);
        rows = std::move(table.rows);
    }
}

void Cursor::State::sendToTransaction(RowWrites& rows) {
    std::vector<RowKeys> keys;
    for (RowWrite& row : rows) {
        // Within a transaction a new row gets a number from the store at once, and written equals
        // it; followWrittenRows() later swaps it for the one in the file.
        row.written = row.number = row.number != 0 ? row.number : store->newRowNumber();
        keys.push_back(store->keysOf(row.number, row.image));
    }
    // The check has to read the table, so it is made only if some tag is a candidate. It precedes
    // the recording, so a refused row leaves none of its companions in the transaction.
    if (std::ranges::any_of(store->tags(), [](const TagKey& key) { return key.tag().candidate; }))
        store->read([&] { viewBelowBuffer().checkCandidates(rows, keys); });
    // The image is copied, as the caller still needs it; the keys are not used again and are
    // moved.
    for (size_t i = 0; i < rows.size(); ++i)
        transaction()->record(*store, rows[i].number, {{rows[i].image}, std::move(keys[i])});
}

void Cursor::set(FieldRef field, const Value& value) {
    RowChange change{state_->current.image};
    setField(change, state_->store->layout(), structure().indexOf(field), value);
    state_->change(std::move(change));
}

void Cursor::update(const Record& changes) {
    RowChange change{state_->current.image};
    for (const auto& [name, value] : changes)
        setField(change, state_->store->layout(), structure().indexOf(name), value);
    // An empty record ends here, without a lock or a check that the table may be written.
    if (!change.fields.empty())
        state_->change(std::move(change));
}

void Cursor::remove() {
    markDeleted(*state_, true);
}

void Cursor::recall() {
    markDeleted(*state_, false);
}

void Cursor::insert(const Record& values) {
    State& state = *state_;
    state.requireWritable();
    std::vector<RowChange> rows{newRow(state.store->layout())};
    for (const auto& [name, value] : values)
        setField(rows.front(), state.store->layout(), structure().indexOf(name), value);
    // Leaving the row commits a row buffer, so it comes after the values are set: a value that
    // cannot be stored fails while the previous row is still pending.
    state.leaveRow();
    state.enlist();
    state.newRows.complete(rows.front(), *state.store, state.session);
    state.append(std::move(rows));
}

void Cursor::insertRow(std::span<const Value> values) {
    State& state = *state_;
    state.requireWritable();
    // Values go by position, so there must be exactly one for each field.
    if (std::ssize(values) != structure().size())
        throw state.error(kInvalidArgument, "Počet hodnot neodpovídá počtu polí tabulky %1.");
    std::vector<RowChange> rows{newRow(state.store->layout())};
    for (int field = 0; field < std::ssize(values); ++field) {
        state.store->layout().set(rows.front().image, field, values[field]);
        if (state.buffering != Buffering::None)
            rows.front().fields.insert(field);
    }
    state.leaveRow();
    state.enlist();
    // As every field has been given a value, only the numbering runs here, not complete() as in
    // insert().
    NewRows::number(rows.front().image, *state.store);
    state.append(std::move(rows));
}

void Cursor::appendFrom(const Cursor& source) {
    State& state = *state_;
    state.requireWritable();
    std::vector<std::pair<int, int>> common;
    // Pairs fields by name, the source position first. With name, price in the source and price,
    // code in the target, the only pair is (1, 0).
    for (int field = 0; field < structure().size(); ++field)
        if (const std::optional<int> from = source.structure().find(structure()[field].name))
            common.emplace_back(*from, field);
    state.leaveRow();
    state.enlist();

    std::vector<RowChange> rows;
    // All rows are gathered before the first is appended, so a source on the same table does not
    // run into its own copies.
    source.forEach([&](const Row& row) {
        RowChange& copy = rows.emplace_back(newRow(state.store->layout()));
        for (const auto& [from, to] : common) {
            const Value value = row.valueAt(from);
            setField(copy, state.store->layout(), to, value.is(Value::Type::Text) ? row.text(from) : value);
        }
        state.newRows.complete(copy, *state.store, state.session);
        if (state.buffering == Buffering::None)
            copy.fields.clear();  // only a buffer is asked for them, and there may be a million rows
    });
    state.append(std::move(rows));
}

Record Cursor::matching(const Record& values) const {
    Record known;
    for (const auto& [name, value] : values)
        if (structure().has(name))
            known.set(name, value);
    return known;
}

}  // namespace dms
