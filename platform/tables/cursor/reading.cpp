// Reading many rows without moving the cursor.
#include "platform/tables/cursor/cursor_state.h"
#include "platform/tables/format/stored_comparison.h"

namespace dms {

using namespace tables;

namespace {

/// A row that needs neither the cursor nor the files any more.
class DetachedRow final : public StoredRow {
public:
    // The memos are loaded into the image here, so the row does not need the memo file later. The
    // base class holds only a plain pointer to the layout, and the shared one keeps that layout
    // alive.
    DetachedRow(const TableStore& store, RecordNumber number, RowImage image)
        : StoredRow(store.layout(), noMemos_, number, std::move(image)), layout_(store.sharedLayout()) {
        layout_->loadMemos(this->image, store.memo());
    }

private:
    inline static const MemoFile noMemos_;
    std::shared_ptr<const RowLayout> layout_;
};

/// Which rows a cursor sees, found in one pass over the table.
class VisibleRows {
public:
    // An empty route follows no tag, so the rows are tested in record order.
    explicit VisibleRows(const Cursor::State& cursor) {
        RowScan scan(cursor, {});
        while (const StoredRow* row = scan.next()) {
            // New rows have negative numbers and get a list of their own, indexed by the absolute
            // value.
            std::vector<bool>& rows = row->number > 0 ? stored_ : new_;
            const size_t index = std::abs(row->number);
            // Grows to twice the index, so that a rising sequence of numbers seldom resizes:
            // record 5 makes room for 10 entries.
            if (index >= rows.size())
                rows.resize(2 * index);
            rows[index] = true;
        }
    }

    bool contains(RecordNumber number) const {
        const std::vector<bool>& rows = number > 0 ? stored_ : new_;
        const size_t index = std::abs(qint64(number));
        // A number beyond the list was not met by the scan, so it is not visible.
        return index < rows.size() && rows[index];
    }

private:
    std::vector<bool> stored_;
    std::vector<bool> new_;
};

}  // namespace

std::vector<RecordNumber> Cursor::findAll(const Record& wanted, const QString& tag) const {
    std::vector<RecordNumber> numbers;
    const auto note = [&](const Row& row) { numbers.push_back(row.recordNumber()); };
    forEach(wanted, note, tag);
    return numbers;
}

void Cursor::forEach(const Record& wanted, const std::function<void(const Row&)>& visit,
                     const QString& tag) const {
    // No search means that no row can match, and the table is not scanned.
    const std::optional<Search> search = state_->finder.search(*state_->store, wanted, tag);
    if (!search)
        return;
    RowScan scan(*state_, search->route(), RowScan::Extent::Whole);
    while (const StoredRow* row = scan.next())
        if (search->matches(*row))
            visit(*row);
}

void Cursor::forEach(const std::function<void(const Row&)>& visit) const {
    RowScan scan(*state_, state_->routeOfOrder(), RowScan::Extent::Whole);
    while (const StoredRow* row = scan.next())
        visit(*row);
}

std::vector<RecordNumber> Cursor::recordNumbers() const {
    const Route route = state_->routeOfOrder();
    // In record order one scan gives both visibility and order, so the index walk below is not
    // needed.
    if (route.tag == kNoTag) {
        std::vector<RecordNumber> numbers;
        forEach([&](const Row& row) { numbers.push_back(row.recordNumber()); });
        return numbers;
    }

    TableStore& store = *state_->store;
    // With a tag, visibility is settled in record order first. The index walk then needs only the
    // row numbers from the entries and does not fetch rows in key order.
    const VisibleRows visible(*state_);
    const TableView view = state_->view();
    std::vector<RecordNumber> numbers;
    store.read([&] {
        // Cleared inside the callback, so that a repeated run would not add the same numbers
        // twice.
        numbers.clear();
        view.walk(route.tag, route.start(store.tagAt(route.tag).shape()), route.backwards, {},
                  [&](const Entry& entry) {
                      if (visible.contains(numberOf(entry.row)))
                          numbers.push_back(numberOf(entry.row));
                      return true;
                  });
    });
    return numbers;
}

// Gives a test that compares the stored bytes directly where the condition allows it, and
// evaluates the expression otherwise. Both belong to the same condition, so the choice affects
// speed alone.
RowPredicate Cursor::predicateOf(const Expression& condition) const {
    const auto evaluated = [condition](const Row& row) {
        const Value value = condition.evaluate(row);
        // A null result counts as not fulfilled.
        return !value.isNull() && value.logical();
    };
    const std::optional<FieldComparison> comparison = condition.fieldComparison();
    const std::shared_ptr<const RowLayout>& layout = state_->store->sharedLayout();
    std::optional<StoredComparison> stored =
        comparison ? StoredComparison::of(*comparison, *layout) : std::nullopt;
    if (!stored)
        return evaluated;
    // The layout is captured as a shared pointer of its own. While the predicate lives, no other
    // layout can get the same address, so comparing the addresses is enough to recognise it. The
    // type must be exactly StoredRow, hence a DetachedRow goes to the expression.
    return [evaluated, layout, stored = std::move(*stored)](const Row& row) {
        // A row of the same layout, read by a scan; after a change of structure the expression decides.
        if (typeid(row) == typeid(StoredRow))
            if (const auto& read = static_cast<const StoredRow&>(row); read.layout == layout.get())
                if (const std::optional<bool> holds = stored.holds(read.image))
                    return *holds;
        return evaluated(row);
    };
}

std::unique_ptr<Row> Cursor::rowAt(RecordNumber number) const {
    TableStore& store = *state_->store;
    number = store.currentNumberOf(number);
    std::optional<RowImage> image;
    store.read([&] { image = state_->view().row(number); });
    // A number without a row gives a blank row with number 0, not a null pointer.
    return std::make_unique<DetachedRow>(store, image ? number : 0, image.value_or(store.layout().blank()));
}

}  // namespace dms
