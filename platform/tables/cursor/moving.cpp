// Moving and searching.
#include "platform/tables/cursor/cursor_state.h"

namespace dms {

using namespace tables;

namespace {

// Turning the same route around lets last() and backward skips use the forward search: the first
// row met on the reversed route is the last one.
Route reversed(Route route) {
    route.backwards = !route.backwards;
    return route;
}

/// The rest of a route, from just beyond `row`.
Route beyond(const StoredRow& row, Route route, const TableStore& store) {
    // The key stays the same and just the rank moves by one, so other rows with an equal key are
    // still met. From stored record 7 the scan goes on at rank 8 forwards and at rank 6 backwards.
    route.from = {route.tag == kNoTag ? std::string() : store.tagAt(route.tag).keyOf(row),
                  rankOf(row.number) + (route.backwards ? -1 : 1)};
    return route;
}

/// What the keys that a seek accepts begin with. It may be longer than any key.
std::string soughtBytes(const TagKey& tag, const Value& key, Seek how) {
    std::string bytes = tag.bytesOf(key);
    const size_t length = tag.shape().length;
    // A search from `length` on finds nothing in a short key either, so this also holds for one.
    // With a length of 5 and a space as fill, an exact "AB" becomes "AB" and three spaces, while
    // otherwise it stays the prefix "AB". "ABCDE" with two spaces behind is cut to "ABCDE", but
    // "ABCDEFG" keeps its seven bytes and so no key begins with it.
    const bool onlyFillBeyond = bytes.find_first_not_of(tag.shape().fill, length) == std::string::npos;
    if (onlyFillBeyond && (how == Seek::Exact || bytes.size() > length))
        bytes.resize(length, tag.shape().fill);
    return bytes;
}

}  // namespace

bool Cursor::State::landOn(const StoredRow* row) {
    // Number 0 with a blank image stands for being at no row. Callers hand the returned flag on as
    // found or not found.
    current = row ? *row : store->rowOf(0, store->layout().blank());
    if (row)
        current.image.bytes.detach();  // a scan only lends its bytes
    return row != nullptr;
}

bool Cursor::State::landOn(RecordNumber number) {
    number = store->currentNumberOf(number);
    std::optional<RowImage> image;
    if (number != 0)
        store->read([&] { image = view().row(number); });
    if (!image)
        return landOn(nullptr);
    current = store->rowOf(number, std::move(*image));
    return true;
}

bool Cursor::State::landOnFirstOf(const Route& route, const RowPredicate& wanted) {
    RowScan scan(*this, route);
    const StoredRow* row = scan.next();
    while (row && wanted && !wanted(*row))
        row = scan.next();
    return landOn(row);
}

// Runs before the cursor moves: if the commit throws, the move is not reached and the cursor keeps
// its row.
void Cursor::State::leaveRow() {
    if (buffersOneRow())
        commit(Rows::All, OnConflict::Refuse);
}

bool Cursor::first() {
    state_->leaveRow();
    return state_->landOnFirstOf(state_->routeOfOrder());
}

bool Cursor::last() {
    state_->leaveRow();
    return state_->landOnFirstOf(reversed(state_->routeOfOrder()));
}

bool Cursor::skip(int rows) {
    // Staying in place, or going forwards from the end, just reads the current record again. The
    // number is unchanged, so goTo() does not commit the buffered row.
    if (rows == 0 || (rows > 0 && atEnd()))
        return goTo(recordNumber());
    state_->leaveRow();
    const Route route = rows > 0 ? state_->routeOfOrder() : reversed(state_->routeOfOrder());
    // Widened before the absolute value is taken, because the smallest int has no positive
    // counterpart in int.
    qint64 left = std::abs(qint64(rows));
    // The predicate counts down at each visible row: for 3 rows, `left` goes to 2, 1 and 0, and
    // the third row is taken. At the end there is no row to go on from, so a backward skip starts
    // from the far end of the order and -1 gives the last row.
    if (state_->landOnFirstOf(atEnd() ? route : beyond(state_->current, route, *state_->store),
                              [&](const Row&) { return --left == 0; }))
        return true;
    // The failed search has already left the cursor at no row. Backwards it is put on the first
    // row, forwards it stays at the end.
    if (rows < 0)
        first();
    return false;
}

bool Cursor::goTo(RecordNumber number) {
    if (number != recordNumber())
        state_->leaveRow();
    return state_->landOn(number);
}

void Cursor::reload() {
    state_->landOn(recordNumber());
}

bool Cursor::seek(const Value& key, Seek how, const QString& tag) {
    State& state = *state_;
    // The tag and the sought bytes are worked out before leaveRow(), so a wrong tag or key throws
    // before the buffered row is committed.
    const int position = tag.isEmpty() ? state.orderTag : state.tagNamed(tag);
    if (position == kNoTag)
        throw state.error(kNoOrder, "Tabulka %1 nemá nastaven žádný index.");
    const TagKey& tagKey = state.store->tagAt(position);
    const std::string sought = soughtBytes(tagKey, key, how);
    const bool possible = tagKey.canHold(key);
    state.leaveRow();

    // Another tag is followed in its own direction, but the active one in the direction of the
    // cursor's order.
    Route route{.tag = position, .backwards = tagKey.tag().descending, .prefix = sought};
    if (position == state.orderTag)
        route.backwards = state.routeOfOrder().backwards;
    if (how != Seek::Nearest)
        return possible ? state.landOnFirstOf(route) : state.landOn(nullptr);

    // A value that no key can equal stands just before its rounded key, or just behind its cut one.
    route.from = route.start(tagKey.shape());
    // Rank 0 lies before the rows of a key and kLastRank behind them. With a length of 5,
    // "ABCDEFG" is cut to "ABCDE" by start(), and the search begins beyond the rows that have that
    // key.
    if (!possible || std::ssize(sought) > tagKey.shape().length)
        route.from->rank = possible ? kLastRank : 0;
    // The nearest row may have any key, so the prefix must no longer limit the walk.
    route.prefix.clear();
    RowScan scan(state, route);
    // The cursor lands first and the key is compared afterwards, so it rests on the nearest row
    // even when the result is false.
    return state.landOn(scan.next()) && possible && scan.key().starts_with(sought);
}

bool Cursor::find(const Record& wanted, const QString& tag) {
    const std::optional<Search> search = state_->finder.search(*state_->store, wanted, tag);
    state_->leaveRow();
    if (!search)
        return state_->landOn(nullptr);
    // The route narrows the rows down, and matches() still decides on each row that the scan
    // gives.
    RowScan scan(*state_, search->route());
    const StoredRow* row = scan.next();
    while (row && !search->matches(*row))
        row = scan.next();
    return state_->landOn(row);
}

bool Cursor::locate(const RowPredicate& wanted) {
    state_->leaveRow();
    return state_->landOnFirstOf(state_->routeOfOrder(), wanted);
}

}  // namespace dms
