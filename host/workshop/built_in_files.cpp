/*
 * Reads files that are compiled into the program through Qt's resource system, where a file's name
 * is its repository path behind ":/".
 */
#include "host/workshop/built_in_files.h"

#include <QDir>
#include <QResource>

#include "platform/values/error.h"

namespace dms {

QByteArray builtInFile(const QString& path) {
    const QResource resource(":/" + path);
    if (!resource.isValid())
        throw Error(kFileNotFound, QString("Soubor '%1' není součástí programu.").arg(path), path);
    // Qt may hold a resource compressed; this gives the plain bytes in both cases.
    return resource.uncompressedData();
}

QStringList builtInFiles(const QString& folder) {
    QStringList paths;
    for (const QString& name : QDir(":/" + folder).entryList(QDir::Files, QDir::Name))
        paths << folder + '/' + name;
    return paths;
}

}  // namespace dms
