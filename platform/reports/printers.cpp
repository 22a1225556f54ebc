#include "platform/reports/printers.h"

#include <QLibrary>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/values/error.h"

namespace dms {
namespace {

/// Qt hands a job to CUPS and does not look at the answer. The library, which Qt has loaded, keeps the status
/// of this thread's last request.
bool spoolerRefusedLastJob() {
    constexpr int kFirstErrorStatus = 0x0400;
    const auto lastStatus = reinterpret_cast<int (*)()>(QLibrary::resolve("cups", 2, "cupsLastError"));
    return lastStatus && lastStatus() >= kFirstErrorStatus;
}

}  // namespace

std::vector<InstalledPrinter> SystemPrinters::installed() const {
    std::vector<InstalledPrinter> printers;
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        printers.push_back({printer.printerName(),
                            printer.location().isEmpty() ? printer.description() : printer.location()});
    return printers;
}

QString SystemPrinters::defaultPrinter() const {
    return QPrinterInfo::defaultPrinterName();
}

bool SystemPrinters::isReady(const QString& name) const {
    const QPrinterInfo printer = QPrinterInfo::printerInfo(name);
    return !printer.isNull() && printer.state() != QPrinter::Error;
}

void SystemPrinters::print(const QString& name, const Document& document, PageRange range) {
    const QPrinterInfo found = QPrinterInfo::printerInfo(name);
    // Given a printer that is gone, QPrinter would quietly take another one.
    if (found.isNull())
        throw Error(kWriteFailed, QString("Tiskárna %1 není k dispozici.").arg(name), name);
    QPrinter printer(found, QPrinter::HighResolution);
    printDocument(printer, document, range);
    if (spoolerRefusedLastJob())
        throw Error(kWriteFailed,
                    QString("Sestava %1: Tiskárna %2 úlohu nepřijala.").arg(document.name, name), name);
}

}  // namespace dms
