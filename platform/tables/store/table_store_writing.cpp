// Staging rows, and rewriting a table as a whole.
#include <QScopeGuard>

#include "platform/tables/format/bytes.h"
#include "platform/tables/store/table_view.h"

namespace dms::tables {
namespace {

constexpr qint64 kWriteBehind = 1 << 20;
// Bytes read at a time: rows of 200 bytes come in blocks of 5242.
constexpr int kRebuildBlock = 1 << 20;

QByteArray todayInHeader() {
    const QDate today = QDate::currentDate();
    return QByteArray()
        .append(char(today.year() % 100))
        .append(char(today.month()))
        .append(char(today.day()));
}

/// A refusal names the table, since it may be any of those that a run creates.
QByteArray namedHeader(const TableDefinition& definition, const QString& alias, const QString& container,
                       quint8 flags) {
    try {
        return newHeader(definition, container, flags);
    } catch (const Error& error) {
        throw Error(error.number(), QString("Tabulku %1 nelze vytvořit. %2").arg(alias, error.text()), alias);
    }
}

}  // namespace

TableFormat::TableFormat(const TableDefinition& definition, const QString& alias, bool longNames,
                         const QString& container, quint8 flags)
    : header(namedHeader(definition, alias, container, flags)) {
    if (longNames)
        described = definition.structure.fields();
    const TableHeader parsed = TableHeader::read(*memoryFile(alias, header));
    hasMemo = parsed.hasMemo();
    const RowLayout layout(parsed, described, definition.codePage, alias);
    for (const Tag& tag : definition.tags)
        tags.emplace_back(tag, layout, alias);
    // The result is thrown away. Formatting in memory brings out here what the tags would
    // otherwise raise in reformat(), when files are already being changed.
    IndexFile::format(*memoryFile(alias), tags);
    if (!tags.empty())
        header[kFlagsOffset] = char(parsed.flags | kHasIndex);
}

std::optional<Error> TableStore::refusalToWrite() const {
    if (!files_.isWritable() || header_.version == kVersionWithOldMemo)
        return Error(kReadOnly, QString("Tabulku %1 lze pouze číst.").arg(path()), path());
    if (index_)
        return index_->foreignTag();
    // While stale_ is set, an absent index_ proves nothing, since abandon() may have dropped it
    // until the next reload.
    if ((header_.flags & kHasIndex) && !stale_) {
        const QString missing = partPath(path(), kIndexPart);
        return Error(kIndexDamaged, QString("K tabulce %1 chybí soubor %2.").arg(path(), missing), missing);
    }
    return std::nullopt;
}

void TableStore::stage(RowWrites& rows) {
    std::vector<RowKeys> keys;
    keys.reserve(rows.size());
    // New rows are numbered on from the last one: with 40 rows in the table, two new ones become
    // 41 and 42. rowCount_ itself moves in stageRow().
    RecordNumber count = rowCount_;
    for (RowWrite& row : rows) {
        row.written = row.number > 0 ? row.number : ++count;
        keys.push_back(keysOf(row.written, row.image));
    }
    TableView(*this).checkCandidates(rows, keys);

    // An exception from here on can leave some rows written and others not. In a rewrite such
    // writes may be on the disk already, so it is marked as spoilt; otherwise they are merely
    // staged, and abandon() discards them.
    auto halfway = qScopeGuard([this] { spoil(); });
    noteChange();
    directWrites_ += rewriting_;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RecordNumber number = rows[i].number;
        // The old keys must be computed before stageRow() overwrites the stored row that they come
        // from.
        stageRow(rows[i], number > 0 && index_ ? keysOf(number, {readRows(number, 1)}) : RowKeys(), keys[i]);
    }
    halfway.dismiss();
}

void TableStore::stageRow(RowWrite& row, const RowKeys& before, const RowKeys& after) {
    layout_->storeMemos(row.image, memo_);
    StagedFile& table = files_.table();
    table.write(offsetOf(row.written), row.image.bytes);
    // The end mark moves behind each appended row, which needs new rows in ascending order: row 41
    // puts the mark where row 42 starts, and row 42 then overwrites it.
    if (row.written > rowCount_) {
        rowCount_ = row.written;
        table.write(offsetOf(rowCount_ + 1), QByteArrayView(&kEndOfRows, 1));
    }
    // A rewrite's new rows get their keys sorted, and each empty tag is then written whole.
    if (index_ && rewriting_ && before.empty())
        index_->addLater(row.written, after, row.image.isDeleted());
    else if (index_)
        index_->update(row.written, before, after);
    writeBehind();
}

void TableStore::writeBehind() {
    // Outside a rewrite nothing is passed on early, because abandon() undoes a failed commit by
    // discarding the staged bytes.
    if (rewriting_)
        for (const Part part : kParts)
            if (StagedFile* file = files_.opened(part); file && file->stagedBytes() > kWriteBehind)
                file->apply();
}

void TableStore::finishStaging() {
    if (index_)
        index_->flush();
    QByteArray dateAndCount = todayInHeader().append(4, '\0');
    putLittle<qint32>(dateAndCount.data() + kRowCountOffset - kDateOffset, rowCount_);
    // Date and count lie side by side, so one write of seven bytes covers both. It is left out
    // when the stamp shows the same bytes, as for a second update on the same day that adds no
    // rows. Direct writes skip the comparison, since the stamp does not follow them.
    if (isDirect() || dateAndCount != QByteArrayView(&stamp_.bytes[kDateOffset], dateAndCount.size()))
        files_.table().write(kDateOffset, dateAndCount);
}

