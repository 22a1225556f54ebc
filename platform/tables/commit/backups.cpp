/*
 * Copies a table and its companion files to .undo files before a rewrite in place, and can put
 * them back. The table's mark ties the steps together: makeBackups sets Rewriting once the copies
 * are synced, and restoreBackups keeps that mark until the old content is synced too, so an
 * interrupted restore can start again.
 */
#include "platform/tables/commit/backups.h"

#include "platform/os/paths.h"
#include "platform/tables/commit/work_note.h"
#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

constexpr qint64 kBlockSize = 1 << 20;

QString backupPath(const TableFiles& files, Part part) {
    return partPath(files.path(), part) + ".undo";
}

}  // namespace

// Bytes of `to` before start stay as they are. A source of 2.5 MiB goes over in blocks of 1, 1 and
// 0.5 MiB.
void copyContent(const File& from, File& to, qint64 start) {
    const qint64 size = from.size();
    for (qint64 offset = start; offset < size; offset += kBlockSize)
        to.write(offset, readBytes(from, offset, std::min(kBlockSize, size - offset)));
    to.resize(size);
}

void makeBackups(TableFiles& files) {
    FileSystem& system = *files.system();
    if (files.note)
        files.note->add(files.path());
    files.beginCommit();
    // openBackups would take a stale companion backup as proof that the companion existed, so old
    // ones go first.
    removeBackups(files);
    for (const Part part : kParts) {
        if (const StagedFile* file = files.find(part)) {
            const auto backup =
                system.open(backupPath(files, part), {.write = true, .creation = FileMode::Creation::Always});
            copyContent(file->disk(), *backup);
            backup->sync();
        }
    }
    // The names of the copies must be on the disk before the mark that sends recovery to them.
    system.syncFolder(folderOf(files.path()));
    files.setMark(Mark::Rewriting);
    files.table().disk().sync();
}

Backups openBackups(const TableFiles& files) {
    Backups backups;
    for (const Part part : kParts)
        if (part == kTablePart || files.system()->isFile(backupPath(files, part)))
            backups[part] = files.system()->open(backupPath(files, part));
    return backups;
}

void restoreBackups(TableFiles& files) {
    const Backups backups = openBackups(files);
    File& table = files.table().disk();
    // All the room is freed first, since it may be a full disk that brought us here.
    table.resize(kFixedHeaderSize);
    for (const Part part : {kMemoPart, kIndexPart}) {
        if (backups[part])
            files.findOrCreate(part).disk().resize(0);
        else
            files.remove(part);
    }
    for (const Part part : {kMemoPart, kIndexPart})
        if (backups[part])
            copyContent(*backups[part], files.opened(part)->disk());

    // The backup's own mark is replaced, so that a kill during the copying still leads back here.
    // A short header is padded with spaces, which the resize in copyContent cuts off again.
    QByteArray start = readBytes(*backups[kTablePart], 0, kFixedHeaderSize).leftJustified(kFixedHeaderSize);
    start[kMarkOffset] = char(Mark::Rewriting);
    table.write(0, start);
    copyContent(*backups[kTablePart], table, kFixedHeaderSize);
    files.sync();
    files.setMark(Mark::Committing);
    table.sync();
}

void removeBackups(const TableFiles& files) {
    for (const Part part : kParts)
        files.system()->remove(backupPath(files, part));
}

// Reads through each StagedFile, not through its disk() as makeBackups does.
Backups copyInMemory(TableFiles& files) {
    Backups copies;
    for (const Part part : kParts)
        if (const StagedFile* file = files.opened(part))
            copies[part] = memoryFile(files.path(), readBytes(*file, 0, file->size()));
    return copies;
}

}  // namespace dms::tables
