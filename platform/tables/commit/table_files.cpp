/*
 * Derives the paths of a table's memo and index files, opens those files on demand and passes
 * apply, discard and sync on to whichever are open. Files on the disk are staged, while those in
 * memory are written directly and have no file system behind them. The commit mark and counter
 * bypass staging: they are read from and written to the table file itself, so they can change
 * there while other changes still wait in memory.
 */
#include "platform/tables/commit/table_files.h"

#include "platform/os/paths.h"
#include "platform/tables/format/bytes.h"

namespace dms::tables {

QString tablePath(const QString& path) {
    return withDefaultExtension(path, "dbf");
}

QString partPath(const QString& table, Part part) {
    if (part == kTablePart)
        return table;
    const QString extension = extensionOf(table).toLower();
    if (part == kIndexPart)
        return withExtension(table, extension == "dbc" ? "dcx" : "cdx");
    const bool ownKind = extension == "dbc" || extension == "frx" || extension == "lbx";
    // The memo extension follows the table's: "dbc" gives "dct", "frx" gives "frt", "lbx" gives
    // "lbt", and all others give "fpt".
    return withExtension(table, !ownKind ? "fpt" : extension == "dbc" ? "dct" : extension.left(2) + 't');
}

QString oldMemoPath(const QString& table) {
    return withExtension(table, "dbt");
}

Mark Stamp::mark() const {
    const auto mark = Mark(bytes[kMarkOffset]);
    // Any other byte value counts as no mark, so callers meet only the three known values.
    return mark == Mark::Committing || mark == Mark::Rewriting ? mark : Mark::None;
}

quint32 Stamp::commitCounter() const {
    return little<quint32>(&bytes[kMarkOffset + 1]);
}

TableFiles::TableFiles(FileSystem& system, const QString& path, FileMode mode)
    : system_(&system), path_(system.resolve(path)), shared_(!mode.exclusive) {
    std::unique_ptr<File> file;
    try {
        mode.write = !mode.peek;
        writable_ = mode.write;
        file = system.open(path_, mode);
    } catch (const Error& error) {
        // Only a refused right to write on a table that may not be created leads to a second,
        // read-only attempt. The memo and index files that find() opens later follow the same
        // choice through `writable_`.
        if (error.number() != kAccessDenied || mode.creation != FileMode::Creation::Never)
            throw;
        mode.write = writable_ = false;
        file = system.open(path_, mode);
    }
    parts_[kTablePart] = std::make_unique<StagedFile>(std::move(file), true);
}

TableFiles::TableFiles(const QString& name) : path_(name) {
    findOrCreate(kTablePart);
}

TableFiles::TableFiles(const QString& name, std::array<std::unique_ptr<File>, 3> copies) : path_(name) {
    // Parts without a copy stay null, and find() cannot open them later for want of a file system.
    // The table's own copy is required, because table() dereferences it unchecked.
    for (const Part part : kParts)
        if (copies[part])
            parts_[part] = std::make_unique<StagedFile>(std::move(copies[part]), false);
}

QString TableFiles::pathOf(Part part) const {
    // The first byte on the disk decides which memo file belongs to the table, so the table part
    // must already be open.
    const bool oldMemo = part == kMemoPart && quint8(stamp().bytes[0]) == kVersionWithOldMemo;
    return oldMemo ? oldMemoPath(path_) : partPath(path_, part);
}

StagedFile* TableFiles::find(Part part) {
    if (parts_[part] || !system_)
        return opened(part);
    try {
        parts_[part] = std::make_unique<StagedFile>(system_->open(pathOf(part), {.write = writable_}), true);
    } catch (const Error& error) {
        // A missing file is an ordinary answer and is not remembered: the next call looks again.
        // Other errors pass through.
        if (error.number() != kFileNotFound)
            throw;
    }
    return opened(part);
}

StagedFile& TableFiles::findOrCreate(Part part) {
    if (!parts_[part]) {
        const FileMode mode{.write = true, .creation = FileMode::Creation::IfMissing};
        parts_[part] = std::make_unique<StagedFile>(
            system_ ? system_->open(partPath(path_, part), mode) : memoryFile(path_), system_ != nullptr);
    }
    return *parts_[part];
}

void TableFiles::remove(Part part) {
    // Drops whatever was still staged for this part and lets go of the file before it is deleted.
    parts_[part].reset();
    if (system_)
        system_->remove(partPath(path_, part));
}

Stamp TableFiles::stamp() const {
    Stamp stamp;
    // Reads past the staged bytes, so the result shows what the file holds now, not what this
    // writer has yet to apply.
    table().disk().read(0, stamp.bytes);
    return stamp;
}

quint32 TableFiles::beginCommit() {
    const quint32 counter = stamp().commitCounter() + 1;
    char bytes[kMarkSize] = {char(Mark::Committing)};
    putLittle<quint32>(bytes + 1, counter);
    // Mark and counter go out in one write of five bytes at offset 16. The counter is unsigned and
    // wraps to 0 after its largest value.
    table().disk().write(kMarkOffset, QByteArrayView(bytes, kMarkSize));
    return counter;
}

void TableFiles::setMark(Mark mark) {
    const char byte = char(mark);
    // Touches the mark byte alone; the counter behind it keeps its value.
    table().disk().write(kMarkOffset, QByteArrayView(&byte, 1));
}

void TableFiles::apply() {
    // Goes in the order table, memo, index. A failure stops it there, with the earlier parts
    // already written.
    for (const auto& part : parts_)
        if (part)
            part->apply();
}

void TableFiles::discard() {
    // Takes nothing back from files in memory, whose writes were never staged.
    for (const auto& part : parts_)
        if (part)
            part->discard();
}

void TableFiles::sync() {
    // Each part applies its own staged bytes and is synced before the next part's turn.
    for (const auto& part : parts_)
        if (part)
            part->sync();
}

}  // namespace dms::tables
