/*
 * Runs the table engine's recovery over the workshop's folder and passes on what it reports:
 * recovered commits to the error log and to notices, failures to the error log, and what is still
 * held to busy_. run() covers the whole folder and again() just what the last pass left in busy_;
 * both end in the private tell().
 */
#include "host/workshop/data_recovery.h"

#include "host/workshop/objects/error_log.h"
#include "platform/suite/interrupted_work.h"

namespace dms {

bool DataRecovery::run() {
    if (!files_.isFolder(folders_.root()))
        return false;
    return tell(TableEngine(files_).recoverFolder(folders_.root()));
}

bool DataRecovery::again() {
    return !busy_.isEmpty() && tell(TableEngine(files_).recoverAgain(busy_));
}

void DataRecovery::tell(const RecoveredCommit& commit, const QString& user) const {
    // Either may fail on a full disk; the data are whole all the same.
    try {
        appendLogLine(files_, folders_.errorLog(), clock_.now(), user,
                      recoveryLogText(commit, folders_.root()));
    } catch (const Error& error) {
        qWarning("%s", error.what());
    }
    // A try of its own, so that a log that cannot be written does not cost the notice.
    try {
        keepNotice(files_, folders_.data(), commit);
    } catch (const Error& error) {
        qWarning("%s", error.what());
    }
}

bool DataRecovery::tell(const FolderRecovery& recovery) {
    for (const RecoveredCommit& commit : recovery.recovered)
        tell(commit);
    for (const Error& error : recovery.failed) {
        try {
            appendLogLine(files_, folders_.errorLog(), clock_.now(), {},
                          QString("Chyba %1 při opravě dat: %2").arg(error.number()).arg(error.text()));
        } catch (const Error& failure) {
            qWarning("%s\n%s", error.what(), failure.what());
        }
    }
    // Replaced, not added to: once the list is empty, again() answers false without starting the
    // engine.
    busy_ = recovery.busy;
    return !busy_.isEmpty();
}

}  // namespace dms
