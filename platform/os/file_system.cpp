/*
 * Carries out file and folder operations with POSIX calls on paths that may come with backslashes,
 * relative, or in the wrong letter case. resolve() turns such a path into the native one, and the
 * public methods pass through it before they touch the disk. Whole-file writes go through
 * replaceWith(), which fills a temporary file, syncs it and renames it over the target.
 * syncTogether() spreads several syncs over the threads of SyncWorkers. Failed system calls mostly
 * become exceptions made by systemError().
 */
#include "platform/os/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>

#include "platform/os/disk_file.h"
#include "platform/os/paths.h"
#include "platform/os/system_error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr FileMode kNewFile{.write = true, .creation = FileMode::Creation::Always};
constexpr qsizetype kCopyChunk = 1 << 20;
constexpr int kAppendWaitMilliseconds = 5000;

/// Threads that wait for syncs to run, kept from one commit to the next: starting a thread costs about a
/// third of what a sync does.
class SyncWorkers {
public:
    /// A child made by fork() has none of its parent's threads, and so gets workers of its own. The parent's
    /// are left as they are, since their lock may have been held at the fork.
    static SyncWorkers& ofThisProcess() {
        static std::mutex guard;
        static SyncWorkers* workers = nullptr;
        static pid_t owner = 0;
        const std::scoped_lock lock(guard);
        if (!workers || owner != ::getpid()) {
            auto* fresh = new SyncWorkers;  // never destroyed: its threads wait until the process ends
            fresh->inherited_ = workers;
            workers = fresh;
            owner = ::getpid();
        }
        return *workers;
    }

    /// Runs `job` on a worker; `done` counts down once it has run.
    void start(const std::function<void()>& job, std::latch& done) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back({&job, &done});
        // A woken worker counts as idle until it gets the lock, so idle workers are compared with
        // the whole queue, not with zero. With one idle and two tasks queued, a thread is added;
        // at the limit the task waits for a worker to come free.
        if (idle_ < std::ssize(queue_) && threads_ < kMostThreads) {
            ++threads_;
            std::thread([this] { serve(); }).detach();
        } else {
            wake_.notify_one();
        }
    }

private:
    // Both pointers are borrowed; the caller must keep their targets alive until the latch has
    // counted down.
    struct Task {
        const std::function<void()>* job;
        std::latch* done;
    };

    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return !queue_.empty(); });
            --idle_;
            const Task task = queue_.front();
            queue_.pop_front();
            // Jobs run without the lock, so that others can queue and run meanwhile. A job must
            // not throw, as that would end the process.
            lock.unlock();
            (*task.job)();
            task.done->count_down();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    /// More would hardly help the disk, and they stay.
    static constexpr int kMostThreads = 8;

    std::deque<Task> queue_;
    qsizetype idle_ = 0;
    int threads_ = 0;
    SyncWorkers* inherited_ = nullptr;  ///< the parent's, which is not ours to touch
};

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

/// The kind and permission bits; 0 when nothing has that path.
mode_t modeOf(const QString& nativePath) {
    struct stat status;
    return ::stat(native(nativePath).constData(), &status) == 0 ? status.st_mode : 0;
}

/// As modeOf(), but of a symbolic link itself rather than of what it points to.
mode_t ownModeOf(const QString& nativePath) {
    struct stat status;
    return ::lstat(native(nativePath).constData(), &status) == 0 ? status.st_mode : 0;
}

QString childOf(const QString& nativeFolder, const QString& name) {
    // The root already ends in a slash.
    return nativeFolder.endsWith(u'/') ? nativeFolder + name : nativeFolder + u'/' + name;
}

QStringList namesIn(const QString& nativeFolder) {
    QStringList names;
    DIR* folder = ::opendir(native(nativeFolder).constData());
    // A folder that is missing or cannot be read gives an empty list, not an error.
    if (!folder)
        return names;
    const auto close = qScopeGuard([folder] { ::closedir(folder); });
    while (const dirent* entry = ::readdir(folder)) {
        if (const QString name = QFile::decodeName(entry->d_name); name != "." && name != "..")
            names << name;
    }
    return names;
}

/// The names that fit the mask and are of one kind, in the order of the alphabet.
QStringList listing(const QString& nativeFolder, const QString& mask,
                    const std::function<bool(const QString& nativePath)>& ofKind) {
    // "*.*" means every name, even one without a dot such as README.
    const QString pattern = mask == "*.*" ? "*" : upper(mask);
    QStringList names = namesIn(nativeFolder);
    names.removeIf([&](const QString& name) {
        return !matchesWildcards(pattern, upper(name)) || !ofKind(childOf(nativeFolder, name));
    });
    names.sort(Qt::CaseInsensitive);
    return names;
}