qint32 TableStore::nextAutoValue(int field) const {
    char next[4] = {};
    files_.table().read(header_.columns[field].counterOffset, next);
    return little<qint32>(next);
}

void TableStore::changeAutoValue(int field, const std::function<qint64(qint32, int)>& change) {
    const ByteLock lock = settle(LockKind::Write);
    const int offset = header_.columns[field].counterOffset;
    // Unless writes are direct, the counter goes past the staged bytes to the disk, so abandon()
    // cannot take a value back. The lock above keeps other sessions from taking the same value
    // meanwhile.
    File& file = isDirect() ? files_.table() : files_.table().disk();
    char counter[5] = {};
    file.read(offset, counter);
    const qint32 old = little<qint32>(counter);
    // The byte after the counter is the step, and 0 counts as 1. In takeAutoValue(), a counter of
    // 7 with step 5 gives out 7 and stores 12. The sum is made in 64 bits, so going past the
    // largest 32-bit value is noticed and throws before anything is written.
    const qint64 next = change(old, std::max<int>(1, quint8(counter[4])));
    if (next > std::numeric_limits<qint32>::max())
        throw Error(kNumericOverflow, QString("Číselná řada tabulky %1 je vyčerpána.").arg(path()), path());
    if (next != old)
        writeWord(file, offset, qToLittleEndian(quint32(next)));
}

qint32 TableStore::takeAutoValue(int field) {
    qint32 taken = 0;
    changeAutoValue(field, [&](qint32 next, int step) { return qint64(taken = next) + step; });
    return taken;
}

void TableStore::passAutoValue(int field, qint32 value) {
    // The counter does not go down: at 10, value 4 changes nothing, while value 10 makes it 11.
    changeAutoValue(field, [&](qint32 next, int) { return std::max<qint64>(next, qint64(value) + 1); });
}

void TableStore::beginRewrite() {
    if (isDirect())
        return;
    // The lock itself is dropped at once; what counts is that the files are recovered and caught
    // up with before they are copied.
    settle(LockKind::Write);
    auto failed = qScopeGuard([this] { stale_ = true; });
    makeBackups(files_);
    failed.dismiss();
    rewriting_ = true;
    fieldsBeforeRewrite_ = layout_->structure().fields();
}

void TableStore::replaceFiles(Backups copies, const std::vector<Field>& described) {
    index_.reset();
    files_ = TableFiles(path(), std::move(copies));
    load(described);
}

void TableStore::reformat(const TableFormat& format) {
    index_.reset();
    memo_ = {};
    if (format.hasMemo)
        MemoFile::format(files_.findOrCreate(kMemoPart));
    else
        files_.remove(kMemoPart);
    if (format.tags.empty())
        files_.remove(kIndexPart);
    else
        IndexFile::format(files_.findOrCreate(kIndexPart), format.tags);

    QByteArray bytes = format.header + kEndOfRows;
    bytes.replace(kDateOffset, 3, todayInHeader());
    // The new header would wipe the mark that the file bears during the rewrite, and settle() goes
    // by that mark when it decides on recovery.
    if (rewriting_)
        bytes.replace(kMarkOffset, kMarkSize, &files_.stamp().bytes[kMarkOffset], kMarkSize);
    files_.table().write(0, bytes);
    files_.table().resize(bytes.size());
    ++directWrites_;
    load(format.described);
}

void TableStore::formatIndex(const std::vector<TagKey>& tags) {
    const std::vector<TagKey> kept = tags;  // they may be the index's own
    index_.reset();
    if (!kept.empty()) {
        IndexFile::format(files_.findOrCreate(kIndexPart), kept);
        const char flags = char(header_.flags | kHasIndex);
        files_.table().write(kFlagsOffset, QByteArrayView(&flags, 1));
    }
    // load() reads the row count from the file again, so it must be written first; otherwise the
    // zero set by removeAllRows() would be lost.
    finishStaging();
    ++directWrites_;
    // A copy, because load() may replace the layout that owns these fields.
    load(std::vector(layout_->structure().fields()));
}

void TableStore::removeAllRows() {
    rowCount_ = 0;
    writtenRows_.clear();
    files_.table().write(header_.length, QByteArrayView(&kEndOfRows, 1));
    files_.table().resize(header_.length + 1);
    if (header_.hasMemo())
        MemoFile::format(files_.findOrCreate(kMemoPart));
    formatIndex(tags());
}

void TableStore::rebuildIndex(const std::vector<TagKey>& tags) {
    formatIndex(tags);
    if (!index_)
        return;
    const int length = header_.rowLength;
    for (RecordNumber first = 1; first <= rowCount_;) {
        const QByteArray block = readRows(first, std::min(rowCount_ - first + 1, kRebuildBlock / length));
        for (qsizetype at = 0; at < block.size(); at += length, ++first) {
            // The image borrows the block's memory without copying it, so it must not outlive the
            // block.
            const RowImage row{QByteArray::fromRawData(block.constData() + at, length)};
            index_->addLater(first, keysOf(first, row), row.isDeleted());
        }
    }
    index_->flush();
}

}  // namespace dms::tables
