#pragma once

#include "platform/os/file_system.h"

namespace dms {

/// Takes the lock that a file stands for; the file is made when it is missing. The lock lasts as long as the
/// answer, or until the process dies. Null when somebody else holds it.
std::unique_ptr<File> tryLockFile(FileSystem& files, const QString& path);

/// The same, but waits for a minute and then throws kAccessDenied.
std::unique_ptr<File> waitForLockFile(FileSystem& files, const QString& path);

}  // namespace dms
