#pragma once

#include <array>

#include "platform/tables/commit/staged_file.h"
#include "platform/tables/format/table_header.h"

namespace dms::tables {

enum Part { kTablePart, kMemoPart, kIndexPart };
constexpr Part kParts[] = {kTablePart, kMemoPart, kIndexPart};

/// With ".dbf" when it has no extension.
QString tablePath(const QString& path);
/// The path of a table's memo or index file.
QString partPath(const QString& table, Part part);
QString oldMemoPath(const QString& table);

/// What a table's header says of a writer that is at work on it, or died at it (docs/commit-protocol.md).
enum class Mark : quint8 {
    None = 0,
    Committing = 0xA5,  ///< a journal at the end of the table file may have to be undone
    Rewriting = 0xB6,   ///< only the backups are whole
};
constexpr int kMarkOffset = 16;
constexpr int kMarkSize = 5;  ///< with the commit counter behind it

/// Who writes through a table's files. Every commit keeps it, so that whoever has to finish or undo the
/// commit after a kill can say whose work it was.
struct WriterLabel {
    QString operation;  ///< as the user knows it, such as an import; empty when nobody named it
    QString workstation;
};

class WorkNote;
struct RecoveredCommit;

/// The first bytes of a table. Every commit changes them before it changes anything else.
struct Stamp {
    std::array<char, kFixedHeaderSize> bytes{};

    Mark mark() const;
    quint32 commitCounter() const;
    bool operator==(const Stamp&) const = default;
};

/// The files of one table, on the disk or in memory. The memo and index files are opened when first needed.
class TableFiles {
public:
    /// Opens for writing where the user may, since even a reader may have to undo a dead writer's commit.
    TableFiles(FileSystem& system, const QString& path, FileMode mode);
    /// Files in memory, which start empty.
    explicit TableFiles(const QString& name);
    /// Takes over copies of a table's files, and treats them as files in memory.
    TableFiles(const QString& name, std::array<std::unique_ptr<File>, 3> copies);

    /// Null unless the files are on the disk.
    FileSystem* system() const { return system_; }
    const QString& path() const { return path_; }
    bool isWritable() const { return writable_; }
    bool isShared() const { return shared_; }

    StagedFile& table() const { return *parts_[kTablePart]; }
    /// Null when there is no such file.
    StagedFile* find(Part part);
    /// Null when it has not been needed so far.
    StagedFile* opened(Part part) const { return parts_[part].get(); }
    StagedFile& findOrCreate(Part part);
    void remove(Part part);

    Stamp stamp() const;
    /// Marks the table as Committing and raises its commit counter, which it gives.
    quint32 beginCommit();
    void setMark(Mark mark);

    void apply();
    void discard();
    void sync();

    WriterLabel writer;
    /// Of the bulk transaction that the table takes part in, which lists it there before it is rewritten.
    std::shared_ptr<WorkNote> note;
    /// Told of each commit that a dead writer left here and that recovery has finished or undone.
    std::function<void(const RecoveredCommit&)> onRecovered;

private:
    QString pathOf(Part part) const;

    FileSystem* system_ = nullptr;
    QString path_;
    bool writable_ = true;
    bool shared_ = false;
    std::array<std::unique_ptr<StagedFile>, 3> parts_;
};

}  // namespace dms::tables
