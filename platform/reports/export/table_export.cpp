/*
 * Streams a cursor's visible records into a workbook, CSV, fixed-width text or XML. exportTable
 * settles the columns and the decimal point once, then picks the writer by format. The three text
 * kinds share writeRecords and differ in the function that turns a row into bytes; workbooks are
 * filled through fillSheet. A caller that prefers CSV to an error for too many records can ask
 * countRecords and formatFor first, since exportTable never changes the format itself.
 */
#include "platform/reports/export/table_export.h"

#include <QRegularExpression>

#include "platform/office/workbook_writer.h"
#include "platform/tables/data_session.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

struct Column {
    int position;
    Field field;
    QString heading;

    // A binary field gives a null value here, so the writers need no case of their own for it.
    Value of(const Row& row) const { return field.binary ? Value() : row.valueAt(position); }
};
using Columns = std::vector<Column>;

Columns columnsOf(const Structure& structure, const QStringList& names) {
    Columns columns;
    for (const QString& name : names)
        columns.push_back({structure.indexOf(name.trimmed()), structure[name.trimmed()], name.trimmed()});
    // Runs only when no names are given; otherwise the columns follow the names, and one named
    // twice is written twice.
    for (int position = 0; names.isEmpty() && position < structure.size(); ++position)
        columns.push_back({position, structure[position], structure[position].name});
    return columns;
}

// The first count that is refused, not the last one allowed: with 65,535 for Xls, 65,534 records
// still fit.
int recordLimit(TableFormat format) {
    if (format == TableFormat::Xls)
        return kXlsRecordLimit;
    return format == TableFormat::Xlsx ? kXlsxRecordLimit : std::numeric_limits<int>::max();
}

int decimalsOf(const Field& field, const Decimal& number) {
    if (field.type == FieldType::Currency)
        return 4;
    // A Double may carry more decimals than its field declares, and keeps them: in a field with 2,
    // 0.125 gives 3 decimals and 0.5 gives 2.
    return field.type == FieldType::Double ? std::max(field.decimals, number.decimals()) : field.decimals;
}

void fillSheet(SheetWriter& sheet, const Cursor& cursor, const Columns& columns, int limit) {
    int number = 0;
    for (const Column& column : columns) {
        sheet.put(1, ++number, column.heading, {.bold = true});
        // As text, a code such as 007 does not turn into a number when its cell is edited.
        if (column.field.valueType() == Value::Type::Text)
            sheet.setColumnStyle(number, {.numberFormat = "@"});
        else if (column.field.decimals > 0)
            sheet.setColumnStyle(number, {.numberFormat = "0." + QString(column.field.decimals, u'0')});
    }
    std::vector<Value> values(columns.size());
    int records = 0;
    cursor.forEach([&](const Row& row) {
        // Counted while writing, so the limit holds even when the caller did not ask formatFor.
        if (++records >= limit)
            throw Error(kInvalidArgument, QString("Do sešitu lze zapsat nejvýše %1 záznamů.").arg(limit - 1));
        std::ranges::transform(columns, values.begin(), [&](const Column& column) { return column.of(row); });
        sheet.addRow(values);
    });
}

/// Writes `head`, a piece for each record and `tail`, a block at a time.
void writeRecords(const Cursor& cursor, const QString& path,
                  const std::function<QByteArray(const Row&)>& piece, const QByteArray& head = {},
                  const QByteArray& tail = {}) {
    constexpr qsizetype kBlock = 1 << 18;
    FileSystem& files = cursor.session().files();
    files.replaceWith(path, [&](const QString& temporary) {
        const auto file = files.open(temporary, {.write = true, .creation = FileMode::Creation::Always});
        qint64 written = 0;
        QByteArray block = head;
        cursor.forEach([&](const Row& row) {
            // A block is written once it reaches 256 KiB, so memory holds little more than that
            // and one record, however long the table.
            block += piece(row);
            if (block.size() >= kBlock) {
                file->write(written, block);
                written += std::exchange(block, {}).size();
            }
        });
        // Runs without any records too, so that an empty table still gives XML its head and tail.
        file->write(written, block + tail);
    });
}

/// A value of any type but text; empty for null and for an empty date.
QString plainText(const Value& value, const Field& field, const Formats& formats) {
    if (value.is(Value::Type::Number))
        return value.number().toString(decimalsOf(field, value.number()), formats.decimalPoint);
    if (value.is(Value::Type::Logical))
        return value.logical() ? "T" : "F";
    if (value.isEmpty())
        return {};
    return value.is(Value::Type::Date) ? dateText(value.date(), formats)
                                       : dateTimeText(value.dateTime(), formats);
}

QByteArray csvLine(const Row& row, const Columns& columns, const Formats& formats) {
    QStringList cells;
    for (const Column& column : columns) {
        const Value value = column.of(row);
        // The quotes keep semicolons and line breaks inside the text from ending the field: a;"b"
        // becomes "a;""b""".
        cells << (value.is(Value::Type::Text) ? u'"' + trimRight(value.text()).replace(u'"', "\"\"") + u'"'
                                              : plainText(value, column.field, formats));
    }
    return encode(QString(cells.join(u';') + "\r\n"));
}

