// What changes a table as a whole.
#include <QScopeGuard>

#include "platform/os/paths.h"
#include "platform/tables/commit/backups.h"
#include "platform/tables/session/session_state.h"
#include "platform/tables/store/container.h"

namespace dms {

using namespace tables;

namespace {

// In bytes, 1,048,576 of them; copyRows() divides it by the row length.
constexpr int kCopyBlock = 1 << 20;

/// One change of a whole table. Unless it is committed, the table is put back as it was.
class Rewrite {
public:
    /// A change that needs its source carries the rows over, and leaves the cursor on the first of them.
    enum class Source { NotNeeded, Needed };

    // The checks come first, while nothing has been changed yet: if they throw, no destructor runs
    // and nothing has to be undone. A table in memory has its files and fields copied for undo(),
    // a table on disk begins a rewrite in its store. `inBulk_` notes that the store was being
    // rewritten already, before this change began.
    Rewrite(Cursor::State& cursor, Source source) : cursor_(cursor), store_(*cursor.store), source_(source) {
        requireSoleUse();
        cursor.enlist();
        inBulk_ = store_.isRewriting();
        if (store_.isInMemory()) {
            store_.finishStaging();
            fields_ = store_.layout().structure().fields();
            copies_ = copyInMemory(store_.files());
        } else {
            store_.beginRewrite();
        }
    }

    // Ends the change for better or worse. After an undo or a commit, each cursor of the session
    // on this table looks up its tag again and then its record. Errors are caught here because a
    // destructor must not let them out.
    ~Rewrite() {
        try {
            if (!committed_)
                undo();
            store_.read([] {});
            for (Cursor::State* cursor : cursor_.session.cursorsOn(store_)) {
                cursor->reattach();
                cursor->landOn(cursor->current.number);
            }
            // The rows were carried over and may have new numbers, so the old number would not be
            // a reliable place. This follows the loop, since the order needs the tag that
            // reattach() has found.
            if (committed_ && source_ == Source::Needed)
                cursor_.landOnFirstOf(cursor_.routeOfOrder());
        } catch (const Error& error) {
            qWarning("%s", error.what());  // the table stays marked, and its next user recovers it
            // With the table in doubt, no cursor on it keeps a row.
            for (Cursor::State* cursor : cursor_.session.cursorsOn(store_))
                cursor->landOn(nullptr);
        }
    }

    /// The table as it was, to be read while it is rewritten.
    std::unique_ptr<TableStore> source() {
        Backups copies = store_.isInMemory() ? copyInMemory(store_.files()) : openBackups(store_.files());
        const std::vector<Field> fields = store_.layout().structure().fields();
        return std::make_unique<TableStore>(TableFiles(store_.path(), std::move(copies)),
                                            store_.layout().codePage(),
                                            [&](const TableStore&) { return fields; });
    }

    /// `others` takes effect with it.
    void commit(std::vector<TableWrite> others = {}) {
        // A change inside a bulk write commits nothing itself. restructure(), which passes
        // `others`, cannot get here in that state, because requireSoleUse() refuses it.
        if (!inBulk_ && !store_.isInMemory()) {
            others.push_back({&store_});
            // The table and `others` go into one commit, so a container entry and the table it
            // describes change together. If this throws, `committed_` stays false and the
            // destructor undoes the change.
            commitRows(others, Durability::OnDisk, cursor_.session.settings.lockWait);
        }
        committed_ = true;
        if (!inBulk_ && cursor_.session.transaction)
            for (const Cursor::State* cursor : cursor_.session.cursorsOn(store_))
                cursor_.session.transaction->forgetBuffer(cursor->serial);
    }

private:
    void requireSoleUse() const {
        cursor_.requireWritable();
        if (store_.files().isShared())
            throw cursor_.error(kNotExclusive, "Tabulka %1 musí být otevřena výhradně.");
        // The buffers of all the session's cursors on this table are looked at, not just that of
        // the cursor making the change.
        const auto hasChanges = [](const Cursor::State* cursor) { return !cursor->buffer.isEmpty(); };
        if (!store_.transactionRows().isEmpty() ||
            std::ranges::any_of(cursor_.session.cursorsOn(store_), hasChanges))
            throw cursor_.error(kPendingChanges, "Tabulka %1 má neuložené změny.");
        const OpenTransaction* open = cursor_.transaction();
        // Within a bulk write, or once the open transaction rewrites this table, pack() and
        // restructure() are refused. addTag() and clear() need no source and are let through.
        if (source_ == Source::Needed && (store_.isRewriting() || (open && open->rewrites(store_))))
            throw cursor_.error(kOperationFailed, "Tabulku %1 nelze přestavět během hromadného zápisu.");
    }

