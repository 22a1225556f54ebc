#include "platform/tables/commit/recovery.h"

#include "platform/os/paths.h"
#include "platform/tables/commit/backups.h"
#include "platform/tables/commit/journal.h"
#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

/// Null when it is gone. One that merely cannot be reached just now must never pass for a decided commit.
std::unique_ptr<File> openMarker(const TableFiles& files, const Journal& journal) {
    if (!journal.marker.endsWith(".commit"))
        return nullptr;
    try {
        return files.system()->open(joinPath(folderOf(files.path()), journal.marker), {.write = true});
    } catch (const Error& error) {
        if (error.number() != kFileNotFound)
            throw;
        return nullptr;
    }
}

/// Notes in the marker that this table needs it no longer. The last table to do so removes it.
void releaseMarker(const TableFiles& files, const Journal& journal, std::unique_ptr<File> marker) {
    marker->write(journal.position, "1");
    const bool last = readBytes(*marker, 0, marker->size()).count('1') == journal.tables;
    const QString path = marker->path();
    marker.reset();
    if (last)
        files.system()->remove(path);
}

void undoIfUndecided(TableFiles& files, const Journal& journal) {
    std::unique_ptr<File> marker = openMarker(files, journal);
    if (!marker && !journal.marker.isEmpty())
        return;
    if (journal.fromBackups) {
        files.setMark(Mark::Rewriting);
        files.table().disk().sync();
    } else {
        journal.undo(files);
    }
    if (marker)
        releaseMarker(files, journal, std::move(marker));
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
    if (const std::optional<Journal> journal = Journal::read(files))
        undoIfUndecided(files, *journal);
    if (files.stamp().mark() == Mark::Rewriting)
        restoreBackups(files);

    // Any file may happen to have a mark's value in that byte. Only a table is ours to cut.
    TableHeader::read(table);
    removeBackups(files);
    table.resize(std::min(table.size(), endOfRows(files.stamp().bytes.data())));
    files.setMark(Mark::None);
}

}  // namespace dms::tables
