/*
 * Keeps a file's whole content in one byte array, on which reads, writes and resizing act
 * directly, while syncing and locking have nothing to do.
 */
#include <algorithm>

#include "platform/os/file_system.h"

namespace dms {
namespace {

class MemoryFile final : public File {
public:
    MemoryFile(QString name, QByteArray content) : name_(std::move(name)), content_(std::move(content)) {}

    const QString& path() const override { return name_; }
    qint64 size() const override { return content_.size(); }

    qint64 read(qint64 offset, std::span<char> buffer) const override {
        if (offset < 0 || offset >= size())
            return 0;
        // Clipped to what is left: of 10 bytes, a read of 8 at offset 6 gives 4.
        const qint64 count = std::min<qint64>(size() - offset, std::ssize(buffer));
        std::copy_n(content_.constData() + offset, count, buffer.data());
        return count;
    }

    void write(qint64 offset, QByteArrayView bytes) override {
        // The array must be long enough before the copy, and the maximum keeps a write in the
        // middle from cutting off the tail. Four bytes at offset 8 of a 10-byte file make it 12
        // long; a write beyond the end leaves zeros in the gap.
        resize(std::max<qint64>(size(), offset + bytes.size()));
        std::ranges::copy(bytes, content_.data() + offset);
    }

    void resize(qint64 size) override {
        if (size > content_.size())
            content_.append(size - content_.size(), '\0');
        else
            content_.truncate(size);
    }

    void sync() override {}
    bool tryLock(qint64, qint64, LockKind) override { return true; }
    void unlock(qint64, qint64) override {}
    std::optional<LockedRange> findLock(qint64, qint64, LockKind) const override { return std::nullopt; }

private:
    QString name_;
    QByteArray content_;
};

}  // namespace

std::unique_ptr<File> memoryFile(const QString& name, QByteArray content) {
    return std::make_unique<MemoryFile>(name, std::move(content));
}

}  // namespace dms
