#pragma once

#include <QDateTime>

#include "platform/tables/commit/table_files.h"
#include "platform/values/error.h"

namespace dms::tables {

/// What recovery made of a commit.
enum class Outcome {
    Undone,    ///< as before the commit
    Finished,  ///< it had taken effect
    /// Killed before it had said more than that it began, or just after it took effect: either way whole.
    Unclear,
};

/// A commit that its writer left unfinished, as its recovery found it.
struct RecoveredCommit {
    WriterLabel writer;  ///< empty when the commit did not say
    QDateTime started;   ///< UTC; invalid when not known
    QStringList tables;  ///< all the commit's tables, as far as it said
    Outcome outcome = Outcome::Unclear;
};

/// Finishes or undoes the commit that has left its mark on the table, and with it those of the commit's other
/// tables that nobody else is at work on. The caller holds the table's commit lock. It may itself be
/// interrupted at any write. A transaction over several tables is told to `files.onRecovered`, once; the
/// work of a bulk transaction is told by its note (recoverFolder()).
void recover(TableFiles& files);
/// The same for this one table alone, and untold. For a commit that has just failed in this process.
void recoverAlone(TableFiles& files);

struct FolderRecovery {
    std::vector<RecoveredCommit> recovered;
    /// Notes and tables of commits whose writers are still at work, or that another process is recovering.
    QStringList busy;
    /// Tables that could not be recovered, such as for want of the right to write. Each names its table.
    std::vector<Error> failed;
};

/// Finishes or undoes every commit that a writer left unfinished in the folder and its subfolders. Of a
/// commit that a living process still holds, it leaves what that process holds.
FolderRecovery recoverFolder(FileSystem& system, const QString& folder);
/// Tries again what a recovery found busy.
FolderRecovery recoverAgain(FileSystem& system, const QStringList& busy);

}  // namespace dms::tables