/// Fields that are stored as binary numbers or dates take the width of their longest text.
int fixedWidth(const Field& field) {
    switch (field.type) {
        case FieldType::Integer:
            return 11;
        case FieldType::Currency:
            return 21;
        case FieldType::Double:
            return 38;
        case FieldType::Date:
            return 10;
        case FieldType::DateTime:
            return 19;
        // Zero makes fixedLine pass over the field without reading it.
        case FieldType::Memo:
            return 0;
        default:
            return field.width;
    }
}

QByteArray fixedLine(const Row& row, const Columns& columns, const Formats& formats) {
    QString line;
    for (const Column& column : columns) {
        const int width = fixedWidth(column.field);
        const Value value = width > 0 ? column.of(row) : Value();
        // Line breaks become blanks one for one, so a record stays on one line and later fields
        // keep their positions.
        if (value.is(Value::Type::Text))
            line += padRight(value.text().replace(u'\r', u' ').replace(u'\n', u' '), width);
        else if (value.is(Value::Type::Number) && column.field.type != FieldType::Double)
            line += numberText(value.number(), width, decimalsOf(column.field, value.number()),
                               formats.decimalPoint);
        else
            line += plainText(value, column.field, formats).rightJustified(width);
    }
    return encode(QString(line + "\r\n"));
}

QString xmlName(const QString& name) {
    static const QRegularExpression kNotOfAName("[^\\p{L}0-9_]");
    // Letters with diacritics stay, other signs become underscores, and a leading digit gets one
    // before it: "1. Cena" gives _1__cena.
    const QString safe = lower(name).replace(kNotOfAName, "_");
    return safe.isEmpty() || safe.front().isDigit() ? u'_' + safe : safe;
}

QString xmlText(const Value& value, const Field& field) {
    static const QRegularExpression kNotOfXml(R"([\x00-\x08\x0B\x0C\x0E-\x1F])");
    // Escaping must come first, or it would spoil the & of &#13;. The carriage return is written
    // that way because an XML reader turns a bare one into a line feed.
    if (value.is(Value::Type::Text))
        return trimRight(value.text()).toHtmlEscaped().replace(kNotOfXml, " ").replace(u'\r', "&#13;");
    if (value.is(Value::Type::Logical))
        return value.logical() ? "true" : "false";
    if (value.is(Value::Type::Date))
        return value.date().toString(Qt::ISODate);
    if (value.is(Value::Type::DateTime))
        return value.dateTime().toString("yyyy-MM-ddTHH:mm:ss");
    // Default formats, so the decimal point chosen for CSV and TXT does not reach XML.
    return plainText(value, field, {});
}

void writeXml(const Cursor& cursor, const QString& path, Columns columns) {
    const QString element = xmlName(cursor.alias());
    // The columns are this function's own copy, so their headings can give way to element names,
    // worked out once for all records.
    for (Column& column : columns)
        column.heading = xmlName(column.field.name);
    const auto record = [&](const Row& row) {
        QString fields;
        // A single arg call fills all places at once, so a %1 within the data stays as it is.
        for (const Column& column : columns)
            fields += QString("\t\t<%1>%2</%1>\n").arg(column.heading, xmlText(column.of(row), column.field));
        return QString("\t<%1>\n%2\t</%1>\n").arg(element, fields).toUtf8();
    };
    writeRecords(cursor, path, record, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n", "</data>\n");
}

}  // namespace

int countRecords(const Cursor& cursor) {
    int count = 0;
    cursor.forEach([&](const Row&) { ++count; });
    return count;
}

TableFormat formatFor(TableFormat wanted, int records) {
    return records >= recordLimit(wanted) ? TableFormat::Csv : wanted;
}

void exportTable(const Cursor& cursor, const QString& path, TableFormat format,
                 const TableExportOptions& options) {
    // Looked up before the file is touched, so an unknown field stops the export early.
    const Columns columns = columnsOf(cursor.structure(), options.fields);
    // Only the decimal point comes from the options or the session; dates follow the default
    // Formats.
    const Formats formats{.decimalPoint = options.decimalPoint.isNull()
                                              ? cursor.session().settings().formats.decimalPoint
                                              : options.decimalPoint};
    switch (format) {
        case TableFormat::Xls:
        case TableFormat::Xlsx:
            return writeWorkbook(
                cursor.session().files(), path,
                format == TableFormat::Xls ? WorkbookFormat::Xls : WorkbookFormat::Xlsx, {.autoFit = true},
                [&](SheetWriter& sheet) { fillSheet(sheet, cursor, columns, recordLimit(format)); });
        case TableFormat::Csv:
            return writeRecords(cursor, path, [&](const Row& row) { return csvLine(row, columns, formats); });
        case TableFormat::Txt:
            return writeRecords(cursor, path,
                                [&](const Row& row) { return fixedLine(row, columns, formats); });
        case TableFormat::Xml:
            return writeXml(cursor, path, columns);
    }
}

}  // namespace dms
