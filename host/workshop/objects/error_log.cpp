#include "host/workshop/objects/error_log.h"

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
    try {
        appendLogLine(context_, path_,
                      QString("%1, relace %2: %3").arg(details).arg(dataSession).arg(error.text()));
    } catch (const Error& failure) {
        qWarning("%s\n%s", error.what(), failure.what());
        text += "\n\nChybu se nepodařilo zapsat do protokolu. " + failure.text();
    }
    if (!lPreskocDialog)
        context_.desktop.show(
            {.text = text, .title = context_.desktop.applicationCaption(), .icon = Icon::Stop});
}

void appendLogLine(const Context& context, const QString& path, const QString& text) {
    const QStringList columns{context.clock.now().toString("yyyy-MM-dd HH:mm:ss"),
                              context.goQV ? context.goQV->uzi_uzjm : QString(),
                              QString(text).remove(u'\r').replace(u'\n', u' ')};
    context.files().append(path, (columns.join(u'\t') + u'\n').toUtf8());
}

}  // namespace dms
