#pragma once

#include "host/workshop/folders.h"
#include "platform/suite/clock.h"
#include "platform/tables/data_session.h"

namespace dms {

/// Finishes or undoes what killed processes left unfinished anywhere in a workshop's folder, before anybody
/// reads it. Each commit goes into the error log once, and work that named its operation leaves a notice for
/// the program whose work it was.
class DataRecovery {
public:
    DataRecovery(const WorkshopFolders& folders, FileSystem& files, Clock& clock)
        : folders_(folders), files_(files), clock_(clock) {}

    /// The whole folder. Gives whether a living process still holds some of it, for again().
    bool run();
    /// What run() found held. Gives whether some of it is held still.
    bool again();
    /// Logs a commit that a session met and recovered.
    void tell(const RecoveredCommit& commit, const QString& user = {}) const;

private:
    bool tell(const FolderRecovery& recovery);

    WorkshopFolders folders_;
    FileSystem& files_;
    Clock& clock_;
    QStringList busy_;
};

}  // namespace dms
