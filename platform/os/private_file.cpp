/*
 * Checks a file's owner and permission bits first, and hands over its content only when both fit.
 */
#include "platform/os/private_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/os/system_error.h"

namespace dms {

QByteArray readPrivateFile(FileSystem& files, const QString& path) {
    const QString target = files.resolve(path);
    struct stat found;
    if (::stat(QFile::encodeName(target).constData(), &found) != 0)
        throw systemError(errno, target, kReadFailed);
    // One bit for the group or for others is enough to refuse: mode 640 fails, 600 and 400 pass.
    // For a link, the file it leads to is judged.
    if (found.st_uid != ::geteuid() || (found.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw Error(kAccessDenied,
                    QString("Soubor '%1' musí patřit vám a nikdo jiný k němu nesmí mít přístup (chmod 600).")
                        .arg(target),
                    target);
    return files.readAll(target);
}

}  // namespace dms
