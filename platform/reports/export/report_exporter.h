#pragma once

#include "platform/os/file_system.h"
#include "platform/reports/page.h"

namespace dms {

/// Doc is rich text, which word processors open under that extension. Fodt and Fods are the flat, unzipped
/// forms of Odt and Ods. The spreadsheet kinds hold the report's texts, numbers and dates in rows and
/// columns, without its lines and pictures.
enum class ReportFormat { Pdf, Doc, Html, Rtf, Xls, Odt, Fodt, Ods, Fods };

struct PdfPermissions {
    bool print = true;
    bool change = true;
    bool copy = true;
    bool annotate = true;

    static constexpr PdfPermissions printOnly() { return {true, false, false, false}; }
    static constexpr PdfPermissions nothing() { return {false, false, false, false}; }
    bool operator==(const PdfPermissions&) const = default;
};

/// There is no mode of font embedding to choose: fonts are always embedded, as Czech letters need it.
struct PdfOptions {
    QString author;
    QString title;
    QString subject;
    PdfPermissions permissions;
    /// Lifts the permissions. When it is empty, a random one protects them.
    QString ownerPassword;
    /// Needed to open the file, unless empty.
    QString userPassword;
};

/// Collects laid-out reports and writes them as one file. Nothing is written before finish(), so an exporter
/// may be kept between calls, or dropped.
class ReportExporter {
public:
    /// Refuses a target that cannot be written: kInvalidPath for a bad name or a missing folder, and
    /// kAccessDenied for a file that is protected or open elsewhere.
    ReportExporter(FileSystem& files, QString path, ReportFormat format);

    const QString& path() const { return path_; }
    /// Other formats than PDF take no options.
    void setPdfOptions(PdfOptions options) { pdf_ = std::move(options); }
    const PdfOptions& pdfOptions() const { return pdf_; }

    /// Adds the pages behind those collected so far. In PDF and HTML each page keeps its size; the word
    /// processors' kinds take the first page's.
    void add(Document document);

    /// Writes the file; one that exists is replaced only by a complete new one. Throws kInvalidArgument when
    /// no page was added.
    void finish();

private:
    FileSystem* files_;
    QString path_;
    ReportFormat format_;
    PdfOptions pdf_;
    Document collected_;
};

}  // namespace dms
