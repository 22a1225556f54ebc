#pragma once

#include "platform/tables/data_session.h"

// Work that a kill cut short and that the recovery of the data folder has finished or undone. The host logs
// each piece; these notices wait under the data root until the program whose work it was tells its user.
namespace dms {

struct InterruptedWork {
    QString operation;
    QString workstation;
    QDateTime started;  ///< UTC; invalid when not known
    tables::Outcome outcome = tables::Outcome::Unclear;
};

/// Keeps a notice of a commit that named its operation; others are only logged.
void keepNotice(FileSystem& files, const QString& dataRoot, const RecoveredCommit& commit);

/// The notices of these operations, oldest first. They are given once: they are gone afterwards.
std::vector<InterruptedWork> takeNotices(FileSystem& files, const QString& dataRoot,
                                         const QStringList& operations);

/// What is known of the work, as in "Import zákazníků, stanice 2, začátek 29.12.2026 17:00:03"; empty when
/// nothing is.
QString describeWork(const QString& operation, const QString& workstation, const QDateTime& started);

}  // namespace dms
