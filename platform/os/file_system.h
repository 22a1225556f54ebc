#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace dms {

enum class LockKind { Read, Write };

/// An open file. Closing it, or the death of its process, frees its locks. Failures throw an Error whose
/// subject is the path.
class File {
public:
    virtual ~File() = default;

    virtual const QString& path() const = 0;
    virtual qint64 size() const = 0;
    /// Gives the number of bytes read, which falls short only at the end of the file.
    virtual qint64 read(qint64 offset, std::span<char> buffer) const = 0;
    virtual void write(qint64 offset, QByteArrayView bytes) = 0;
    virtual void resize(qint64 size) = 0;
    /// Returns when everything written is on the disk.
    virtual void sync() = 0;

    /// One attempt at an advisory lock. Two File objects refuse each other even within one process.
    virtual bool tryLock(qint64 offset, qint64 length, LockKind kind = LockKind::Write) = 0;
    /// Frees what this File holds of the range; bytes that it does not hold are no matter.
    virtual void unlock(qint64 offset, qint64 length) = 0;

    struct LockedRange {
        qint64 offset = 0;
        qint64 length = 0;
    };
    /// One range that another File holds locked and that keeps a lock of this kind off the given bytes, if
    /// there is any. Of several, any may be given.
    virtual std::optional<LockedRange> findLock(qint64 offset, qint64 length,
                                                LockKind kind = LockKind::Write) const = 0;
};

struct FileMode {
    enum class Creation { Never, IfMissing, Always };  ///< Always empties a file that exists

    bool write = false;
    /// Refused (kAccessDenied) while another File has the file open, and refuses all others in turn.
    bool exclusive = false;
    Creation creation = Creation::Never;
    /// To read only, even a file that somebody holds exclusively: takes no part in the claims of the others.
    bool peek = false;
};

/// The one seam to the disk. The virtual operations are the system calls; tests override them to inject
/// faults. Every operation takes paths in the suite's spelling (see resolve) and throws Error: kFileNotFound,
/// kInvalidPath, kAccessDenied, kReadFailed or kWriteFailed.
class FileSystem {
public:
    /// Relative paths start from `workingFolder`; empty means that of the process.
    explicit FileSystem(const QString& workingFolder = {});
    virtual ~FileSystem() = default;

    const QString& workingFolder() const { return workingFolder_; }

    /// The absolute native path. Backslashes separate folders, and each name that exists in another letter
    /// case takes that spelling. Needed only to hand a path to a library or to show it.
    QString resolve(const QString& path) const;

    virtual std::unique_ptr<File> open(const QString& path, FileMode mode = {});
    /// False when there was no such file.
    virtual bool remove(const QString& path);
    /// Replaces `to` in one step.
    virtual void rename(const QString& from, const QString& to);
    /// Makes the folder and its missing parents.
    virtual void makeFolder(const QString& path);
    /// Removes an empty folder.
    virtual void removeFolder(const QString& path);
    /// Returns when the folder's list of names is on the disk.
    virtual void syncFolder(const QString& path);
    /// Runs syncs of files and folders side by side, so that the disk can take them in one go, and returns
    /// when all of them have. Then it throws the first failure, if any.
    virtual void syncTogether(const std::vector<std::function<void()>>& syncs);

    bool isFile(const QString& path) const;
    bool isFolder(const QString& path) const;
    struct Status {
        qint64 size = 0;
        QDateTime modified;
    };
    Status status(const QString& path) const;
    /// The bytes that can still be written to the folder's disk; nothing when there is no such folder.
    std::optional<qint64> freeSpace(const QString& folder) const;
    /// Sorted names; the mask's * and ? match in any letter case. A missing folder has none.
    QStringList files(const QString& folder, const QString& mask = "*") const;
    /// The folders that lie in it. A link to a folder is none of them, so that a walk down the tree cannot
    /// run in a circle: see linkedFolders().
    QStringList folders(const QString& folder) const;
    /// The links in it that lead to a folder.
    QStringList linkedFolders(const QString& folder) const;

    QByteArray readAll(const QString& path);
    /// These three replace an existing file only by a complete new one.
    void writeAll(const QString& path, QByteArrayView bytes);
    void copy(const QString& from, const QString& to);
    /// For libraries that write by path: `produce` gets the native path of a temporary file beside the
    /// target.
    void replaceWith(const QString& path, const std::function<void(const QString& temporary)>& produce);
    /// Adds to the end of a log file, which is made when missing.
    void append(const QString& path, QByteArrayView bytes);

private:
    QString workingFolder_;
};

/// A File that lives in memory and grants every lock.
std::unique_ptr<File> memoryFile(const QString& name, QByteArray content = {});

}  // namespace dms
