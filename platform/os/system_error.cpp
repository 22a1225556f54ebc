/*
 * Sorts the system's causes of failure into the suite's few error numbers, each with a text that
 * names the path; the caller's fallback decides only for causes not listed.
 */
#include "platform/os/system_error.h"

#include <QFileInfo>
#include <cerrno>

#include "platform/os/paths.h"

namespace dms {

Error systemError(int cause, const QString& path, int fallback, std::source_location where) {
    const auto error = [&](int number, const QString& text) {
        return Error(number, text.arg(path), path, where);
    };
    switch (cause) {
        case ENOENT:
            // The system reports a missing file and a missing folder above it alike. Only when the
            // folder exists is it the file that is missing; otherwise the path itself is wrong.
            if (QFileInfo(folderOf(path)).isDir())
                return error(kFileNotFound, "Soubor %1 neexistuje.");
            [[fallthrough]];
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return error(kInvalidPath, "Cesta %1 není platná.");
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EBADF:
            return error(kAccessDenied, "Přístup k souboru %1 byl odepřen.");
        case ENOTEMPTY:
            return error(kAccessDenied, "Složka %1 není prázdná.");
        case ENOSPC:
        case EDQUOT:
            return error(kWriteFailed, "Do souboru %1 nelze zapsat: disk je plný.");
        default:
            const QString failure =
                fallback == kReadFailed ? "Soubor %1 nelze číst" : "Do souboru %1 nelze zapsat";
            // The cause is filled into its own piece of text before the two are joined, so the one
            // %1 left is for the path.
            return error(fallback, failure + QString(" (chyba systému %1).").arg(cause));
    }
}

}  // namespace dms
