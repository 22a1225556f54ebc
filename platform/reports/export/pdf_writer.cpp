#define POINTERHOLDER_TRANSITION 4

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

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
        writer.setPageLayout(layoutOf(page));
        if (!(painter.isActive() ? writer.newPage() : painter.begin(&writer)))
            throw Error(kWriteFailed, "Dokument PDF nelze vytvořit.");
        paintPage(painter, page);
    }
    painter.end();
    return buffer.data();
}

std::string randomPassword() {
    std::array<quint32, 4> bits;
    QRandomGenerator::system()->generate(bits.begin(), bits.end());
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex().toStdString();
}

void setProperties(QPDF& pdf, const PdfOptions& options) {
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    for (const auto& [key, text] :
         {std::pair{"/Author", options.author}, {"/Title", options.title}, {"/Subject", options.subject}})
        if (!text.isEmpty())
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(text.toStdString()));
}

void protect(QPDFWriter& writer, const PdfOptions& options) {
    const PdfPermissions& may = options.permissions;
    if (may == PdfPermissions{} && options.userPassword.isEmpty() && options.ownerPassword.isEmpty())
        return;
    const std::string owner =
        options.ownerPassword.isEmpty() ? randomPassword() : options.ownerPassword.toStdString();
    // AES-256, whose passwords are UTF-8 and so may be Czech.
    writer.setR6EncryptionParameters(options.userPassword.toStdString().c_str(), owner.c_str(),
                                     /*allow_accessibility=*/true, may.copy, /*allow_assemble=*/may.change,
                                     may.annotate, /*allow_form_filling=*/may.annotate, may.change,
                                     may.print ? qpdf_r3p_full : qpdf_r3p_none,
                                     /*encrypt_metadata_aes=*/true);
}

}  // namespace

QByteArray toPdf(const Document& document, const PdfOptions& options) {
    const QByteArray painted = paintPdf(document);
    try {
        QPDF pdf;
        pdf.processMemoryFile("report", painted.constData(), painted.size());
        setProperties(pdf, options);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        protect(writer, options);
        writer.write();
        const auto written = writer.getBufferSharedPointer();
        return {reinterpret_cast<const char*>(written->getBuffer()),
                static_cast<qsizetype>(written->getSize())};
    } catch (const std::exception& failure) {
        throw Error(kWriteFailed, QString("Dokument PDF nelze dokončit (%1).").arg(failure.what()));
    }
}

}  // namespace dms
