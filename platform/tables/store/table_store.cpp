// Opening a table, and keeping up with what others write to it.
#include "platform/tables/store/table_store.h"

#include "platform/os/paths.h"
#include "platform/tables/commit/recovery.h"
#include "platform/tables/format/bytes.h"

namespace dms::tables {

// stale_ starts out true, so settle() looks for a commit to recover. In a shared table its lock is
// held until everything is loaded, and no writer can change the header, memo file or index between
// these reads.
TableStore::TableStore(TableFiles files, CodePage unmarked, const Describer& describe)
    : files_(std::move(files)),
      unmarked_(unmarked),
      locks_(files_.isShared() ? &files_.table() : nullptr, [this] { return rowCount_; }) {
    const ByteLock lock = settle(LockKind::Read);
    header_ = TableHeader::read(files_.table());
    // The describer gets this store half open: header() and containerPath() work already, but
    // layout_ is still null and must not be asked for.
    const std::vector<Field> described = describe ? describe(*this) : std::vector<Field>();
    load(described);
    described_ = std::ssize(described) == layout_->structure().size();
}

TableStore::TableStore(TableFiles files, const TableFormat& format)
    : files_(std::move(files)), stale_(false), locks_(nullptr) {
    reformat(format);
    files_.apply();
}

void TableStore::load(const std::vector<Field>& described) {
    index_.reset();
    memo_ = {};
    header_ = TableHeader::read(files_.table());
    RowLayout layout(header_, described, header_.codePage.value_or(unmarked_), path());
    // An equal layout keeps the old object, so that pointers from sharedLayout() still match after
    // a reload.
    if (!layout_ || *layout_ != layout)
        layout_ = std::make_shared<const RowLayout>(std::move(layout));

    if (header_.hasMemo()) {
        File* file = files_.find(kMemoPart);
        if (!file) {
            const QString missing = partPath(path(), kMemoPart);
            throw Error(kMemoDamaged, QString("K tabulce %1 chybí soubor %2.").arg(path(), missing), missing);
        }
        memo_ = MemoFile(*file, header_.version == kVersionWithOldMemo ? MemoFile::Format::Old
                                                                       : MemoFile::Format::Current);
    }
    // A missing index file is no error here, unlike a missing memo file: the table can be read
    // without its tags, and refusalToWrite() reports the file when rows are to be changed.
    if (File* file = header_.flags & kHasIndex ? files_.find(kIndexPart) : nullptr) {
        index_.emplace(*file, *layout_, stemOf(path()));
        index_->setWriteBehind([this] { writeBehind(); });
        indexCounter_ = index_->changeCounter();
    }
    rowCount_ = little<qint32>(readBytes(files_.table(), kRowCountOffset, 4).constData());
    noteChange();
}

QString TableStore::containerPath() const {
    return header_.container.isEmpty() ? QString() : joinPath(folderOf(path()), header_.container);
}

const std::vector<TagKey>& TableStore::tags() const {
    static const std::vector<TagKey> kNone;
    return index_ ? index_->tags() : kNone;
}

const TagKey& TableStore::tagAt(int position) const {
    if (position >= std::ssize(tags()))
        throw damaged(kIndexDamaged, partPath(path(), kIndexPart), "po nezdařeném zápisu jej nelze použít");
    return tags()[position];
}

std::optional<int> TableStore::findTag(const QString& name) const {
    const QString wanted = tagName(name);
    for (int i = 0; i < std::ssize(tags()); ++i)
        if (tags()[i].tag().name == wanted)
            return i;
    return std::nullopt;
}

RowKeys TableStore::keysOf(RecordNumber number, const RowImage& image) const {
    return index_ ? index_->keysOf(rowOf(number, image)) : RowKeys();
}

// newRowNumber() counts down from -1, so a negative number is a row that was new to this session.
// If row -3 was written as row 12, it gives 12 once noteWritten() has run, and -3 before that.
RecordNumber TableStore::currentNumberOf(RecordNumber number) const {
    return number < 0 ? writtenRows_.value(number, number) : number;
}

// Rows count from 1. With a header of 296 bytes and rows of 20, row 3 starts at 296 + 2 * 20 =
// 336. The product is taken in 64 bits, since a large table goes beyond 32.
qint64 TableStore::offsetOf(RecordNumber number) const {
    return header_.length + qint64(number - 1) * header_.rowLength;
}

QByteArray TableStore::readRows(RecordNumber first, int count) const {
    const qint64 length = qint64(count) * header_.rowLength;
    QByteArray rows = readBytes(files_.table(), offsetOf(first), length);
    if (rows.size() < length)
        throw damaged(kTableDamaged, path(), "je kratší, než uvádí jeho hlavička");
    return rows;
}

bool TableStore::isUndisturbed() const {
    // Other programs know nothing of the commit counter, but they do raise the index's.
    return !files_.isShared() ||
           (files_.stamp() == stamp_ && (!index_ || index_->changeCounter() == indexCounter_));
}

ByteLock TableStore::settle(LockKind kind) {
    const auto lockAs = [this](LockKind wanted) {
        return files_.isShared() ? ByteLock::await(files_.table(), kCommitLockByte, wanted) : ByteLock();
    };
    ByteLock lock = lockAs(kind);
    if (!stale_ && isUndisturbed())
        return lock;

    // Set before the work below, so that an exception from recovery leaves the cache distrusted
    // and the next use tries again.
    stale_ = true;
    if (!isInMemory() && files_.stamp().mark() != Mark::None) {
        // A living writer would still hold the lock.
        if (kind == LockKind::Read && files_.isWritable()) {
            // The read lock is given up before the write lock is asked for: two readers that each
            // kept theirs while waiting to write would block each other.
            lock = {};
            lock = lockAs(LockKind::Write);
        }
        recover(files_);
    }
    catchUp();
    return lock;
}

void TableStore::catchUp() {
    if (fieldsBeforeRewrite_) {
        load(*fieldsBeforeRewrite_);
        fieldsBeforeRewrite_.reset();
    }
    stamp_ = files_.stamp();
    // Taken from the stamp, so that the count and the stamp that isUndisturbed() compares belong
    // to one state.
    rowCount_ = little<qint32>(&stamp_.bytes[kRowCountOffset]);
    if (index_) {
        index_->pages().forget();
        indexCounter_ = index_->changeCounter();
    }
    stale_ = false;
    noteChange();
}

TableStore::WriteLock TableStore::lockForWriting() {
    // The table's commit lock comes last, so settle() checks the stamp and the index counter when
    // the other open parts are already locked. A part that is not open leaves its place empty.
    WriteLock locks;
    for (const Part part : {kMemoPart, kIndexPart})
        if (StagedFile* file = files_.opened(part); file && files_.isShared())
            locks[part] = ByteLock::await(*file, kHeaderLockByte);
    locks[kTablePart] = settle(LockKind::Write);
    return locks;
}

void TableStore::noteWritten(const RowWrites& rows) {
    for (const RowWrite& row : rows)
        if (row.number < 0)
            writtenRows_.insert(row.number, row.written);
}

void TableStore::noteCommitted() {
    rewriting_ = false;
    fieldsBeforeRewrite_.reset();
    try {
        stamp_ = files_.stamp();
        indexCounter_ = index_ ? index_->changeCounter() : 0;
        stale_ = stamp_.mark() != Mark::None;
    } catch (const Error&) {
        stale_ = true;  // the commit stands; the next read meets the fault again
    }
}

void TableStore::abandon() {
    files_.discard();
    // fieldsBeforeRewrite_ stays set, because catchUp() needs it to load again what is dropped
    // here. Until then tags() is empty.
    if (std::exchange(rewriting_, false)) {
        // Recovery may remove the files that these two stand on.
        index_.reset();
        memo_ = {};
        writtenRows_.clear();
    }
    spoilt_ = false;
    stale_ = true;
    noteChange();
}

}  // namespace dms::tables
