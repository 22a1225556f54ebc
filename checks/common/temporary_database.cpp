/*
 * Closes the database before deleting its files, so that the session no longer holds it open by
 * then.
 */
#include "checks/common/temporary_database.h"

#include "platform/os/paths.h"

namespace dms {

void dropTemporaryDatabase(DataSession& session, const QString& path) {
    session.closeDatabase(stemOf(path));
    for (const QString& name : session.files().files(folderOf(path), stemOf(path) + ".*"))
        session.files().remove(joinPath(folderOf(path), name));
}

}  // namespace dms
