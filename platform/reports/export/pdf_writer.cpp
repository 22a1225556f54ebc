/*
 * Paints the pages into a PDF in memory with Qt, then passes the bytes to finishPdf(), which adds
 * what is left: author, title, subject, passwords and permissions. Failures of either step reach
 * the caller as kWriteFailed.
 */
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include "platform/reports/export/pdf_finishing.h"
#include "platform/reports/export/writers.h"
#include "platform/reports/painting.h"
#include "platform/values/error.h"

namespace dms {
namespace {

QByteArray paintPdf(const Document& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter;
    for (const PrintedPage& page : document.pages) {
        // Set before the page is opened, since begin() and newPage() take up the layout that holds
        // at that moment. Pages can thus differ in size and orientation.
        writer.setPageLayout(layoutOf(page));
        // The first page comes from begin() and every later one from newPage(); calling newPage()
        // for the first as well would leave a blank sheet in front.
        if (!(painter.isActive() ? writer.newPage() : painter.begin(&writer)))
            throw Error(kWriteFailed, "Dokument PDF nelze vytvořit.");
        paintPage(painter, page);
    }
    // Ending the painter completes the file, so the buffer may be read only afterwards.
    painter.end();
    return buffer.data();
}

// Four random words of 32 bits, written as 32 hexadecimal digits.
std::string randomPassword() {
    std::array<quint32, 4> bits;
    QRandomGenerator::system()->generate(bits.begin(), bits.end());
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex().toStdString();
}

std::optional<PdfProtection> protectionOf(const PdfOptions& options) {
    const PdfPermissions& may = options.permissions;
    // Only default permissions together with two empty passwords leave the file unencrypted; a
    // single changed permission is enough to encrypt it.
    if (may == PdfPermissions{} && options.userPassword.isEmpty() && options.ownerPassword.isEmpty())
        return std::nullopt;
    // The owner password lifts the restrictions, so when none is given a random one is used, which
    // is neither returned nor stored.
    const std::string owner =
        options.ownerPassword.isEmpty() ? randomPassword() : options.ownerPassword.toStdString();
    return PdfProtection{
        options.userPassword.toStdString(), owner, may.print, may.copy, may.change, may.annotate};
}

}  // namespace

QByteArray toPdf(const Document& document, const PdfOptions& options) {
    // Stays outside the try, so the Error that paintPdf() throws keeps its own message. `painted`
    // must live until finishPdf() returns, which reads it through a view.
    const QByteArray painted = paintPdf(document);
    try {
        return QByteArray::fromStdString(finishPdf({painted.constData(), static_cast<size_t>(painted.size())},
                                                   {{"/Author", options.author.toStdString()},
                                                    {"/Title", options.title.toStdString()},
                                                    {"/Subject", options.subject.toStdString()}},
                                                   protectionOf(options)));
    } catch (const std::exception& failure) {
        // The library's own words are English; they are for whoever looks into the fault.
        qWarning("%s", failure.what());
        throw Error(kWriteFailed, "Dokument PDF nelze dokončit.");
    }
}

}  // namespace dms
