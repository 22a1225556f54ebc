#include "platform/os/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/os/system_error.h"

namespace dms {
namespace {

// Whoever has a file open holds a read lock on the first of these bytes; an exclusive opener on both. Read
// locks need no right to write, and the bytes lie beyond every range that tables lock.
constexpr qint64 kOpenMark = qint64{1} << 62;
constexpr qint64 kExclusiveMark = kOpenMark + 1;

template <typename Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

struct flock lockRange(short type, qint64 offset, qint64 length) {
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = offset, .l_len = length};
}

class DiskFile final : public File {
public:
    DiskFile(const QString& path, FileMode mode) : path_(path) {
        const bool create = mode.creation != FileMode::Creation::Never;
        // Without O_NONBLOCK a pipe in a file's place would never answer.
        const int flags =
            (mode.write || create ? O_RDWR : O_RDONLY) | (create ? O_CREAT : 0) | O_CLOEXEC | O_NONBLOCK;
        const QByteArray native = QFile::encodeName(path);
        descriptor_ = uninterrupted([&] { return ::open(native.constData(), flags, 0666); });
        check(descriptor_, create ? kWriteFailed : kReadFailed);
    }
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile() override { ::close(descriptor_); }

    const QString& path() const override { return path_; }
    qint64 size() const override { return status().st_size; }

    qint64 read(qint64 offset, std::span<char> buffer) const override {
        size_t done = 0;
        while (done < buffer.size()) {
            const auto count = uninterrupted([&] {
                return ::pread(descriptor_, buffer.data() + done, buffer.size() - done, offset + done);
            });
            check(count, kReadFailed);
            if (count == 0)
                break;
            done += count;
        }
        return static_cast<qint64>(done);
    }

    void write(qint64 offset, QByteArrayView bytes) override {
        while (!bytes.isEmpty()) {
            const auto count =
                uninterrupted([&] { return ::pwrite(descriptor_, bytes.data(), bytes.size(), offset); });
            check(count, kWriteFailed);
            offset += count;
            bytes = bytes.sliced(count);
        }
    }

    void resize(qint64 size) override {
        check(uninterrupted([&] { return ::ftruncate(descriptor_, size); }), kWriteFailed);
    }

    void sync() override {
        check(uninterrupted([&] { return ::fdatasync(descriptor_); }), kWriteFailed);
    }

    bool tryLock(qint64 offset, qint64 length, LockKind kind) override {
        return setLock(kind == LockKind::Read ? F_RDLCK : F_WRLCK, offset, length);
    }

    void unlock(qint64 offset, qint64 length) override { setLock(F_UNLCK, offset, length); }

    std::optional<LockedRange> findLock(qint64 offset, qint64 length, LockKind kind) const override {
        if (length <= 0)
            return std::nullopt;
        auto range = lockRange(kind == LockKind::Read ? F_RDLCK : F_WRLCK, offset, length);
        check(::fcntl(descriptor_, F_OFD_GETLK, &range), kReadFailed);
        if (range.l_type == F_UNLCK)
            return std::nullopt;
        // No length means "to the end of all files".
        return LockedRange{range.l_start, range.l_len > 0 ? range.l_len : kOpenMark - range.l_start};
    }

    bool isRegular() const { return S_ISREG(status().st_mode); }
    bool isUnlinked() const { return status().st_nlink == 0; }

    /// Everybody sets his mark before he looks for the others', so two who exclude each other never both win.
    bool claim(bool exclusive) {
        if (!exclusive)
            return setLock(F_RDLCK, kOpenMark, 1) && !markedByOthers(kExclusiveMark);
        // The first look keeps a hopeless attempt from turning away a shared opener in passing.
        return !markedByOthers(kOpenMark) && setLock(F_RDLCK, kOpenMark, 2) && !markedByOthers(kOpenMark);
    }

private:
    void check(qint64 result, int fallback,
               std::source_location where = std::source_location::current()) const {
        if (result < 0)
            throw systemError(errno, path_, fallback, where);
    }

    struct stat status() const {
        struct stat status;
        check(::fstat(descriptor_, &status), kReadFailed);
        return status;
    }

    bool setLock(short type, qint64 offset, qint64 length) {
        if (length <= 0)
            return true;  // to the system, no length means "to the end", marks included
        auto range = lockRange(type, offset, length);
        const int result = uninterrupted([&] { return ::fcntl(descriptor_, F_OFD_SETLK, &range); });
        if (result < 0 && (errno == EAGAIN || errno == EACCES))
            return false;
        check(result, kWriteFailed);
        return true;
    }

    bool markedByOthers(qint64 mark) const {
        auto range = lockRange(F_WRLCK, mark, 1);
        check(::fcntl(descriptor_, F_OFD_GETLK, &range), kReadFailed);
        return range.l_type != F_UNLCK;
    }

    QString path_;
    int descriptor_;
};

}  // namespace

std::unique_ptr<File> openDiskFile(const QString& nativePath, FileMode mode) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        auto file = std::make_unique<DiskFile>(nativePath, mode);
        if (!file->isRegular())
            throw Error(kAccessDenied, QString("%1 není soubor.").arg(nativePath), nativePath);
        if (mode.peek)
            return file;
        if (!file->claim(mode.exclusive))
            break;
        // Its last owner may have replaced the file between our opening and our claim.
        if (file->isUnlinked())
            continue;
        if (mode.creation == FileMode::Creation::Always)
            file->resize(0);
        return file;
    }
    throw Error(kAccessDenied,
                QString("Přístup k souboru %1 byl odepřen: používá jej někdo jiný.").arg(nativePath),
                nativePath);
}

}  // namespace dms
