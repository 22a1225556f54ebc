/*
 * Shows a table as it looks with pending changes laid over the file: first the transaction's, then
 * the buffer's on top. Single rows are built from the bottom up, while walk() merges the stored
 * tree and the pending places of both layers into one sequence in key order. The check for
 * duplicate keys is built on that walk, and TableStore::stage() runs it before it writes anything.
 * The view keeps pointers to the layers and a reference to the store, so these must outlive it. It
 * reads rows and index pages directly, which belongs inside read() or under lockForWriting().
 */
#include "platform/tables/store/table_view.h"

namespace dms::tables {
namespace {

// A layer that is empty now counts as absent for the life of the view, even if rows are added to
// it later.
const PendingRows* unlessEmpty(const PendingRows* rows) {
    return rows && !rows->isEmpty() ? rows : nullptr;
}

const RowChange* changeIn(const PendingRows* rows, RecordNumber number) {
    const PendingRows::Pending* pending = rows ? rows->find(number) : nullptr;
    return pending ? &pending->change : nullptr;
}

/// As TreeWalk, over pending rows.
class PendingWalk {
public:
    PendingWalk(const PendingRows* rows, int tag, const Position& from, bool backwards)
        : backwards_(backwards) {
        if (!rows)
            return;
        places_ = &rows->placesIn(tag);
        // Backwards, at_ stands one past the current place and entry() looks at the one before it.
        // With places 10, 20 and 30, a walk back from 20 starts with at_ on 30, shows 20, then 10,
        // and ends at begin().
        at_ = backwards ? places_->upper_bound(from) : places_->lower_bound(from);
    }

    bool atEnd() const { return !places_ || at_ == (backwards_ ? places_->begin() : places_->end()); }
    Entry entry() const { return (backwards_ ? std::prev(at_) : at_)->entry(); }
    void advance() { backwards_ ? --at_ : ++at_; }

private:
    const PendingRows::Places* places_ = nullptr;
    PendingRows::Places::const_iterator at_;
    bool backwards_;
};

}  // namespace

TableView::TableView(TableStore& store, const PendingRows* transaction, const PendingRows* buffer)
    : store_(store), transaction_(unlessEmpty(transaction)), buffer_(unlessEmpty(buffer)) {}

std::optional<RowImage> TableView::row(RecordNumber number) const {
    // Each layer is looked up once: a transaction over a long card holds hundreds of thousands of rows.
    const RowChange* ofTransaction = changeIn(transaction_, number);
    const RowChange* ofBuffer = changeIn(buffer_, number);
    RowImage image;
    if (ofTransaction)
        image = ofTransaction->image;
    else if (number > 0 && number <= store_.rowCount())
        image.bytes = store_.readRows(number, 1);
    else if (!ofBuffer)
        return std::nullopt;
    overlayBuffer(ofBuffer, image);
    return image;
}

RowImage TableView::indexedRow(RecordNumber number) const {
    std::optional<RowImage> image = row(number);
    // An index entry that leads to no row, stored or pending, means that the index does not fit
    // the table.
    if (!image)
        throw store_.index().pages().damage("odkazuje na záznam, který tabulka nemá");
    return std::move(*image);
}

void TableView::overlay(RecordNumber number, RowImage& stored) const {
    if (const RowChange* change = changeIn(transaction_, number))
        stored = change->image;
    overlayBuffer(changeIn(buffer_, number), stored);
}

void TableView::overlayBuffer(const RowChange* change, RowImage& stored) const {
    if (!change)
        return;
    // No bytes means that nothing beneath has the row, so the change brings it whole.
    if (stored.bytes.isEmpty())
        stored = change->image;
    else
        change->applyTo(stored, store_.layout());
}

Rank TableView::newRowFrom(Rank rank, bool backwards) const {
    Rank nearest = 0;
    for (const PendingRows* layer : {transaction_, buffer_}) {
        if (!layer)
            continue;
        const auto& rows = layer->rows();
        const auto at = backwards ? rows.upper_bound(rank) : rows.lower_bound(rank);
        if (at == (backwards ? rows.begin() : rows.end()))
            continue;
        const Rank found = (backwards ? std::prev(at) : at)->first;
        // Changes to stored rows lie in the same map and do not count. Of the two layers' finds,
        // the lower wins forwards and the higher backwards; 0 means that there is none.
        if (found > kLastStoredRank && (nearest == 0 || (backwards ? found > nearest : found < nearest)))
            nearest = found;
    }
    return nearest;
}

void TableView::walk(int tag, const Position& from, bool backwards, std::string_view prefix,
                     const std::function<bool(const Entry&)>& visit) const {
    TreeWalk stored(store_.index().tree(tag), from.entry(), backwards);
    PendingWalk ofTransaction(transaction_, tag, from, backwards);
    PendingWalk ofBuffer(buffer_, tag, from, backwards);
    for (;;) {
        std::optional<Entry> next;
        // The comparison is strict, so of equal entries the lower layer's leads. It is then
        // covered and skipped, and the upper layer's leads the next round, so the row is visited
        // once.
        const auto leads = [&](const auto& source) {
            if (source.atEnd() || (next && (backwards ? source.entry() <= *next : source.entry() >= *next)))
                return false;
            next = source.entry();
            return true;
        };
        leads(stored);
        const bool fromTransaction = leads(ofTransaction);
        const bool fromBuffer = leads(ofBuffer);
        if (!next || !next->key.starts_with(prefix))
            return;

        // Only the uppermost layer that has a row says where the row stands.
        const RecordNumber number = numberOf(next->row);
        const bool covered = !fromBuffer && (changeIn(buffer_, number) ||
                                             (!fromTransaction && changeIn(transaction_, number)));
        if (!covered && !visit(*next))
            return;
        fromBuffer ? ofBuffer.advance() : fromTransaction ? ofTransaction.advance() : stored.advance();
    }
}

void TableView::checkCandidates(const RowWrites& rows, const std::vector<RowKeys>& keys) const {
    for (int tag = 0; tag < std::ssize(store_.tags()); ++tag)
        if (store_.tags()[tag].tag().candidate)
            checkCandidate(tag, rows, keys);
}

void TableView::checkCandidate(int tag, const RowWrites& rows, const std::vector<RowKeys>& keys) const {
    std::set<RecordNumber> replaced;
    // Rows that are being replaced do not compete with their old keys, so two rows can swap keys
    // in one call.
    for (const RowWrite& row : rows)
        replaced.insert(row.number);

    std::set<std::string_view> taken;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::optional<std::string>& key = keys[i][tag];
        if (!key || rows[i].image.isDeleted())
            continue;
        // Fails when two rows of this batch share a key, which the index cannot show yet.
        bool unique = taken.insert(*key).second;
        // The whole key is the prefix, so the walk ends with the last entry that begins with it,
        // or at the first rival. Deleted rows can still have entries, hence the look at the row
        // itself.
        walk(tag, {*key, 0}, false, *key, [&](const Entry& entry) {
            const RecordNumber other = numberOf(entry.row);
            return unique = unique && (replaced.contains(other) || indexedRow(other).isDeleted());
        });
        if (!unique)
            throw Error(kDuplicateKey,
                        QString("Tabulka %1 již obsahuje záznam se stejným klíčem indexu %2.")
                            .arg(store_.path(), store_.tags()[tag].tag().name),
                        store_.path());
    }
}

}  // namespace dms::tables
