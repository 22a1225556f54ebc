/*
 * Wraps files so that sync requests do nothing while all other calls go through to the real file.
 * UnsyncedFiles::open() is where the wrapping happens, so code that is handed this file system
 * needs no change.
 */
#include "host/workshop/sample_data/unsynced_files.h"

namespace dms {
namespace {

class UnsyncedFile : public File {
public:
    explicit UnsyncedFile(std::unique_ptr<File> file) : file_(std::move(file)) {}

    const QString& path() const override { return file_->path(); }
    qint64 size() const override { return file_->size(); }
    qint64 read(qint64 offset, std::span<char> buffer) const override { return file_->read(offset, buffer); }
    void write(qint64 offset, QByteArrayView bytes) override { file_->write(offset, bytes); }
    void resize(qint64 size) override { file_->resize(size); }
    // Returns at once; when the bytes reach the disk is left to the operating system.
    void sync() override {}
    bool tryLock(qint64 offset, qint64 length, LockKind kind) override {
        return file_->tryLock(offset, length, kind);
    }
    void unlock(qint64 offset, qint64 length) override { file_->unlock(offset, length); }
    std::optional<LockedRange> findLock(qint64 offset, qint64 length, LockKind kind) const override {
        return file_->findLock(offset, length, kind);
    }

private:
    std::unique_ptr<File> file_;
};

}  // namespace

std::unique_ptr<File> UnsyncedFiles::open(const QString& path, FileMode mode) {
    // The qualified call runs the base class version; a plain open() would call itself without
    // end.
    return std::make_unique<UnsyncedFile>(FileSystem::open(path, mode));
}

}  // namespace dms
