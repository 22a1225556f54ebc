/*
 * Locks and frees single bytes of a file, by one attempt or by waiting in a line formed on the
 * next byte.
 */
#include "platform/tables/store/byte_lock.h"

#include "platform/tables/store/waiting.h"

namespace dms::tables {
namespace {

constexpr std::chrono::seconds kLongestCommit{60};

}  // namespace

void unlockBytes(File& file, qint64 offset, qint64 length) noexcept {
    try {
        file.unlock(offset, length);
    } catch (const Error& error) {
        qWarning("%s", error.what());
    }
}

// What this object held passes to `other` and is freed when that one is destroyed.
ByteLock& ByteLock::operator=(ByteLock&& other) noexcept {
    std::swap(file_, other.file_);
    std::swap(byte_, other.byte_);
    return *this;
}

ByteLock::~ByteLock() {
    if (file_)
        unlockBytes(*file_, byte_, 1);
}

ByteLock ByteLock::attempt(File& file, qint64 byte, LockKind kind) {
    ByteLock lock;
    lock.byte_ = byte;
    if (file.tryLock(byte, 1, kind))
        lock.file_ = &file;
    return lock;
}

ByteLock ByteLock::await(File& file, qint64 byte, LockKind kind) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestCommit;
    ByteLock lock;
    ByteLock place;
    // Both waits share one deadline. `place` lasts until the function ends, so the place in line
    // is given up only once the lock is held or the wait has failed. For kCommitLockByte,
    // 0x7FFFFFFF, the line forms on 0x80000000.
    if (!waitInTurn(deadline, [&] { return bool(place = attempt(file, byte + 1, kind)); }) ||
        !waitInTurn(deadline, [&] { return bool(lock = attempt(file, byte, kind)); }))
        throw tableLocked(file.path());
    return lock;
}

Error tableLocked(const QString& path, std::source_location where) {
    return Error(kTableLocked, QString("S tabulkou %1 pracuje jiný uživatel.").arg(path), path, where);
}

}  // namespace dms::tables
