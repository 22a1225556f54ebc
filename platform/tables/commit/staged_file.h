#pragma once

#include <map>
#include <string>

#include "platform/os/file_system.h"

namespace dms::tables {

/// A file whose writes gather in memory, where reads see them, until they are applied or discarded.
class StagedFile final : public File {
public:
    /// Runs of changed bytes by their offsets. No two overlap.
    using Extents = std::map<qint64, std::string>;

    /// Without `staging`, every write goes straight through.
    StagedFile(std::unique_ptr<File> file, bool staging) : file_(std::move(file)), staging_(staging) {}

    /// The file itself, without what is staged.
    File& disk() const { return *file_; }
    const Extents& extents() const { return extents_; }
    qint64 stagedBytes() const { return stagedBytes_; }
    void apply();
    void discard();

    const QString& path() const override { return file_->path(); }
    qint64 size() const override { return std::max(file_->size(), stagedEnd()); }
    qint64 read(qint64 offset, std::span<char> buffer) const override;
    void write(qint64 offset, QByteArrayView bytes) override;
    /// These two apply what is staged first.
    void resize(qint64 size) override;
    void sync() override;
    bool tryLock(qint64 offset, qint64 length, LockKind kind) override {
        return file_->tryLock(offset, length, kind);
    }
    void unlock(qint64 offset, qint64 length) override { file_->unlock(offset, length); }
    std::optional<LockedRange> findLock(qint64 offset, qint64 length, LockKind kind) const override {
        return file_->findLock(offset, length, kind);
    }

private:
    qint64 stagedEnd() const;

    std::unique_ptr<File> file_;
    bool staging_;
    Extents extents_;
    qint64 stagedBytes_ = 0;
};

}  // namespace dms::tables
