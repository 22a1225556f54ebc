/*
 * Uses a lock within a file to keep processes apart: whoever owns the returned File holds the
 * lock, and waitForLockFile() repeats tryLockFile() until that succeeds or a minute has passed.
 */
#include "host/workshop/lock_file.h"

#include <QDeadlineTimer>
#include <thread>

#include "platform/os/paths.h"
#include "platform/values/error.h"

namespace dms {

using namespace std::chrono_literals;

std::unique_ptr<File> tryLockFile(FileSystem& files, const QString& path) {
    files.makeFolder(folderOf(path));
    auto file = files.open(path, {.write = true, .creation = FileMode::Creation::IfMissing});
    // The lock counts, not the file's existence, so a file left behind blocks nobody.
    return file->tryLock(0, 1) ? std::move(file) : nullptr;
}

std::unique_ptr<File> waitForLockFile(FileSystem& files, const QString& path) {
    for (const QDeadlineTimer deadline(1min); !deadline.hasExpired(); std::this_thread::sleep_for(10ms)) {
        if (auto lock = tryLockFile(files, path))
            return lock;
    }
    throw Error(kAccessDenied, QString("Zámek '%1' drží příliš dlouho jiný uživatel.").arg(path), path);
}

}  // namespace dms
