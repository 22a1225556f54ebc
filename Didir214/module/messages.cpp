#include "Didir214/module/messages.h"

namespace dms {

QString conflictText(const Error& error) {
    return QString("Konflikt:\r\nP: %1\r\nL: %2\r\nE: %3 - %4")
        .arg(error.procedure(), QString::number(error.line()), QString::number(error.number()), error.text());
}

QString reportFailedAction(const Context& context, const QString& sentence, const Error& error) {
    context.report(error);
    return QString("%1\r\n\r\nE:  %2 - %3\r\nP:  %4.%5\r\nL:  %6\r\n")
        .arg(sentence, QString::number(error.number()), error.text(), kContentsFormName, error.procedure(),
             QString::number(error.line()));
}

void showWarning(const Context& context, const QString& text, std::chrono::milliseconds timeout) {
    context.desktop.show({.text = text, .title = "Upozornění", .icon = Icon::Warning, .timeout = timeout});
}

}  // namespace dms
