#pragma once

#include <QDateTime>

#include "platform/tables/commit/table_files.h"

namespace dms::tables {

/// The note of a bulk transaction, which rewrites its tables in place behind their backups and so leaves no
/// journal until it commits. The note names each table before it is first changed, and says when the work
/// has taken effect: after a kill, all its tables are put back together and the work is told once. The owner
/// holds the note's lock while the work lasts, so a note whose lock is free belongs to a process that is
/// gone.
class WorkNote {
public:
    static constexpr char kExtension[] = "work";

    struct Content {
        WriterLabel writer;
        QDateTime started;   ///< UTC
        QStringList tables;  ///< as the note's file system spells them
        bool decided = false;
    };

    WorkNote(FileSystem& system, WriterLabel writer) : system_(system), writer_(std::move(writer)) {}
    /// Removes the note: by now the tables are whole, whichever way the work ended.
    ~WorkNote();
    WorkNote(const WorkNote&) = delete;
    WorkNote& operator=(const WorkNote&) = delete;

    /// Before the table is first changed. The note lies beside the first table.
    void add(const QString& table);
    /// After the one step at which the work takes effect.
    void decide();

    /// An empty note, or one of a torn first line, names no table.
    static Content read(FileSystem& system, const File& note);

private:
    void append(const QString& line);

    FileSystem& system_;
    WriterLabel writer_;
    std::unique_ptr<File> file_;
    QStringList tables_;
    bool decided_ = false;
};

}  // namespace dms::tables