    // A table in memory gets its copied files back together with the fields that describe them. On
    // disk, abandon() serves only a rewrite that began here; inside a bulk write the store is
    // spoiled instead.
    void undo() {
        if (store_.isInMemory())
            store_.replaceFiles(std::move(copies_), fields_);
        else if (inBulk_)
            store_.spoil();
        else
            store_.abandon();
    }

    Cursor::State& cursor_;
    TableStore& store_;
    Source source_;
    bool inBulk_ = false;
    bool committed_ = false;
    // Of a table in memory.
    Backups copies_;
    std::vector<Field> fields_;
};

/// Appends to `target` what `convert` makes of each row of `source`, if anything.
void copyRows(TableStore& source, TableStore& target,
              const std::function<std::optional<RowImage>(StoredRow)>& convert) {
    const int length = source.header().rowLength;
    for (RecordNumber number = 1; number <= source.rowCount();) {
        // Reads as many whole rows as fit into the block, and no more than remain. Rows of 200
        // bytes are read 5242 at a time.
        const QByteArray block =
            source.readRows(number, std::min(source.rowCount() - number + 1, kCopyBlock / length));
        // The number follows the source row, so it also advances over rows that `convert` leaves
        // out.
        for (qsizetype at = 0; at < block.size(); at += length, ++number) {
            if (std::optional<RowImage> image = convert(source.rowOf(number, {block.sliced(at, length)}))) {
                // Number 0 stands for a row that has no record yet, so staging appends it.
                RowWrites row{{0, std::move(*image)}};
                target.stage(row);
            }
        }
    }
}

// Tells whether a value read back from its new field is still the old one. Dates are compared as
// moments: a date moved to a date-time field passes, but 14:30 lost in a date field does not.
// Bytes may gain something behind them, as in a longer field, but may not be cut.
bool survives(const Value& before, const Value& after) {
    if (before.is(Value::Type::Date) || before.is(Value::Type::DateTime))
        return before.dateTime() == after.dateTime();
    if (before.is(Value::Type::Bytes) && after.is(Value::Type::Bytes))
        return after.bytes().startsWith(before.bytes());
    return before == after;
}

void carryField(const StoredRow& row, int from, StoredRow& target, int to, const QString& path) {
    const Field& field = target.structure()[to];
    Value value = row.valueAt(from);
    if (value.is(Value::Type::Text))
        value = row.text(from);
    // An empty value of another type, such as empty text going to a numeric field, has nothing to
    // convert, so the target keeps its blank. A null is not skipped here and goes on to be set.
    if (!value.isNull() && !value.is(field.valueType()) && value.isEmpty())
        return;
    // The value is written and read back, so the field's own conversion shows whether anything is
    // lost. A loss throws, and the Rewrite around it then restores the table.
    target.layout->set(target.image, to, value);
    if (!survives(value, target.valueAt(to)))
        throw Error(kOperationFailed,
                    QString("Změna struktury tabulky %1 by poškodila pole %2 v záznamu %3.")
                        .arg(path, field.name)
                        .arg(row.number),
                    path);
}

void carryRows(TableStore& source, TableStore& target) {
    const Structure& before = source.layout().structure();
    const Structure& after = target.layout().structure();
    std::vector<std::pair<int, int>> kept;
    for (int to = 0; to < after.size(); ++to) {
        // Fields are matched by name, so they may change their position. A field without a
        // counterpart in the new structure is dropped, and a new one starts blank.
        if (const std::optional<int> from = before.find(after[to].name)) {
            kept.emplace_back(*from, to);
            // The counter is carried over apart from the rows, since the highest numbers may
            // belong to rows that are gone. If the next value was 41, 40 is passed as used and the
            // numbering goes on at 41.
            if (before[*from].autoIncrement && after[to].autoIncrement)
                target.passAutoValue(to, source.nextAutoValue(*from) - 1);
        }
    }
    copyRows(source, target, [&](const StoredRow& row) {
        StoredRow carried = target.rowOf(0, target.layout().blank());
        // The mark of deletion is not a field, so it has to be copied separately.
        carried.image.setDeleted(row.isDeleted());
        for (const auto& [from, to] : kept)
            carryField(row, from, carried, to, target.path());
        // Numbers the rows whose auto-increment field is empty, for instance because the field is
        // new, and reports the other values to the counter.
        NewRows::number(carried.image, target);
        return carried.image;
    });
}

void dropBuffer(Cursor::State& cursor) {
    for (const RecordNumber number : cursor.bufferedRows(Rows::All))
        cursor.dropFromBuffer(number);
}

}  // namespace

// What was cached for the old fields is dropped, and the tag is looked up by name because its
// position may have changed. If the tag is gone, the cursor falls back to record order.
void Cursor::State::reattach() {
    finder.forget();
    newRows.forget();
    orderTag = order.tag.isEmpty() ? kNoTag : store->findTag(order.tag).value_or(kNoTag);
    if (orderTag == kNoTag && !order.tag.isEmpty())
        order = {};
}

void Cursor::addTag(const Tag& tag) {
    TableStore& store = *state_->store;
    std::vector<TagKey> tags = store.tags();
    // Built before the Rewrite starts, so an expression that is refused leaves the table
    // untouched.
    const TagKey added(tag, store.layout(), stemOf(store.path()));
    // A tag of the same name is replaced in its place, and the positions of the others stay as
    // they were.
    if (const std::optional<int> old = store.findTag(tag.name))
        tags[*old] = added;
    else
        tags.push_back(added);

    Rewrite rewrite(*state_, Rewrite::Source::NotNeeded);
    store.rebuildIndex(tags);
    rewrite.commit();
}

void Cursor::clear() {
    State& state = *state_;
    if (state.store->isInMemory()) {
        // Nothing can fail here, so no copy is needed.
        dropBuffer(state);
        state.store->removeAllRows();
        state.landOn(nullptr);
        return;
    }
    Rewrite rewrite(state, Rewrite::Source::NotNeeded);
    state.store->removeAllRows();
    rewrite.commit();
}

void Cursor::pack() {
    TableStore& store = *state_->store;
    Rewrite rewrite(*state_, Rewrite::Source::Needed);
    // Must precede removeAllRows(), after which the store no longer has the rows to copy.
    const std::unique_ptr<TableStore> source = rewrite.source();
    store.removeAllRows();
    copyRows(*source, store, [&](StoredRow row) -> std::optional<RowImage> {
        if (row.isDeleted())
            return std::nullopt;
        // The memos are taken into the image, because the store being written no longer holds the
        // old memo contents.
        source->layout().loadMemos(row.image, source->memo());
        return row.image;
    });
    rewrite.commit();
}

void Cursor::restructure(const TableDefinition& definition) {
    TableStore& store = *state_->store;
    std::optional<Container> container;
    QString name;
    // The container counts only if its file exists and lists this table. Otherwise `name` stays
    // empty, and the table is rebuilt without a container entry.
    if (const QString path = store.containerPath(); !path.isEmpty() && session().files().isFile(path))
        name = container.emplace(session().files(), path).nameOf(store.path());
    const bool entered = !name.isEmpty();
    // Made before the Rewrite, so that a definition refused here costs no rebuild.
    const TableFormat format(definition, stemOf(store.path()), entered || store.isInMemory(),
                             entered ? store.header().container : QString());
    Rewrite rewrite(*state_, Rewrite::Source::Needed);
    const std::unique_ptr<TableStore> source = rewrite.source();
    store.reformat(format);
    carryRows(*source, store);
    std::vector<TableWrite> entry;
    if (entered)
        entry.push_back(
            container->enter(name, store.path(), definition.structure, session().settings().lockWait));
    rewrite.commit(std::move(entry));
}

void Cursor::requery() {
    State& state = *state_;
    if (!state.fill)
        throw state.error(kOperationFailed, "Tabulka %1 není pohled.");
    clear();
    {
        // What the source gives is no change of the user's.
        const auto restore = qScopeGuard([&state, mode = state.buffering] { state.buffering = mode; });
        // Unbuffered, the rows go to the table without waiting in the cursor's buffer.
        state.buffering = Buffering::None;
        state.fill(*this);
    }
    first();
}

}  // namespace dms
