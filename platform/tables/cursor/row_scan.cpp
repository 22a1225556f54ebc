/*
 * Walks the rows a cursor sees, either by record number or along a tag, and reads them ahead in
 * batches. next() takes a row from the current batch, or has a new one read from the position,
 * until a visible row turns up. The position moves on with each row handed out, so a batch can be
 * thrown away when the contents change and the scan goes on from the same place. In record order
 * the stored rows and the new ones form one sequence, with the new rows behind.
 */
#include "platform/tables/cursor/row_scan.h"

#include "platform/tables/cursor/cursor_state.h"

namespace dms::tables {
namespace {

// In bytes, while the hits below are counted in index entries. A scan for the first rows, with
// rows of 200 bytes, reads 1, 16, 256 and then 655 rows at a time; along a tag it reads 1, 4, 16,
// 64 and then 256.
constexpr int kLargestBlock = 128 << 10;
constexpr int kMostHits = 256;
constexpr int kBlockGrowth = 16;
constexpr int kHitGrowth = 4;

}  // namespace

Position Route::start(KeyShape shape) const {
    if (from)
        return *from;
    Position position{prefix, backwards ? kLastRank : 1};
    // Fills the prefix up to a full key with the lowest or the highest bytes, so the walk starts
    // outside the keys that begin with it, whatever its direction. A prefix longer than a key is
    // cut.
    position.key.resize(shape.length, backwards ? '\xFF' : '\0');
    return position;
}

RowScan::RowScan(const Cursor::State& cursor, Route route, Extent extent)
    : cursor_(cursor),
      route_(std::move(route)),
      position_(route_.start(route_.tag == kNoTag ? KeyShape() : cursor.store->tagAt(route_.tag).shape())),
      row_(cursor.store->rowOf(0, {})),
      revision_(cursor.contentRevision()),
      batchSize_(extent == Extent::Whole ? kMostHits : 1) {}

const StoredRow* RowScan::next() {
    do {
        // The contents have changed since the batch was read. What was read ahead is dropped and
        // batches start small again, but the position stays, so rows already handed out are not
        // repeated from it.
        if (revision_ != cursor_.contentRevision()) {
            blockRows_ = 0;
            hits_.clear();
            lastBatch_ = false;
            batchSize_ = 1;
        }
        if (!(route_.tag == kNoTag ? nextByNumber() : nextByKey()))
            return nullptr;
    } while (!cursor_.isVisible(row_));
    return &row_;
}

bool RowScan::nextByNumber() {
    if (position_.rank > kLastStoredRank)
        return nextNewRow();
    if (position_.rank - blockStart_ >= blockRows_) {
        readBlock();
        // No stored row is left this way. Backwards the scan is over, and rank 0 keeps it so on
        // further calls. Forwards it passes to the first rank of the new rows.
        if (blockRows_ == 0) {
            position_.rank = route_.backwards ? 0 : kLastStoredRank + 1;
            return !route_.backwards && nextNewRow();
        }
    }
    const qsizetype length = cursor_.store->header().rowLength;
    row_.number = position_.rank;
    // The bytes are borrowed from the block without a copy and last only as long as it does.
    // Whoever keeps the row has to detach them, as landOn() does.
    row_.image.bytes =
        QByteArray::fromRawData(block_.constData() + (position_.rank - blockStart_) * length, length);
    // The row object is reused, so memos of the previous row must not remain in it.
    if (!row_.image.memos.isEmpty())
        row_.image.memos = {};
    if (overlaid_)
        cursor_.view().overlay(row_.number, row_.image);
    step();
    return true;
}

bool RowScan::nextNewRow() {
    const TableView view = cursor_.view();
    const Rank rank = view.newRowFrom(position_.rank, route_.backwards);
    if (rank == 0 && !route_.backwards)
        return false;
    // Rank 0 means that there is no new row in this direction. Backwards the stored rows come
    // next, starting from their highest rank.
    if (rank == 0) {
        position_.rank = kLastStoredRank;
        return nextByNumber();
    }
    // Ranks of new rows may have gaps, so the position jumps to the rank that was found before it
    // steps on.
    row_.number = numberOf(position_.rank = rank);
    row_.image = *view.row(row_.number);
    step();
    return true;
}

void RowScan::readBlock() {
    TableStore& store = *cursor_.store;
    const qint64 wanted = position_.rank;
    qint64 first = 0;
    qint64 last = 0;
    store.read([&] {
        // With a batch of 16, rank 10 forwards asks for rows 10 to 25, and rank 40 backwards for
        // 25 to 40. Both ends are held within the existing rows.
        last = std::min<qint64>(store.rowCount(), route_.backwards ? wanted : wanted + batchSize_ - 1);
        first = route_.backwards ? std::max<qint64>(1, last - batchSize_ + 1) : wanted;
        if (first <= last)
            block_ = store.readRows(first, last - first + 1);
    });
    blockStart_ = first;
    blockRows_ = std::max<qint64>(0, last - first + 1);
    // A backward scan may start far above the row count, so the position is pulled down to the
    // last row that exists.
    position_.rank = route_.backwards ? last : first;
    overlaid_ = cursor_.view().hasPendingRows();
    revision_ = cursor_.contentRevision();
    batchSize_ = std::min(batchSize_ * kBlockGrowth, kLargestBlock / store.header().rowLength);
}

bool RowScan::nextByKey() {
    if (nextHit_ >= hits_.size()) {
        if (lastBatch_)
            return false;
        readHits();
        if (hits_.empty())
            return false;
    }
    Hit& hit = hits_[nextHit_++];
    // The position takes over the key and rank of the hit, and step() moves the rank alone. The
    // next batch so begins just beyond this row, and key() still gives its key.
    position_ = std::move(hit.position);
    row_.number = numberOf(position_.rank);
    row_.image = std::move(hit.image);
    step();
    return true;
}

void RowScan::readHits() {
    const TableView view = cursor_.view();
    cursor_.store->read([&] {
        hits_.clear();
        lastBatch_ = true;
        view.walk(route_.tag, position_, route_.backwards, route_.prefix, [&](const Entry& entry) {
            // One entry more than the batch holds is looked at but not kept: its presence shows
            // that another batch is needed, and it ends the walk. With a batch of 4 and just 4
            // entries, no fifth one comes and this is the last batch.
            lastBatch_ = std::ssize(hits_) < batchSize_;
            if (lastBatch_)
                hits_.push_back({{std::string(entry.key), entry.row}, view.indexedRow(numberOf(entry.row))});
            return lastBatch_;
        });
    });
    nextHit_ = 0;
    revision_ = cursor_.contentRevision();
    batchSize_ = std::min(batchSize_ * kHitGrowth, kMostHits);
}

}  // namespace dms::tables