/// A clean absolute path with each name spelled as it is on the disk.
QString spelledAsOnDisk(const QString& path) {
    // Climbs to the nearest folder that exists as spelled, then corrects the names on the way
    // back. If the disk has /data/faktury/a.dbf, then /data/Faktury/A.DBF climbs to /data, finds
    // "faktury" there and "a.dbf" in that. A path that exists as given costs a single stat().
    if (path == "/" || modeOf(path) != 0)
        return path;
    const QString folder = spelledAsOnDisk(folderOf(path));
    const QString name = fileNameOf(path);
    QStringList spellings = namesIn(folder);
    spellings.removeIf(
        [&](const QString& other) { return other.size() != name.size() || !sameName(other, name); });
    // An exact match wins, and a name with no match stays as given, so new files can be created.
    // Among several other spellings the smallest is taken, so the choice does not depend on the
    // order of the directory.
    const bool asGiven = spellings.isEmpty() || spellings.contains(name);
    return childOf(folder, asGiven ? name : std::ranges::min(spellings));
}

/// Keeps the extension, by which some libraries choose what they write.
QString temporaryBeside(const QString& nativePath) {
    const QString name = u'~' + QString::number(QRandomGenerator::system()->generate64(), 36);
    return childOf(folderOf(nativePath), withExtension(name, extensionOf(nativePath)));
}

}  // namespace

FileSystem::FileSystem(const QString& workingFolder) : workingFolder_(QDir::currentPath()) {
    // Needs the current folder already in workingFolder_, against which resolve() completes a
    // relative path.
    workingFolder_ = resolve(workingFolder);
}

QString FileSystem::resolve(const QString& path) const {
    // A null character would cut the path short in the system calls.
    if (path.contains(QChar::Null) || path.size() > PATH_MAX)
        throw systemError(ENAMETOOLONG, path, kReadFailed);
    const QString slashed = QString(path).replace(u'\\', u'/');
    // With /srv/data as the working folder, "..\x.dbf" becomes /srv/x.dbf.
    return spelledAsOnDisk(
        QDir::cleanPath(slashed.startsWith(u'/') ? slashed : childOf(workingFolder_, slashed)));
}

std::unique_ptr<File> FileSystem::open(const QString& path, FileMode mode) {
    return openDiskFile(resolve(path), mode);
}

