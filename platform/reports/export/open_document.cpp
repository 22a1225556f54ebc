/*
 * Holds what text documents and spreadsheets in OpenDocument form have in common: the XML
 * envelope, the register of automatic styles, and the escaping. writeOpenDocument() has one of the
 * two builders fill an OpenDocument, then wraps its pieces either as a single flat XML file or as
 * a zip package. The builders ask for styles while they write the body, so styles() is complete
 * only after they return.
 */
#include "platform/reports/export/open_document.h"

#include <QRegularExpression>

#include "platform/office/zip_writer.h"
#include "platform/reports/export/report_sheet.h"
#include "platform/reports/export/writers.h"

namespace dms {
namespace {

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Wraps content in the root element and declares every prefix that the builders use. The prefix
// and the name in the URN can differ: "draw" belongs to "drawing", "number" to "datastyle". An
// element with a new prefix needs its pair here, or the XML is not well-formed with regard to
// namespaces.
QByteArray xmlFile(const QString& root, const QString& content, const QString& attributes = {}) {
    QString namespaces = " xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
    for (const auto& [prefix, name] : {std::pair{"office", "office"},
                                       {"style", "style"},
                                       {"text", "text"},
                                       {"table", "table"},
                                       {"draw", "drawing"},
                                       {"number", "datastyle"},
                                       {"fo", "xsl-fo-compatible"},
                                       {"svg", "svg-compatible"}})
        namespaces += QString(" xmlns:%1=\"urn:oasis:names:tc:opendocument:xmlns:%2:1.0\"").arg(prefix, name);
    return QString("%1<office:%2%3 office:version=\"1.2\"%4>\n%5</office:%2>\n")
        .arg(kDeclaration, root, attributes, namespaces, content)
        .toUtf8();
}

QString office(const QString& element, const QString& content) {
    return QString("<office:%1>\n%2</office:%1>\n").arg(element, content);
}

// Lists the package itself as "/" and its two XML streams. Another stream added to the zip in
// writeOpenDocument() needs an entry here too.
QByteArray manifest(const QString& mediaType) {
    const auto entry = [](const QString& path, const QString& type) {
        return QString("<manifest:file-entry manifest:full-path=\"%1\" manifest:media-type=\"%2\"/>\n")
            .arg(path, type);
    };
    return (kDeclaration +
            QString(
                "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                "manifest:version=\"1.2\">\n") +
            entry("/", mediaType) + entry("content.xml", "text/xml") + entry("styles.xml", "text/xml") +
            "</manifest:manifest>\n")
        .toUtf8();
}

}  // namespace

QString OpenDocument::style(const QString& family, const QString& properties, const QString& attributes) {
    return named("style:style", QString(" style:family=\"%1\"%2").arg(family, attributes), properties);
}

QString OpenDocument::dataStyle(const QString& element, const QString& parts) {
    return named(element, {}, parts);
}

QString OpenDocument::named(const QString& element, const QString& attributes, const QString& content) {
    // The whole definition is the key, so equal requests share one style and the file does not
    // grow with every cell or row. The lookup inserts an empty name when the key is new, so size()
    // already counts it and the first style is S1. All kinds of style share this numbering, which
    // keeps the names distinct across families.
    QString& name = names_[element + attributes + content];
    if (name.isEmpty()) {
        name = "S" + QString::number(names_.size());
        styles_ += QString("<%1 style:name=\"%2\"%3>%4</%1>\n").arg(element, name, attributes, content);
    }
    return name;
}

QString odf::length(double points) {
    return QString::number(points, 'f', 2) + "pt";
}

QString odf::characters(const QString& text) {
    // XML readers of this format drop blanks at the start of a paragraph and fold a run into one,
    // so those are written as counted elements. For two blanks, "a", three blanks, "b c", the
    // matches have lengths 2 and 3, and the single blank before "c" stays a plain character.
    static const QRegularExpression kDroppedBlanks("^ +| {2,}");
    // Escaping comes first; done afterwards it would also escape the inserted elements.
    const QString escaped = text.toHtmlEscaped();
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& blanks : kDroppedBlanks.globalMatch(escaped)) {
        result += escaped.mid(done, blanks.capturedStart() - done) +
                  QString("<text:s text:c=\"%1\"/>").arg(blanks.capturedLength());
        done = blanks.capturedEnd();
    }
    return result + escaped.mid(done);
}

// Attributes for bold, italic and underline appear only when set. Equal styles thus give equal
// strings, which is what named() compares.
QString odf::textProperties(const TextStyle& style) {
    return QString(
               "<style:text-properties fo:font-family=\"'%1'\" fo:font-size=\"%2pt\" fo:color=\"%3\"%4%5%6/>")
        .arg(style.face.toHtmlEscaped(), QString::number(style.size), QColor(style.colour).name(),
             style.bold ? " fo:font-weight=\"bold\"" : "", style.italic ? " fo:font-style=\"italic\"" : "",
             style.underline ? " style:text-underline-style=\"solid\"" : "");
}

void writeOpenDocument(FileSystem& files, const QString& path, const Document& document,
                       ReportFormat format) {
    // Every format other than the two text ones takes the spreadsheet path, where sheetOf() first
    // turns the pages into cells.
    const OpenDocument xml = format == ReportFormat::Odt || format == ReportFormat::Fodt
                                 ? openDocumentText(document)
                                 : openDocumentSpreadsheet(sheetOf(document));
    const QString mediaType = "application/vnd.oasis.opendocument." + xml.kind;
    const QString pageLayout =
        "<style:page-layout style:name=\"Paper\">" + xml.pageLayout + "</style:page-layout>\n";
    // The names must agree across functions: this master page refers to the layout "Paper" above,
    // and the table style in openDocumentSpreadsheet() refers to "Standard".
    const QString masterPage = office(
        "master-styles", "<style:master-page style:name=\"Standard\" style:page-layout-name=\"Paper\"/>\n");
    const QString body = office("body", office(xml.kind, xml.body));

    // The flat form has no manifest or mimetype entry, so the type becomes an attribute of the
    // root, and both sets of automatic styles share one element.
    if (format == ReportFormat::Fodt || format == ReportFormat::Fods)
        return files.writeAll(
            path, xmlFile("document",
                          office("styles", {}) + office("automatic-styles", pageLayout + xml.styles()) +
                              masterPage + body,
                          QString(" office:mimetype=\"%1\"").arg(mediaType)));

    ZipWriter zip(files);
    // The standard wants this entry first and uncompressed, so that the type can be read from the
    // leading bytes of the package. Keep it ahead of the others.
    zip.addBytes("mimetype", mediaType.toUtf8(), ZipWriter::Packing::Stored);
    zip.addBytes("content.xml", xmlFile("document-content", office("automatic-styles", xml.styles()) + body));
    // The page layout goes here, beside the master page that uses it, while the styles used by the
    // body stay in content.xml.
    zip.addBytes("styles.xml",
                 xmlFile("document-styles",
                         office("styles", {}) + office("automatic-styles", pageLayout) + masterPage));
    zip.addBytes("META-INF/manifest.xml", manifest(mediaType));
    zip.save(path);
}

}  // namespace dms
