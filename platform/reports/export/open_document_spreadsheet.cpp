/*
 * Builds the spreadsheet form of an OpenDocument from a Sheet: one table, with its columns first
 * and then its rows, as the format requires. Each cell that is not null carries its typed value,
 * its displayed text and a cell style, which for numbers and dates refers to a data style. Both
 * are requested from the OpenDocument while the body grows, and equal ones are shared there.
 */
#include "platform/reports/export/open_document.h"
#include "platform/values/formats.h"

namespace dms {
namespace {

// Column widths of the sheet count digits; the file wants a length. The default of 12 digits gives
// 12 x 5.6 = 67.2, written as "67.20pt".
constexpr double kPointsPerDigit = 5.6;
constexpr double kDefaultColumnWidth = 12;

// Day, month and year with points between them, and on request the time with colons. The long
// style pads to two digits and writes the year in full: 05.03.2024 07:08:09.
QString dateParts(bool withTime) {
    const auto joined = [](const QStringList& parts, const QString& separator) {
        QStringList elements;
        for (const QString& part : parts)
            elements << "<number:" + part + " number:style=\"long\"/>";
        return elements.join("<number:text>" + separator + "</number:text>");
    };
    const QString date = joined({"day", "month", "year"}, ".");
    return withTime ? date + "<number:text> </number:text>" + joined({"hours", "minutes", "seconds"}, ":")
                    : date;
}

/// Empty for a text.
QString dataStyleOf(OpenDocument& xml, const Value& value, const CellStyle& style) {
    if (value.is(Value::Type::Text))
        return {};
    // What is neither text nor number counts as a date here. Null values never get this far,
    // because cellXml() returns before.
    if (!value.is(Value::Type::Number))
        return xml.dataStyle("number:date-style", dateParts(value.is(Value::Type::DateTime)));
    // The digits after the point set the decimals and a comma sets the grouping: "#,##0.00" gives
    // 2 and true, "0" gives 0 and false.
    return xml.dataStyle(
        "number:number-style",
        QString("<number:number number:decimal-places=\"%1\" number:min-integer-digits=\"1\" "
                "number:grouping=\"%2\"/>")
            .arg(style.numberFormat.section(u'.', 1).size())
            .arg(style.numberFormat.contains(u',') ? "true" : "false"));
}

QString cellStyleOf(OpenDocument& xml, const Value& value, const CellStyle& style) {
    // Indexed by the value of style.horizontal, so the order must follow that enumeration; its
    // first two values both align to the start.
    constexpr const char* kAlignments[] = {"start", "start", "center", "end"};
    // The data style has to exist first, since the cell style refers to it by name.
    const QString format = dataStyleOf(xml, value, style);
    // Members of TextStyle that are not listed in the braces, colour among them, keep their
    // defaults.
    return xml.style(
        "table-cell",
        QString("<style:table-cell-properties style:text-align-source=\"fix\"/>"
                "<style:paragraph-properties fo:text-align=\"%1\"/>")
                .arg(kAlignments[static_cast<int>(style.horizontal)]) +
            odf::textProperties({style.fontName, style.fontSize, style.bold, style.italic, style.underline}),
        format.isEmpty() ? QString() : QString(" style:data-style-name=\"%1\"").arg(format));
}

// The value in a form independent of language and format, which the spreadsheet calculates with;
// the text beside it in the cell is only what is displayed.
QString typeAttributes(const Value& value) {
    if (value.is(Value::Type::Text))
        return "office:value-type=\"string\"";
    if (value.is(Value::Type::Number))
        return QString("office:value-type=\"float\" office:value=\"%1\"").arg(value.number().toString());
    return QString("office:value-type=\"date\" office:date-value=\"%1\"")
        .arg(value.is(Value::Type::Date) ? value.date().toString(Qt::ISODate)
                                         : value.dateTime().toString("yyyy-MM-ddTHH:mm:ss"));
}

QString cellXml(OpenDocument& xml, const Value& value, const CellStyle& style) {
    // This must come first: typeAttributes() would take a null for a date with time. An empty cell
    // also goes without its style.
    if (value.isNull())
        return "<table:table-cell/>";
    return QString("<table:table-cell table:style-name=\"%1\" %2><text:p>%3</text:p></table:table-cell>")
        .arg(cellStyleOf(xml, value, style), typeAttributes(value), odf::characters(displayText(value)));
}

}  // namespace

OpenDocument openDocumentSpreadsheet(const Sheet& sheet) {
    OpenDocument xml;
    xml.kind = "spreadsheet";
    // The paper is A4 portrait whatever the report's own size; the scaling fits all columns on the
    // width of one page.
    xml.pageLayout =
        "<style:page-layout-properties fo:page-width=\"210mm\" fo:page-height=\"297mm\" "
        "style:scale-to-X=\"1\"/>";
    xml.body = QString("<table:table table:name=\"%1\" table:style-name=\"%2\">\n")
                   .arg(sheet.name().toHtmlEscaped(),
                        xml.style("table", {}, " style:master-page-name=\"Standard\""));
    // A table has at least one column and one row.
    const int columns = std::max(1, sheet.columnCount());
    for (int column = 1; column <= columns; ++column) {
        // A width of zero or less means that none is set.
        const double digits = sheet.columnWidth(column) > 0 ? sheet.columnWidth(column) : kDefaultColumnWidth;
        const QString style =
            xml.style("table-column", QString("<style:table-column-properties style:column-width=\"%1\"/>")
                                          .arg(odf::length(digits * kPointsPerDigit)));
        xml.body += QString("<table:table-column table:style-name=\"%1\"/>\n").arg(style);
    }
    // Rows and columns count from 1. Each row writes a cell for every column, empty ones included,
    // so a value stays in its column.
    for (int row = 1; row <= std::max(1, sheet.rowCount()); ++row) {
        xml.body += "<table:table-row>";
        for (int column = 1; column <= columns; ++column)
            xml.body += cellXml(xml, sheet.value(row, column), sheet.style(row, column));
        xml.body += "</table:table-row>\n";
    }
    xml.body += "</table:table>\n";
    return xml;
}

}  // namespace dms