bool FileSystem::remove(const QString& path) {
    const QString target = resolve(path);
    if (::unlink(native(target).constData()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw systemError(errno, target, kWriteFailed);
}

void FileSystem::rename(const QString& from, const QString& to) {
    const QString source = resolve(from);
    const QString target = resolve(to);
    if (::rename(native(source).constData(), native(target).constData()) != 0) {
        // modeOf() below may change errno.
        const int cause = errno;
        throw systemError(cause, modeOf(source) == 0 ? source : target, kWriteFailed);
    }
}

void FileSystem::makeFolder(const QString& path) {
    const QString folder = resolve(path);
    if (S_ISDIR(modeOf(folder)))
        return;
    // Parents come first; the recursion ends at the first folder that exists.
    FileSystem::makeFolder(folderOf(folder));
    if (::mkdir(native(folder).constData(), 0777) == 0)
        return;
    const int cause = errno;
    // EEXIST with no folder there means that something else has the name.
    if (!S_ISDIR(modeOf(folder)))  // somebody else may have been quicker
        throw systemError(cause == EEXIST ? ENOTDIR : cause, folder, kWriteFailed);
}

void FileSystem::removeFolder(const QString& path) {
    const QString folder = resolve(path);
    if (::rmdir(native(folder).constData()) != 0)
        throw systemError(errno, folder, kWriteFailed);
}

void FileSystem::syncFolder(const QString& path) {
    const QString folder = resolve(path);
    const int descriptor = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw systemError(errno, folder, kWriteFailed);
    const auto close = qScopeGuard([descriptor] { ::close(descriptor); });
    // Network shares answer EINVAL: their server keeps the folders safe.
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        throw systemError(errno, folder, kWriteFailed);
}

void FileSystem::syncTogether(const std::vector<std::function<void()>>& syncs) {
    std::vector<std::exception_ptr> failures(syncs.size());
    std::vector<std::function<void()>> jobs;
    jobs.reserve(syncs.size());
    for (size_t i = 0; i < syncs.size(); ++i) {
        jobs.push_back([&, i] {
            try {
                syncs[i]();
            } catch (...) {
                failures[i] = std::current_exception();
            }
        });
    }
    // The first job runs on this thread and the rest on workers: three syncs give a latch of 2.
    // The wait must come before leaving the block, since the workers hold pointers to the jobs and
    // the latch.
    if (!jobs.empty()) {
        std::latch done(std::ssize(jobs) - 1);
        SyncWorkers& workers = SyncWorkers::ofThisProcess();
        for (size_t i = 1; i < jobs.size(); ++i)
            workers.start(jobs[i], done);
        jobs.front()();
        done.wait();
    }
    // All syncs have run by now; the first failure in the order of the list is thrown and later
    // ones are dropped.
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

bool FileSystem::isFile(const QString& path) const {
    return S_ISREG(modeOf(resolve(path)));
}

bool FileSystem::isFolder(const QString& path) const {
    return S_ISDIR(modeOf(resolve(path)));
}

FileSystem::Status FileSystem::status(const QString& path) const {
    const QString target = resolve(path);
    struct stat found;
    if (::stat(native(target).constData(), &found) != 0)
        throw systemError(errno, target, kReadFailed);
    return {found.st_size, QDateTime::fromSecsSinceEpoch(found.st_mtime)};
}

std::optional<qint64> FileSystem::freeSpace(const QString& folder) const {
    struct statvfs disk;
    // The "/." makes the call fail for anything but a folder.
    if (::statvfs(native(resolve(folder) + "/.").constData(), &disk) != 0)
        return std::nullopt;
    return static_cast<qint64>(disk.f_bavail * disk.f_frsize);
}

QStringList FileSystem::files(const QString& folder, const QString& mask) const {
    return listing(resolve(folder), mask, [](const QString& path) { return S_ISREG(modeOf(path)); });
}

QStringList FileSystem::folders(const QString& folder) const {
    // Links to folders are left out here and listed by linkedFolders().
    return listing(resolve(folder), "*", [](const QString& path) { return S_ISDIR(ownModeOf(path)); });
}

QStringList FileSystem::linkedFolders(const QString& folder) const {
    return listing(resolve(folder), "*",
                   [](const QString& path) { return S_ISLNK(ownModeOf(path)) && S_ISDIR(modeOf(path)); });
}

QByteArray FileSystem::readAll(const QString& path) {
    const auto file = open(path);
    QByteArray content(file->size(), Qt::Uninitialized);
    // The file may have shrunk since its size was asked; bytes added since then are not read.
    content.truncate(file->read(0, {content.data(), static_cast<size_t>(content.size())}));
    return content;
}

void FileSystem::writeAll(const QString& path, QByteArrayView bytes) {
    // The temporary file is closed at the end of this statement, before replaceWith() opens it
    // again.
    replaceWith(path, [&](const QString& temporary) { open(temporary, kNewFile)->write(0, bytes); });
}

void FileSystem::copy(const QString& from, const QString& to) {
    const auto source = open(from);
    replaceWith(to, [&](const QString& temporary) {
        const auto target = open(temporary, kNewFile);
        std::vector<char> chunk(kCopyChunk);
        qint64 offset = 0;
        // A file of 2.5 MiB takes reads of 1, 1 and 0.5 MiB, then one of 0 that ends the loop.
        while (const qint64 count = source->read(offset, chunk)) {
            target->write(offset, QByteArrayView(chunk.data(), count));
            offset += count;
        }
    });
}

// `produce` must create the file at the path it is given. Until the rename the target stays
// untouched, and an exception from `produce` removes the temporary file and passes on.
void FileSystem::replaceWith(const QString& path, const std::function<void(const QString&)>& produce) {
    const QString target = resolve(path);
    const QString folder = folderOf(target);
    const mode_t oldMode = modeOf(target);
    // Asked first, so that a refusal names the target and not the temporary file.
    if (::access(native(folder + "/.").constData(), W_OK) != 0 ||
        (oldMode != 0 && ::access(native(target).constData(), W_OK) != 0))
        throw systemError(errno, target, kWriteFailed);

    const QString temporary = temporaryBeside(target);
    auto discard = qScopeGuard([&] { ::unlink(native(temporary).constData()); });
    produce(temporary);
    // The content must be on the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    open(temporary, {.write = true})->sync();
    if (S_ISREG(oldMode))
        ::chmod(native(temporary).constData(), oldMode & ACCESSPERMS);  // not every share has permissions
    rename(temporary, target);
    discard.dismiss();
    // Makes the rename itself last through a crash. If this throws, the new file is already in
    // place.
    syncFolder(folder);
}

void FileSystem::append(const QString& path, QByteArrayView bytes) {
    const auto file = open(path, {.write = true, .creation = FileMode::Creation::IfMissing});
    // Several workstations write one log; the lock keeps their lines from landing on each other.
    for (int waited = 0; !file->tryLock(0, 1); ++waited) {
        // Gives up after 5000 sleeps of at least a millisecond each, so after five seconds or a
        // little more.
        if (waited == kAppendWaitMilliseconds)
            throw systemError(EACCES, file->path(), kWriteFailed);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The size is asked under the lock, so it is the true end among writers that lock too. Closing
    // the file releases the lock.
    file->write(file->size(), bytes);
}

}  // namespace dms
