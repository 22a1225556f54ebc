/*
 * A constant table lists the kinds of file the export form can write, and two methods derive from
 * a row what the form shows. caption() turns the row's text key into the button's text, and
 * isAllowed() combines the user's right with the list that the caller of the print dialog passed.
 * Rows stay in static memory, so callers may keep references to them.
 */
#include "kvu_libs/forms/export/export_kinds.h"

#include "platform/values/text.h"

namespace dms {
namespace {

// The export rights.
constexpr int kPdf = 221;
constexpr int kWorkbook = 222;
constexpr int kDocument = 223;
constexpr int kHtml = 224;
constexpr int kRichText = 225;
constexpr int kXml = 226;
constexpr int kPlainText = 228;

// The form lays out its buttons in this order. Two rows share the key KVU228: XLS2 writes the
// report's pages, XLS the cursor's data.
constexpr ExportKind kKinds[] = {
    {"PDF", ReportFormat::Pdf, ".pdf", kPdf, "KVU224", "KVU225"},
    {"DOC", ReportFormat::Doc, ".DOC", kDocument, "KVU226", "KVU227"},
    {"HTML", ReportFormat::Html, ".htm", kHtml, "KVU234", "KVU235"},
    {"RTF", ReportFormat::Rtf, ".RTF", kRichText, "KVU10246", ""},
    {"XLS2", ReportFormat::Xls, ".XLS", kWorkbook, "KVU228", "KVU10189"},
    {"ODT", ReportFormat::Odt, ".ODT", kDocument, "KVU10247", "KVU227"},
    {"FODT", ReportFormat::Fodt, ".FODT", kDocument, "KVU10248", "KVU227"},
    {"ODS", ReportFormat::Ods, ".ODS", kWorkbook, "KVU10249", "KVU227"},
    {"FODS", ReportFormat::Fods, ".FODS", kWorkbook, "KVU10250", "KVU227"},
    {"XLS", TableFormat::Xls, ".xls", kWorkbook, "KVU228", "KVU229"},
    {"XLSX", TableFormat::Xlsx, ".xlsx", ExportKind::kNeedsNoRight, "", "KVU227"},
    {"CSV", TableFormat::Csv, ".csv", kPlainText, "KVU232", "KVU233"},
    {"TXT", TableFormat::Txt, ".txt", kPlainText, "KVU230", "KVU231"},
    {"XML", TableFormat::Xml, "", kXml, "KVU238", "KVU229"},
};

}  // namespace

std::span<const ExportKind> exportKinds() {
    return kKinds;
}

QString ExportKind::caption(const Context& context) const {
    const QString text = *captionKey ? context.text(captionKey) : name;
    // Variants with different alternatives compare unequal, so TableFormat::Xls gets no suffix
    // although it has the same text key.
    return format == decltype(format)(ReportFormat::Xls) ? text + " 2" : text;
}

bool ExportKind::isAllowed(const Context& context, const QString& lcPovExp) const {
    // Without a host, or when the host supplies no rights function, the right is not tested and
    // the caller's list alone decides.
    const HostConfiguration* host = context.goQV;
    if (right != kNeedsNoRight && host && host->upp_posQV && !host->upp_posQV(right))
        return false;
    // The caption's blanks do not count, or no list could ever allow "XLS 2".
    return trim(lcPovExp).isEmpty() || (lcPovExp.split(u',').contains(QString(name), Qt::CaseInsensitive) &&
                                        caption(context).remove(u' ').contains(name, Qt::CaseInsensitive));
}

}  // namespace dms
