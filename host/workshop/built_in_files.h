#pragma once

#include <QByteArray>
#include <QStringList>

// Files of the repository that are built into the program, by their paths there.
namespace dms {

/// Throws kFileNotFound.
QByteArray builtInFile(const QString& path);
/// The paths of a folder's files, sorted.
QStringList builtInFiles(const QString& folder);

}  // namespace dms
