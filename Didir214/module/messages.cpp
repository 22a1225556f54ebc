/*
 * Words the failure texts and shows the warning box. Only reportFailedAction() also passes the
 * error on to the host.
 */
#include "Didir214/module/messages.h"

namespace dms {

QString conflictText(const Context& context, const Error& error, const QString& procedure) {
    // One arg() call with all the texts replaces them in a single pass, so a "%1" inside an error
    // text stays as it is.
    return QString("Konflikt:\r\nP: %1\r\nL: %2\r\nE: %3 - %4")
        .arg(procedure, QString::number(error.line()), QString::number(error.number()),
             context.shownText(error));
}

QString reportFailedAction(const Context& context, const QString& sentence, const Error& error,
                           const QString& procedure) {
    // "rezervovat" becomes "frmobsahprohlidky.rezervovat".
    const QString where = QString(kContentsFormName) + u'.' + procedure;
    context.report(error, where);
    return QString("%1\r\n\r\nE:  %2 - %3\r\nP:  %4\r\nL:  %5\r\n")
        .arg(sentence, QString::number(error.number()), context.shownText(error), where,
             QString::number(error.line()));
}

void showWarning(const Context& context, const QString& text, std::chrono::milliseconds timeout) {
    context.desktop.show({.text = text, .title = "Upozornění", .icon = Icon::Warning, .timeout = timeout});
}

}  // namespace dms
