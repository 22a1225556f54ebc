#pragma once

#include <functional>
#include <map>

#include "platform/os/file_system.h"
#include "platform/values/row.h"

namespace dms::tables {

/// Who asks for a lock.
struct Locker {
    const void* cursor = nullptr;
    bool inTransaction = false;
};

/// The row and table locks that one session holds on one table. The file keeps other sessions off; this
/// class keeps the session's own cursors apart, except in what their common transaction holds.
///
/// In the file, row n is one byte, and the system merges the bytes of neighbouring rows into one range. Every
/// new lock costs the system a look at all the ranges that the file's users hold, so a transaction that has
/// locked kRowsBeforeTableLock rows takes all the table's rows at once, less any that somebody else holds
/// just then: the right to append stays free. That is how its cost stays linear, however its rows lie. Rows
/// that are freed together are freed in runs, one call for each run that no held row interrupts, and all that
/// the transaction held is free when it ends. At no moment is a row that a cursor or the transaction holds
/// free in the file.
class RowLocks {
public:
    /// In place of a row: all of them, and the right to append.
    static constexpr RecordNumber kWholeTable = 0;
    static constexpr size_t kRowsBeforeTableLock = 1000;

    /// A lock is freed when no reason for it is left.
    enum Reason : unsigned { kAsked = 1, kBuffered = 2, kWriting = 4, kTransaction = 8 };

    /// `file` is null when nobody else can have the table open. `rowCount` tells how many rows the table has
    /// as far as anyone knows.
    explicit RowLocks(File* file, std::function<RecordNumber()> rowCount = {})
        : file_(file), rowCount_(std::move(rowCount)) {}

    /// Inside a transaction, the lock is the transaction's.
    bool tryLock(RecordNumber row, Locker who, Reason reason);
    bool isEmpty() const { return holds_.empty(); }
    bool holdsTable() const { return holds_.contains(kWholeTable); }
    /// Whether another cursor of this session has locked the table.
    bool barsAppending(Locker who) const;

    /// Inside a transaction, these hand the lock over to it.
    void release(RecordNumber row, Locker who, unsigned reasons);
    void releaseAll(Locker who, unsigned reasons);
    void endTransaction();

private:
    struct Hold {
        const void* cursor = nullptr;
        unsigned reasons = 0;

        bool bars(Locker who) const;
    };
    using Holds = std::map<RecordNumber, Hold>;

    bool isBarred(RecordNumber row, Locker who) const;
    bool isCovered(RecordNumber row) const;
    bool lockInFile(RecordNumber row, Locker who);
    /// Takes what it can of the table's rows for the transaction.
    void coverTable();
    /// Drops the reasons from the hold, and gives whether it is gone.
    bool release(Holds::iterator& hold, Locker who, unsigned reasons);
    /// Frees in the file what the holds that are gone left behind, in ascending order.
    void unlockGone(const std::vector<RecordNumber>& gone);
    void unlockRuns(const std::vector<RecordNumber>& rows);
    void unlockAllButHeld();
    bool lockRows(RecordNumber first, RecordNumber last);
    void unlockRows(RecordNumber first, RecordNumber last);

    File* file_;
    std::function<RecordNumber()> rowCount_;
    Holds holds_;
    /// The runs of rows, first to last, that the transaction has taken as its share of the table.
    std::map<RecordNumber, RecordNumber> covered_;
    size_t nextCover_ = kRowsBeforeTableLock;
};

}  // namespace dms::tables
