#pragma once

#include "platform/suite/context.h"

namespace dms {

/// `goEr`: adds one line for each error to a log file, and shows the error unless `lPreskocDialog` is set.
class ErrorLog : public ErrorManager {
public:
    /// `context` gives the user, the clock and the desktop, and gets the error's number in `goApp.ierror`.
    ErrorLog(const Context& context, QString path) : context_(context), path_(std::move(path)) {}

    void Handle(const Error& error, const QString& source, int dataSession) override;

private:
    const Context& context_;
    QString path_;
};

/// Adds a line to a log file of the host: the time, the user and `text` with its line breaks taken out.
void appendLogLine(const Context& context, const QString& path, const QString& text);
void appendLogLine(FileSystem& files, const QString& path, const QDateTime& time, const QString& user,
                   const QString& text);

/// What the log says of a commit that a killed process left unfinished. Tables are named from `root` on.
QString recoveryLogText(const RecoveredCommit& commit, const QString& root);

}  // namespace dms
