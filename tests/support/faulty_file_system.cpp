/*
 * Passes file operations on to the real file system, but sends each write, resize, sync, rename
 * and removal through beforeChange() first. That method counts the change and then returns, throws
 * or ends the process. Files from open() are wrapped in FaultyFile, so their changes share one
 * counter with those of the file system itself. Reads and lock queries are not counted.
 */
#include "tests/support/faulty_file_system.h"

#include <cstdlib>

#include "platform/values/error.h"

namespace dms {

class FaultyFileSystem::FaultyFile final : public File {
public:
    FaultyFile(FaultyFileSystem& owner, std::unique_ptr<File> file) : owner_(owner), file_(std::move(file)) {}

    const QString& path() const override { return file_->path(); }
    qint64 size() const override { return file_->size(); }
    qint64 read(qint64 offset, std::span<char> buffer) const override { return file_->read(offset, buffer); }

    void write(qint64 offset, QByteArrayView bytes) override {
        // A torn write of 5 bytes leaves the first 2 on the disk.
        owner_.beforeChange(path(), [&] { file_->write(offset, bytes.first(bytes.size() / 2)); });
        file_->write(offset, bytes);
    }

    void resize(qint64 size) override {
        owner_.beforeChange(path());
        file_->resize(size);
    }

    void sync() override {
        owner_.beforeChange(path());
        file_->sync();
    }

    bool tryLock(qint64 offset, qint64 length, LockKind kind) override {
        if (owner_.locksCount_)
            owner_.beforeChange(path());
        return file_->tryLock(offset, length, kind);
    }
    void unlock(qint64 offset, qint64 length) override {
        if (owner_.locksCount_)
            owner_.beforeChange(path());
        file_->unlock(offset, length);
    }
    std::optional<LockedRange> findLock(qint64 offset, qint64 length, LockKind kind) const override {
        return file_->findLock(offset, length, kind);
    }

private:
    FaultyFileSystem& owner_;
    std::unique_ptr<File> file_;
};

void FaultyFileSystem::failAt(int n, Fault fault, bool torn) {
    faultAt_ = n;
    fault_ = fault;
    torn_ = torn;
    // Counting starts afresh, so `n` is relative to this call.
    changes_ = 0;
    struck_ = false;
}

std::unique_ptr<File> FaultyFileSystem::open(const QString& path, FileMode mode) {
    return std::make_unique<FaultyFile>(*this, FileSystem::open(path, mode));
}

bool FaultyFileSystem::remove(const QString& path) {
    beforeChange(path);
    return FileSystem::remove(path);
}

void FaultyFileSystem::rename(const QString& from, const QString& to) {
    // Counted under the new name, so watchOnly() has to match the target and not the source.
    beforeChange(to);
    FileSystem::rename(from, to);
}

void FaultyFileSystem::syncFolder(const QString& path) {
    beforeChange(path);
    FileSystem::syncFolder(path);
}

void FaultyFileSystem::syncTogether(const std::vector<std::function<void()>>& syncs) {
    for (const auto& sync : syncs)
        sync();
}

void FaultyFileSystem::beforeChange(const QString& path, const std::function<void()>& tear) {
    // Until watchOnly() is called, the empty text is contained in every path and all changes
    // count.
    if (!path.contains(watched_, Qt::CaseInsensitive))
        return;
    ++changes_;
    const bool first = changes_ == faultAt_;
    // With n = 3, FailOnce stops change 3 alone, while FailFromThenOn also stops 4, 5 and so on.
    // After heal() the number is 0, which the count, already at least 1 here, never equals.
    if (!first && !(faultAt_ > 0 && struck_ && fault_ == Fault::FailFromThenOn))
        return;
    struck_ = true;
    if (first && torn_ && tear)
        tear();
    // Runs no destructors or exit handlers and flushes no buffers, much like a kill.
    if (fault_ == Fault::Exit)
        std::_Exit(kExitCode);
    throw Error(kWriteFailed, QString("Do souboru %1 nelze zapsat: disk je plný.").arg(path), path);
}

}  // namespace dms
