#pragma once

#include "platform/os/file_system.h"

namespace dms {

/// The content of a file that holds secrets. Throws kAccessDenied, without reading it, unless it belongs to
/// the user of this process and grants nothing to anybody else.
QByteArray readPrivateFile(FileSystem& files, const QString& path);

}  // namespace dms
