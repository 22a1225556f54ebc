#pragma once

#include "platform/tables/commit/backups.h"
#include "platform/tables/index/index_file.h"
#include "platform/tables/store/byte_lock.h"
#include "platform/tables/store/pending_rows.h"
#include "platform/tables/store/row_locks.h"

namespace dms::tables {

/// A whole row on its way into the table.
struct RowWrite {
    RecordNumber number;  ///< not positive for a new row
    RowImage image;
    RecordNumber written = 0;  ///< its number in the file, once it is there
};
using RowWrites = std::vector<RowWrite>;

/// What an empty table is made of. Making one checks the definition and touches no file.
struct TableFormat {
    TableFormat(const TableDefinition& definition, const QString& alias, bool longNames,
                const QString& container = {}, quint8 flags = 0);

    QByteArray header;
    std::vector<Field> described;
    std::vector<TagKey> tags;
    bool hasMemo = false;
};

/// One table's files as one session has them open, shared by the session's cursors on it.
class TableStore {
public:
    /// Gives the fields as the table's container describes them; none for a free table.
    using Describer = std::function<std::vector<Field>(const TableStore&)>;
    /// What a writer holds for the length of a commit.
    using WriteLock = std::array<ByteLock, 3>;

    /// Opens a table that exists.
    TableStore(TableFiles files, CodePage unmarked, const Describer& describe = {});
    /// Makes an empty table of the files.
    TableStore(TableFiles files, const TableFormat& format);
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;

    TableFiles& files() { return files_; }
    const QString& path() const { return files_.path(); }
    bool isInMemory() const { return files_.system() == nullptr; }
    const TableHeader& header() const { return header_; }
    /// Empty for a free table.
    QString containerPath() const;
    /// Whether its fields have the names and defaults that a container keeps for them.
    bool isDescribed() const { return described_; }
    const RowLayout& layout() const { return *layout_; }
    const std::shared_ptr<const RowLayout>& sharedLayout() const { return layout_; }
    const MemoFile& memo() const { return memo_; }
    const std::vector<TagKey>& tags() const;
    /// Throws kIndexDamaged while a failed rewrite has left the table without its tags.
    const TagKey& tagAt(int position) const;
    std::optional<int> findTag(const QString& name) const;
    StoredRow rowOf(RecordNumber number, RowImage image) const {
        return {*layout_, memo_, number, std::move(image)};
    }
    RowKeys keysOf(RecordNumber number, const RowImage& image) const;

    /// Rises with every change that this session has made or noticed.
    quint64 revision() const { return revision_; }
    void noteChange() { ++revision_; }

    // What the session keeps about the table.

    RowLocks& locks() { return locks_; }
    PendingRows& transactionRows() { return transactionRows_; }
    RecordNumber newRowNumber() { return --lastNewRow_; }
    /// The number that a new row got in the file; any other number as it is.
    RecordNumber currentNumberOf(RecordNumber number) const;

    // Reading.

    /// Runs `reading` on a state of the files that no commit has half changed. It takes no lock unless a
    /// commit gets in its way; then it runs a second time, so it must start from scratch and call no
    /// stranger's code.
    template <typename Reading>
    void read(Reading reading);

    /// These three are for use inside read() or under lockForWriting().
    RecordNumber rowCount() const { return rowCount_; }
    QByteArray readRows(RecordNumber first, int count) const;
    IndexFile& index() { return *index_; }

    // Writing. Rows go through commitRows(), which uses these.

    /// Why no row may be changed, if that is so.
    std::optional<Error> refusalToWrite() const;
    /// In memory and while being rewritten, a table takes writes without a commit.
    bool isDirect() const { return isInMemory() || rewriting_; }
    WriteLock lockForWriting();
    /// Throws kDuplicateKey before it has changed anything.
    void stage(RowWrites& rows);
    /// Stages what stage() keeps back: the index pages and the header.
    void finishStaging();
    /// Remembers which numbers the new rows have got.
    void noteWritten(const RowWrites& rows);
    void noteCommitted();
    /// Forgets all that is staged or cached. The next use recovers the files if they need it.
    void abandon();

    /// The next value of an auto-increment field. No rollback of rows takes it back.
    qint32 takeAutoValue(int field);
    qint32 nextAutoValue(int field) const;
    /// Sees to it that later values are higher than this one.
    void passAutoValue(int field, qint32 value);

    // Rewriting in place, for a table that nobody else has open.

    bool isRewriting() const { return rewriting_; }
    /// Until the next commit, abandon() puts the files back as they are now.
    void beginRewrite();
    /// Whether a write has failed halfway since, so that the rewrite can only be abandoned.
    bool isSpoilt() const { return spoilt_; }
    void spoil() { spoilt_ = rewriting_; }
    /// Direct writes so far.
    quint64 directWrites() const { return directWrites_; }
    void reformat(const TableFormat& format);
    void removeAllRows();
    /// Gives the table these tags, with the keys of all rows.
    void rebuildIndex(const std::vector<TagKey>& tags);
    /// Puts back the copies of a table in memory.
    void replaceFiles(Backups copies, const std::vector<Field>& described);

private:
    /// Reads the header, memo file and index anew.
    void load(const std::vector<Field>& described);
    bool isUndisturbed() const;
    /// Locks out writers, recovers from a dead one and catches up with the files.
    ByteLock settle(LockKind kind);
    void catchUp();
    void stageRow(RowWrite& row, const RowKeys& before, const RowKeys& after);
    /// Passes what a rewrite has staged on to the disk once it grows large.
    void writeBehind();
    void formatIndex(const std::vector<TagKey>& tags);
    qint64 offsetOf(RecordNumber number) const;
    void changeAutoValue(int field, const std::function<qint64(qint32 next, int step)>& change);

    TableFiles files_;
    CodePage unmarked_ = CodePage::Windows1250;
    TableHeader header_;
    std::shared_ptr<const RowLayout> layout_;
    MemoFile memo_;
    std::optional<IndexFile> index_;
    RecordNumber rowCount_ = 0;

    // The state of the files that the row count and the cached pages belong to.
    Stamp stamp_;
    quint32 indexCounter_ = 0;
    bool stale_ = true;
    quint64 revision_ = 0;

    bool rewriting_ = false;
    bool spoilt_ = false;
    quint64 directWrites_ = 0;
    std::optional<std::vector<Field>> fieldsBeforeRewrite_;

    RowLocks locks_;
    PendingRows transactionRows_;
    RecordNumber lastNewRow_ = 0;
    QHash<RecordNumber, RecordNumber> writtenRows_;
    bool described_ = false;
};

template <typename Reading>
void TableStore::read(Reading reading) {
    if (!stale_) {
        try {
            reading();
            if (isUndisturbed())
                return;
        } catch (const Error&) {
            if (isUndisturbed())
                throw;
        }
    }
    const ByteLock lock = settle(LockKind::Read);
    reading();
}

}  // namespace dms::tables
