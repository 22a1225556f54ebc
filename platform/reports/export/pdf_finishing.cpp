// Loads a finished PDF into qpdf, sets its document properties, encrypts it if asked and writes it
// to memory again. The macro selects qpdf's std::shared_ptr interface and has to stand before the
// first qpdf header.
#define POINTERHOLDER_TRANSITION 4

#include "platform/reports/export/pdf_finishing.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace dms {
namespace {

// Four choices cover more rights of the format: change also governs assembling pages, and annotate
// also filling in forms. Reading aloud stays allowed in every case.
void protect(QPDFWriter& writer, const PdfProtection& may) {
    // AES-256, whose passwords are UTF-8 and so may be Czech.
    writer.setR6EncryptionParameters(may.userPassword.c_str(), may.ownerPassword.c_str(),
                                     /*allow_accessibility=*/true, may.copy, /*allow_assemble=*/may.change,
                                     may.annotate, /*allow_form_filling=*/may.annotate, may.change,
                                     may.print ? qpdf_r3p_full : qpdf_r3p_none,
                                     /*encrypt_metadata_aes=*/true);
}

}  // namespace

std::string finishPdf(std::string_view document, const std::map<std::string, std::string>& properties,
                      const std::optional<PdfProtection>& protection) {
    QPDF pdf;
    // qpdf reads from this memory without copying it, so the caller's bytes must outlive `pdf`.
    pdf.processMemoryFile("report", document.data(), document.size());
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    // An empty text leaves the entry as it was in the input.
    for (const auto& [key, text] : properties)
        if (!text.empty())
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(text));

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    if (protection)
        protect(writer, *protection);
    writer.write();
    // Holds the buffer while its bytes are copied into the result.
    const auto written = writer.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(written->getBuffer()), written->getSize()};
}

}  // namespace dms
