/*
 * Writes laid-out documents to files and tells the user how it went. writeDocument lets errors
 * pass to its caller, and attemptOutput is the wrapper that turns them into a log entry and a
 * message. showWrittenFile falls back to exp_mess when no program opens the file.
 */
#include "kvu_libs/forms/print/rules/output_files.h"

namespace dms {

using namespace std::chrono_literals;

bool attemptOutput(const Context& context, const QString& failure, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Error& error) {
        context.log(error, "prn_set");
        context.desktop.show(
            {.text = failure + "\n\n" + error.text(), .title = context.text("KVU54"), .icon = Icon::Stop});
        return false;
    }
}

PdfOptions printOnlyPdf(const QString& author, const QString& title) {
    return {.author = author,
            .title = title,
            .subject = "Quor s.r.o.",
            .permissions = PdfPermissions::printOnly()};
}

void writeDocument(const Context& context, const QString& path, ReportFormat format, Document document,
                   const PdfOptions& options) {
    ReportExporter exporter(context.files(), path, format);
    exporter.setPdfOptions(options);
    exporter.add(std::move(document));
    // Has to come last, after the options and the document have been handed over.
    exporter.finish();
}

void exp_mess(const Context& context, const QString& path) {
    context.desktop.show({.text = "Export byl proveden do souboru: " + context.files().resolve(path),
                          .title = "Upozornění",
                          .icon = Icon::Information,
                          .timeout = 10s});
}

void showWrittenFile(const Context& context, const QString& path) {
    if (!context.desktop.openFile(context.files().resolve(path)))
        exp_mess(context, path);
}

}  // namespace dms
