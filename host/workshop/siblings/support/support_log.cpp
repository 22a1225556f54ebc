/*
 * Appends support events as tab-separated lines to a text file, and answers support requests by
 * logging them instead of carrying them out. LoggingSupport and hostEvent() both go through
 * write(), which puts the time and the user in front of the category and the cells. The path and
 * the user are taken from the configuration once, at construction, so a log that already exists
 * does not follow a later change.
 */
#include "host/workshop/siblings/support/support_log.h"

#include "platform/os/paths.h"

namespace dms {
namespace {

constexpr std::chrono::milliseconds kNoticeShownFor{5000};

}  // namespace

SupportLog::SupportLog(const Context& context)
    : files_(context.files()),
      clock_(context.clock),
      path_(joinPath(context.configuration().cfn_systemroot, "podpory.log")),
      user_(context.configuration().uzi_uzjm) {}

void SupportLog::write(const QString& category, const QStringList& cells) const {
    QStringList line = QStringList{clock_.now().toString(Qt::ISODate), user_, category} + cells;
    for (QString& cell : line)
        cell = cell.simplified();  // no cell can begin another cell or line
    // An empty cell stays as an empty column, so the cells after it keep their places.
    const QByteArray bytes = line.join(u'\t').toUtf8() + '\n';
    try {
        files_.append(path_, bytes);
    } catch (const Error& error) {
        qWarning("%s %s", error.what(), bytes.constData());
    }
}

void SupportLog::hostEvent(const QString& kind, const QString& subject, int make, int number,
                           const QString& text) const {
    write(kind, {subject, QString("značka %1").arg(make), QString::number(number), text});
}

void LoggingSupport::oPodpory(Context& context, const SupportRequest& request, const SupportSwitches&) {
    evysledek = false;
    // Makes a log for each request, so it has the user and the path that the configuration holds
    // at that moment.
    SupportLog(context).write(request.name,
                              {"nevyřízeno", request.caption, QString("sklad %1").arg(request._skladid),
                               request._filter, request._odkud, request._soubor, request._param1});
    context.desktop.notice(
        QString("Požadavek „%1“ nebyl vyřízen, jen zapsán do protokolu podpory.").arg(request.caption),
        kNoticeShownFor);
}

}  // namespace dms
