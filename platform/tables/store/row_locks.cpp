#include "platform/tables/store/row_locks.h"

#include "platform/tables/store/byte_lock.h"

namespace dms::tables {
namespace {

constexpr qint64 kLockableRows = 0x3FFFFFFE;

}  // namespace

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

bool RowLocks::lockInFile(RecordNumber row) {
    if (!file_ || holdsTable() || holds_.contains(row))
        return true;
    if (row == kWholeTable)
        return file_->tryLock(kHeaderLockByte - kLockableRows, kLockableRows + 1);
    return file_->tryLock(kHeaderLockByte - row, 1);
}

bool RowLocks::tryLock(RecordNumber row, Locker who, Reason reason) {
    if (isBarred(row, who) || !lockInFile(row))
        return false;
    if (reason == kWriting && holdsTable()) {
        if (who.inTransaction)
            holds_.begin()->second.reasons |= kTransaction;
        return true;
    }
    Hold& hold = holds_[row];
    hold.cursor = who.cursor;
    hold.reasons |= who.inTransaction ? kTransaction | (reason & kBuffered) : reason;
    return true;
}

void RowLocks::release(RecordNumber row, Locker who, unsigned reasons) {
    if (const auto hold = holds_.find(row); hold != holds_.end())
        release(hold, who, reasons);
}

void RowLocks::releaseAll(Locker who, unsigned reasons) {
    for (auto hold = holds_.begin(); hold != holds_.end();)
        hold = release(hold, who, reasons);
}

RowLocks::Holds::iterator RowLocks::release(Holds::iterator hold, Locker who, unsigned reasons) {
    if (hold->second.cursor == who.cursor && (hold->second.reasons & reasons)) {
        hold->second.reasons &= ~reasons;
        if (who.inTransaction)
            hold->second.reasons |= kTransaction;
    }
    return freeIfUnneeded(hold);
}

void RowLocks::endTransaction() {
    // The rows go first: under a table lock that costs no system call.
    for (auto hold = holds_.upper_bound(kWholeTable); hold != holds_.end(); hold = freeIfUnneeded(hold))
        hold->second.reasons &= ~kTransaction;
    if (holdsTable()) {
        holds_.begin()->second.reasons &= ~kTransaction;
        freeIfUnneeded(holds_.begin());
    }
}

RowLocks::Holds::iterator RowLocks::freeIfUnneeded(Holds::iterator hold) {
    if (hold->second.reasons != 0)
        return std::next(hold);
    const RecordNumber row = hold->first;
    const auto next = holds_.erase(hold);
    if (file_ && row == kWholeTable)
        unlockTableAroundRows();
    else if (file_ && !holdsTable())
        unlockBytes(*file_, kHeaderLockByte - row, 1);
    return next;
}

void RowLocks::unlockTableAroundRows() {
    qint64 from = 0;
    const auto unlockBelow = [&](qint64 row) {
        if (row > from)
            unlockBytes(*file_, kHeaderLockByte - row + 1, row - from);
        from = row + 1;
    };
    for (const auto& hold : holds_)
        unlockBelow(hold.first);
    unlockBelow(kLockableRows + 1);
}

}  // namespace dms::tables
