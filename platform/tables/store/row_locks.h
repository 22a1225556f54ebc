#pragma once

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
class RowLocks {
public:
    /// In place of a row: all of them, and the right to append.
    static constexpr RecordNumber kWholeTable = 0;

    /// A lock is freed when no reason for it is left.
    enum Reason : unsigned { kAsked = 1, kBuffered = 2, kWriting = 4, kTransaction = 8 };

    /// `file` is null when nobody else can have the table open.
    explicit RowLocks(File* file) : file_(file) {}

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
    bool lockInFile(RecordNumber row);
    Holds::iterator release(Holds::iterator hold, Locker who, unsigned reasons);
    Holds::iterator freeIfUnneeded(Holds::iterator hold);
    void unlockTableAroundRows();

    File* file_;
    Holds holds_;
};

}  // namespace dms::tables
