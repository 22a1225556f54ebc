#include "platform/widgets/base/show_file.h"

#include <QRegularExpression>
#include <QUrl>

namespace dms {
namespace {

/// Nothing for a path. A scheme has at least two letters, which tells it from a drive.
std::optional<QString> addressOf(const QString& target) {
    static const QRegularExpression kScheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    const QString address = target.startsWith("www.", Qt::CaseInsensitive) ? "http://" + target : target;
    if (!kScheme.match(address).hasMatch())
        return std::nullopt;
    return QUrl(address).toString(QUrl::FullyEncoded);
}

}  // namespace

void cShowFile::ShowFile(const QString& target) const {
    const FileSystem& files = context_.files();
    const auto address = addressOf(target);
    if (!address && !files.isFile(target) && !files.isFolder(target))
        throw Error(kFileNotFound, QString("Soubor %1 neexistuje.").arg(target), target);

    Desktop& desktop = context_.desktop;
    if (!(address ? desktop.openUrl(*address) : desktop.openFile(files.resolve(target))))
        throw Error(kOperationFailed, QString("Není nastaven program, který by otevřel %1.").arg(target),
                    target);
}

}  // namespace dms
