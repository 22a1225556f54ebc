#pragma once

#include <utility>

#include "platform/os/file_system.h"
#include "platform/values/error.h"

namespace dms::tables {

/// In a table, the right to append; row n is this byte minus n. In a memo or index file, the right to write.
constexpr qint64 kHeaderLockByte = 0x7FFFFFFE;
/// Held in a table for the length of one commit, or of a read that a commit has disturbed.
constexpr qint64 kCommitLockByte = kHeaderLockByte + 1;

/// Frees bytes of a file. Should that fail, closing the file frees them.
void unlockBytes(File& file, qint64 offset, qint64 length) noexcept;

/// The lock of one byte, held for a scope.
class ByteLock {
public:
    ByteLock() = default;
    ByteLock(ByteLock&& other) noexcept : file_(std::exchange(other.file_, nullptr)), byte_(other.byte_) {}
    ByteLock& operator=(ByteLock&& other) noexcept;
    ~ByteLock();

    /// One attempt.
    static ByteLock attempt(File& file, qint64 byte, LockKind kind = LockKind::Write);
    /// For a lock that nobody holds for long. Throws kTableLocked when somebody does after all.
    ///
    /// Those who wait line up: each holds the next byte, in the kind that he waits for, until he has his
    /// lock. So whoever takes the lock again and again, as a writer does who commits back to back, queues
    /// behind one who waits already, and the wait of readers and writers alike is bounded by what is ahead of
    /// them.
    static ByteLock await(File& file, qint64 byte, LockKind kind = LockKind::Write);

    explicit operator bool() const { return file_ != nullptr; }

private:
    File* file_ = nullptr;
    qint64 byte_ = 0;
};

Error tableLocked(const QString& path, std::source_location where = std::source_location::current());

}  // namespace dms::tables
