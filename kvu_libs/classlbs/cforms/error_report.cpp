#include "kvu_libs/classlbs/cforms/error_report.h"

#include "platform/values/text.h"

namespace dms {
namespace {

QString errorReport(const Context& context, const Error& error, const QString& form) {
    const auto padded = [](int number) { return padLeft(QString::number(number), 5); };
    // The program has no source text to show for its line, so the line names the procedure in its place.
    const QString place = Context::shownPlace(error, form);
    return QString(
               "Chyba objektu\r\n\r\n\t%1\r\n\r\n"
               "Událost / Metoda: \r\n\r\n\t%2\r\n\r\n"
               "Na řádku:\t%3\r\n"
               "Číslo řádku:\t%4\r\n\r\n"
               "Popis chyby:\t%5\r\n"
               "Číslo chyby:\t%6")
        .arg(form, upper(place.section(u'.', 1)), place, padded(error.line()), context.shownText(error),
             padded(error.number()));
}

}  // namespace

void reportFormError(const Context& context, const Error& error, const QString& form) {
    if (context.goEr)
        context.report(error, form);
    else
        context.desktop.show(
            {errorReport(context, error, form), context.desktop.applicationCaption(), Icon::Stop});
}

}  // namespace dms
