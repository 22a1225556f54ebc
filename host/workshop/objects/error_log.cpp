/*
 * Turns errors and recovered commits into lines of a log with tabs between the columns, and shows
 * errors to the user. Handle() logs before it shows, so that the message can also say that logging
 * failed. The appendLogLine() that takes a Context only looks up the clock and the user for the
 * other one, which also serves callers that have no Context.
 */
#include "host/workshop/objects/error_log.h"

#include <QDir>

#include "platform/suite/interrupted_work.h"

namespace dms {

void ErrorLog::Handle(const Error& error, const QString& source, int dataSession) {
    if (context_.goApp)
        context_.goApp->ierror = error.number();

    // The log keeps where in the program it arose; the user is told the form, as the suite names it.
    const QString place = source.isEmpty() ? error.procedure() : source + ", " + error.procedure();
    const QString details =
        QString("Chyba %1 (%2, řádek %3)").arg(error.number()).arg(place).arg(error.line());
    const QString shownPlace = Context::shownPlace(error, source);
    QString text = context_.shownText(error) + "\n\n" +
                   (shownPlace.isEmpty() ? QString("Chyba %1").arg(error.number())
                                         : QString("Chyba %1 (%2)").arg(error.number()).arg(shownPlace));
    // A failed write must not hide the error being handled: both go out as a warning, and the user
    // reads of the failure in the same message.
    try {
        appendLogLine(context_, path_,
                      QString("%1, relace %2: %3").arg(details).arg(dataSession).arg(error.text()));
    } catch (const Error& failure) {
        qWarning("%s\n%s", error.what(), failure.what());
        text += "\n\nChybu se nepodařilo zapsat do protokolu. " + failure.text();
    }
    // The flag silences only the message; the number in goApp and the log line are already
    // written.
    if (!lPreskocDialog)
        context_.desktop.show(
            {.text = text, .title = context_.desktop.applicationCaption(), .icon = Icon::Stop});
}

void appendLogLine(const Context& context, const QString& path, const QString& text) {
    appendLogLine(context.files(), path, context.clock.now(),
                  context.goQV ? context.goQV->uzi_uzjm : QString(), text);
}

void appendLogLine(FileSystem& files, const QString& path, const QDateTime& time, const QString& user,
                   const QString& text) {
    // Each entry has to stay on one line: "a\r\nb" becomes "a b". The text comes last, so a tab
    // within it does not shift the time or the user.
    const QStringList columns{time.toString("yyyy-MM-dd HH:mm:ss"), user,
                              QString(text).remove(u'\r').replace(u'\n', u' ')};
    files.append(path, (columns.join(u'\t') + u'\n').toUtf8());
}

QString recoveryLogText(const RecoveredCommit& commit, const QString& root) {
    QStringList tables;
    // With the root "/w/", the table "/w/data/x.dbf" is logged as "data/x.dbf".
    for (const QString& table : commit.tables)
        tables << QDir(root).relativeFilePath(table);
    const char* outcome = commit.outcome == tables::Outcome::Undone     ? "vrácen zpět"
                          : commit.outcome == tables::Outcome::Finished ? "dokončen"
                                                                        : "uveden do celistvého stavu";
    const QString work = describeWork(commit.writer.operation, commit.writer.workstation, commit.started);
    // One arg() call fills the three places in a single pass, so a "%2" within a table's name is
    // not taken for a place.
    return QString("Nedokončený zápis%1 byl %2. Tabulky: %3.")
        .arg(work.isEmpty() ? QString() : " (" + work + ")", outcome, tables.join(", "));
}

}  // namespace dms
