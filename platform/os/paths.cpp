/*
 * Takes paths apart and puts them together as plain text, by looking for the last separator and
 * the last point behind it. Stem, extension and the replacing of extensions share one split
 * position, so they agree on where a name ends. The checks of names stand apart from this and
 * expect a single name, not a path.
 */
#include "platform/os/paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace dms {
namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

/// Where the point before the extension stands; the path's length when there is none.
qsizetype extensionPoint(const QString& path) {
    const qsizetype point = path.lastIndexOf(u'.');
    // A point in a folder's name does not count: in "a.b\c" it stands at 1, before the separator
    // at 3, so the answer is the length, 5.
    return point > lastSeparator(path) ? point : path.size();
}

}  // namespace

QString withSeparator(const QString& folder) {
    return folder.isEmpty() || isSeparator(folder.back()) ? folder : folder + u'\\';
}

QString joinPath(const QString& folder, const QString& relative) {
    const bool doubled = !folder.isEmpty() && !relative.isEmpty() && isSeparator(relative.front());
    // The flag serves as a number and skips one character: "a\" and "\b" give "a\b". With an empty
    // folder the second path keeps its leading separator.
    return withSeparator(folder) + relative.mid(doubled);
}

QString folderOf(const QString& path) {
    const qsizetype separator = lastSeparator(path);
    if (separator < 0)
        return {};
    return path.left(std::max<qsizetype>(separator, 1));  // the root is nothing but its separator
}

QString fileNameOf(const QString& path) {
    return path.mid(lastSeparator(path) + 1);
}

QString stemOf(const QString& path) {
    return fileNameOf(path.left(extensionPoint(path)));
}

QString extensionOf(const QString& path) {
    return path.mid(extensionPoint(path) + 1);
}

QString withExtension(const QString& path, const QString& extension) {
    const QString bare = path.left(extensionPoint(path));
    // An empty extension takes the old one off together with its point: "a.txt" becomes "a".
    return extension.isEmpty() || extension.startsWith(u'.') ? bare + extension : bare + u'.' + extension;
}

QString withDefaultExtension(const QString& path, const QString& extension) {
    // A path that ends in a point counts as having no extension, so "a." becomes "a.txt", not
    // "a..txt".
    return extensionOf(path).isEmpty() ? withExtension(path, extension) : path;
}

bool isDeviceName(const QString& name) {
    static const QRegularExpression kDevice(
        "^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9]|CONIN\\$|CONOUT\\$|CLOCK\\$)$",
        QRegularExpression::CaseInsensitiveOption);
    // The system takes "nul.txt" and "nul .txt" for the device too.
    return kDevice.match(name.section(u'.', 0, 0).trimmed()).hasMatch();
}

bool isValidFileName(const QString& name) {
    const auto forbidden = [](QChar c) {
        return c.category() == QChar::Other_Control || QStringView(u"\\/<>:\"|?*").contains(c);
    };
    return !name.isEmpty() && !name.endsWith(u'.') && !name.endsWith(u' ') && !isDeviceName(name) &&
           std::ranges::none_of(name, forbidden);
}

}  // namespace dms
