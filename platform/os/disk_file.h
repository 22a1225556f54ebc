#pragma once

#include "platform/os/file_system.h"

namespace dms {

/// What FileSystem::open does once it has the native path.
std::unique_ptr<File> openDiskFile(const QString& nativePath, FileMode mode);

}  // namespace dms
