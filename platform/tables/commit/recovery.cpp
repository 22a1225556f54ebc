#include "platform/tables/commit/recovery.h"

#include <QDir>

#include "platform/os/paths.h"
#include "platform/tables/commit/backups.h"
#include "platform/tables/commit/journal.h"
#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

QString markerPath(const TableFiles& files, const Journal& journal) {
    return QDir::cleanPath(folderOf(files.path()) + '/' + journal.marker);
}

bool isUndecided(const TableFiles& files, const Journal& journal) {
    return journal.marker.isEmpty() ||
           (journal.marker.endsWith(".commit") && files.system()->isFile(markerPath(files, journal)));
}

/// Notes in the marker that this table needs it no longer. The last table to do so removes it.
void releaseMarker(const TableFiles& files, const Journal& journal) {
    if (journal.marker.isEmpty())
        return;
    const QString path = markerPath(files, journal);
    std::unique_ptr<File> marker = files.system()->open(path, {.write = true});
    marker->write(journal.position, "1");
    const bool last = readBytes(*marker, 0, marker->size()).count('1') == journal.tables;
    marker.reset();
    if (last)
        files.system()->remove(path);
}

}  // namespace

void recover(TableFiles& files) {
    if (files.stamp().mark() == Mark::None)
        return;
    if (!files.isWritable())
        throw Error(
            kAccessDenied,
            QString("Tabulka %1 má nedokončený zápis a bez práva zápisu ji nelze opravit.").arg(files.path()),
            files.path());

    File& table = files.table().disk();
    if (const std::optional<Journal> journal = Journal::read(files);
        journal && isUndecided(files, *journal)) {
        if (journal->fromBackups) {
            files.setMark(Mark::Rewriting);
            table.sync();
        } else {
            journal->undo(files);
        }
        releaseMarker(files, *journal);
    }
    if (files.stamp().mark() == Mark::Rewriting)
        restoreBackups(files);

    removeBackups(files);
    table.resize(std::min(table.size(), endOfRows(files.stamp().bytes.data())));
    files.setMark(Mark::None);
}

}  // namespace dms::tables
