/*
 * Settles row and table locks at two levels: holds_ records which cursor holds what and why, and
 * byte locks in the file keep others out. tryLock() asks holds_ first and the file second.
 * Releasing takes reasons off a hold, and the bytes are freed once no reason is left. A
 * transaction with many rows locks whole stretches ahead, noted in covered_, and these stay locked
 * until endTransaction().
 */
#include "platform/tables/store/row_locks.h"

#include "platform/tables/store/byte_lock.h"

namespace dms::tables {
namespace {

// The byte of the last such row is 0x7FFFFFFE - 0x3FFFFFFE = 0x40000000.
constexpr qint64 kLockableRows = 0x3FFFFFFE;
/// Beyond these, the rest of the table is left to row locks.
constexpr int kMostRangesOfOthers = 1000;

}  // namespace

// A cursor is not barred by its own hold. One held for the transaction alone lets others in the
// transaction pass, but any further reason bars them too.
bool RowLocks::Hold::bars(Locker who) const {
    return cursor != who.cursor && (reasons != kTransaction || !who.inTransaction);
}

bool RowLocks::barsAppending(Locker who) const {
    return holdsTable() && holds_.begin()->second.bars(who);
}

bool RowLocks::isBarred(RecordNumber row, Locker who) const {
    if (row == kWholeTable)
        return std::ranges::any_of(holds_, [&](const auto& hold) { return hold.second.bars(who); });
    const auto hold = holds_.find(row);
    return barsAppending(who) || (hold != holds_.end() && hold->second.bars(who));
}

bool RowLocks::isCovered(RecordNumber row) const {
    // Runs are kept as first row to last, so only the one that starts at or before the row can
    // contain it. With runs 1-50 and 61-90, row 55 is checked against 50 and is not covered.
    const auto run = covered_.upper_bound(row);
    return run != covered_.begin() && std::prev(run)->second >= row;
}

bool RowLocks::lockRows(RecordNumber first, RecordNumber last) {
    // Bytes run against the row numbers, so the last row gives the offset: rows 3 to 5 are three
    // bytes from 0x7FFFFFF9.
    return file_->tryLock(kHeaderLockByte - last, qint64(last) - first + 1);
}

void RowLocks::unlockRows(RecordNumber first, RecordNumber last) {
    unlockBytes(*file_, kHeaderLockByte - last, qint64(last) - first + 1);
}

bool RowLocks::lockInFile(RecordNumber row, Locker who) {
    // Nothing to lock without a file, or when an earlier hold on the row or the table has locked
    // its byte already.
    if (!file_ || holdsTable() || holds_.contains(row))
        return true;
    if (row == kWholeTable)
        return lockRows(kWholeTable, kLockableRows);
    if (isCovered(row))
        return true;
    if (who.inTransaction && covered_.empty() && holds_.size() >= nextCover_) {
        coverTable();
        if (isCovered(row))
            return true;
    }
    return lockRows(row, row);
}

void RowLocks::coverTable() {
    const RecordNumber rows = rowCount_ ? RecordNumber(std::min<qint64>(rowCount_(), kLockableRows)) : 0;
    std::vector<std::pair<RecordNumber, RecordNumber>> left;
    if (rows > 0)
        left.emplace_back(1, rows);
    // Every failed attempt counts, even if the obstacle has gone by then, so the loop is bounded
    // however often locks come and go.
    for (int others = 0; !left.empty() && others < kMostRangesOfOthers;) {
        const auto [first, last] = left.back();
        left.pop_back();
        if (lockRows(first, last)) {
            covered_.emplace(first, last);
            continue;
        }
        ++others;
        const std::optional<File::LockedRange> other =
            file_->findLock(kHeaderLockByte - last, qint64(last) - first + 1);
        if (!other) {
            left.emplace_back(first, last);  // it has just been freed
            continue;
        }
        // Turns the other's bytes back into rows, cut to this stretch. If row 40 is locked within
        // 1-100, offset kHeaderLockByte - 40 and length 1 give 40 for both ends, which leaves 1-39
        // and 41-100 to try.
        const auto otherFirst =
            RecordNumber(std::max<qint64>(first, kHeaderLockByte - other->offset - other->length + 1));
        const auto otherLast = RecordNumber(std::min<qint64>(last, kHeaderLockByte - other->offset));
        if (first < otherFirst)
            left.emplace_back(first, otherFirst - 1);
        if (otherLast < last)
            left.emplace_back(otherLast + 1, last);
    }
    // Somebody holds it all: the next try waits until there are twice as many rows.
    if (covered_.empty())
        nextCover_ *= 2;
}

bool RowLocks::tryLock(RecordNumber row, Locker who, Reason reason) {
    if (isBarred(row, who) || !lockInFile(row, who))
        return false;
    // The table's hold already covers the row, so no hold of its own is made. In a transaction the
    // table's hold must then last until the end, even if its other reasons go.
    if (reason == kWriting && holdsTable()) {
        if (who.inTransaction)
            holds_.begin()->second.reasons |= kTransaction;
        return true;
    }
    Hold& hold = holds_[row];
    hold.cursor = who.cursor;
    // In a transaction, kAsked and kWriting become kTransaction, while kBuffered is kept beside
    // it. Reasons from earlier calls stay.
    hold.reasons |= who.inTransaction ? kTransaction | (reason & kBuffered) : reason;
    return true;
}

// Moves `hold` on to the next one in either case, and gives true when the hold was erased. In a
// transaction a reason taken away is replaced by kTransaction, so the row stays locked until
// endTransaction().
bool RowLocks::release(Holds::iterator& hold, Locker who, unsigned reasons) {
    if (hold->second.cursor == who.cursor && (hold->second.reasons & reasons)) {
        hold->second.reasons &= ~reasons;
        if (who.inTransaction)
            hold->second.reasons |= kTransaction;
    }
    if (hold->second.reasons != 0) {
        ++hold;
        return false;
    }
    hold = holds_.erase(hold);
    return true;
}

void RowLocks::release(RecordNumber row, Locker who, unsigned reasons) {
    if (auto hold = holds_.find(row); hold != holds_.end() && release(hold, who, reasons))
        unlockGone({row});
}

void RowLocks::releaseAll(Locker who, unsigned reasons) {
    // Gathered in ascending order, which unlockRuns() needs to free neighbours in one call.
    std::vector<RecordNumber> gone;
    for (auto hold = holds_.begin(); hold != holds_.end();) {
        const RecordNumber row = hold->first;
        if (release(hold, who, reasons))
            gone.push_back(row);
    }
    unlockGone(gone);
}

void RowLocks::endTransaction() {
    std::vector<RecordNumber> gone;
    for (auto hold = holds_.begin(); hold != holds_.end();) {
        hold->second.reasons &= ~kTransaction;
        if (hold->second.reasons != 0) {
            ++hold;
            continue;
        }
        gone.push_back(hold->first);
        hold = holds_.erase(hold);
    }
    // Covered rows without a hold are not in `gone`. With kWholeTable in front, unlockGone() frees
    // everything but the remaining holds, and covered_ must be empty by then or its runs would be
    // kept.
    if (!covered_.empty() && (gone.empty() || gone.front() != kWholeTable))
        gone.insert(gone.begin(), kWholeTable);  // for what lies around the transaction's rows
    covered_.clear();
    nextCover_ = kRowsBeforeTableLock;
    unlockGone(gone);
}

void RowLocks::unlockGone(const std::vector<RecordNumber>& gone) {
    // While the table is still held, its lock includes the bytes of these rows, and they must stay
    // locked.
    if (!file_ || gone.empty() || holdsTable())
        return;
    gone.front() == kWholeTable ? unlockAllButHeld() : unlockRuns(gone);
}

void RowLocks::unlockRuns(const std::vector<RecordNumber>& rows) {
    // A run ends where a row that is still held lies between two that are not.
    RecordNumber first = 0;
    RecordNumber last = 0;
    for (const RecordNumber row : rows) {
        if (isCovered(row))
            continue;
        const auto held = holds_.upper_bound(last);
        // With 3, 4 and 7 gone, 3-7 is freed in one call, but if 5 is still held, 3-4 and 7 are
        // freed apart. While anything is covered, each row goes alone, since covered rows may lie
        // between.
        if (first == 0 || !covered_.empty() || (held != holds_.end() && held->first < row)) {
            if (first != 0)
                unlockRows(first, last);
            first = row;
        }
        last = row;
    }
    if (first != 0)
        unlockRows(first, last);
}

void RowLocks::unlockAllButHeld() {
    // `from` is the first row not yet dealt with. Holds and covered runs are walked together in
    // ascending order and the gaps freed: with row 5 held and 10-20 covered, that is everything up
    // to 4, then 6-9, then from 21 on.
    RecordNumber from = kWholeTable;
    const auto keep = [&](RecordNumber first, RecordNumber last) {
        if (first > from)
            unlockRows(from, first - 1);
        // A held row inside a covered run must not move `from` back, or the rest of the run would
        // be freed.
        from = std::max(from, last + 1);
    };
    auto run = covered_.begin();
    for (auto hold = holds_.upper_bound(kWholeTable); hold != holds_.end(); ++hold) {
        for (; run != covered_.end() && run->first < hold->first; ++run)
            keep(run->first, run->second);
        keep(hold->first, hold->first);
    }
    for (; run != covered_.end(); ++run)
        keep(run->first, run->second);
    if (from <= kLockableRows)
        unlockRows(from, kLockableRows);
}

}  // namespace dms::tables
