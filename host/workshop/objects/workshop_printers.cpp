/*
 * Adds a printer that writes PDF files to the printers of the system. installed() decides which of
 * the two the user is offered, while isReady() and print() go by the name alone.
 */
#include "host/workshop/objects/workshop_printers.h"

#include <QPrinter>

namespace dms {

std::vector<InstalledPrinter> WorkshopPrinters::installed() const {
    if (settings_.isOn("printing/system_printers")) {
        if (auto printers = SystemPrinters::installed(); !printers.empty())
            return printers;
    }
    // Also reached when the settings ask for system printers but none is installed.
    return {{kFilePrinter, folders_.printJobs()}};
}

bool WorkshopPrinters::isReady(const QString& name) const {
    return name == kFilePrinter || SystemPrinters::isReady(name);
}

/// The login keeps two users apart who draw the same number at once.
QString WorkshopPrinters::nextJobFile(const QString& report) const {
    // The number goes on from the highest one in the folder: with 0007-abc-x.pdf present, the next
    // file starts with 0008. A name that does not start with a number counts as 0.
    int last = 0;
    for (const QString& job : context_.files().files(folders_.printJobs(), "*.pdf"))
        last = std::max(last, job.section(u'-', 0, 0).toInt());
    // Before there is a `goQV`, the login part stays empty.
    const QString login = context_.goQV ? context_.goQV->uzi_uzjm : QString();
    return folders_.printJobs() +
           QString("%1-%2-%3.pdf").arg(last + 1, 4, 10, QChar(u'0')).arg(login, report);
}

void WorkshopPrinters::print(const QString& name, const Document& document, PageRange range) {
    if (name != kFilePrinter)
        return SystemPrinters::print(name, document, range);

    context_.files().makeFolder(folders_.printJobs());
    context_.files().replaceWith(nextJobFile(document.name), [&](const QString& temporary) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary);
        printDocument(printer, document, range);
    });
}

}  // namespace dms
