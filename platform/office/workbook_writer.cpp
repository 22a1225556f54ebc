/*
 * Turns values into the few kinds of cell that a spreadsheet knows, whichever file format follows.
 * addRow() and put() make sure through reach() that the column exists; then write() checks the
 * limits, measures the content if asked to, and hands the cell to one of the subclass's virtual
 * functions. Styles are interned on the way, and a date may add one, so styles() and columns() are
 * final only after the last cell.
 */
#include "platform/office/workbook_writer.h"

#include <QRegularExpression>

#include "platform/office/day_numbers.h"
#include "platform/office/xls_writer.h"
#include "platform/office/xlsx_writer.h"
#include "platform/values/error.h"
#include "platform/values/formats.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kLongestText = 32'767;
constexpr int kLongestSheetName = 31;
constexpr double kWidestColumn = 255;
/// A longer number would lose digits as a double.
constexpr int kExactDigits = 15;

// Counts only the digits before the point: 123.45 has three. From sixteen on, write() stores the
// number as text.
bool fitsDouble(const Decimal& number) {
    const QString text = number.abs().toString();
    const qsizetype wholeDigits = text.contains(u'.') ? text.indexOf(u'.') : text.size();
    return wholeDigits <= kExactDigits;
}

qsizetype longestLine(const QString& text) {
    qsizetype longest = 0;
    for (const QStringView line : QStringView(text).tokenize(u'\n'))
        longest = std::max(longest, line.size());
    return longest;
}

qsizetype shownLength(const Value& value, const CellStyle& style) {
    switch (value.type()) {
        case Value::Type::Text:
            return longestLine(trimRight(value.text()));
        case Value::Type::Number:
            // The decimals of the format are added to the number's own length: 1234 in "0.00"
            // counts 4 + 2.
            return value.number().toString().size() + style.numberFormat.section(u'.', 1).size();
        case Value::Type::Date:
            return 10;
        case Value::Type::DateTime:
            return 19;
        case Value::Type::Logical:
            return 9;
        default:
            return 0;
    }
}

}  // namespace

// Content without length gives 0, without the margin of 2. Ten bold letters in size 10 need 10 *
// 1.15 * 1.1 + 2 = 14.65 digits.
double fittingWidth(const Value& value, const CellStyle& style) {
    const qsizetype length = shownLength(value, style);
    if (length == 0)
        return 0;
    // Capitals and bold letters are wider than the digit that widths are measured in.
    const double letter = value.is(Value::Type::Text) ? 1.15 : 1;
    const double scale = letter * (style.bold ? 1.1 : 1) * style.fontSize / CellStyle{}.fontSize;
    return std::min(kWidestColumn, static_cast<double>(length) * scale + 2);
}

SheetWriter::SheetWriter(const SheetOptions& options, Limits limits) : options_(options), limits_(limits) {}

// An empty row writes nothing but still takes up its number. The cells get the style of their
// column.
void SheetWriter::addRow(std::span<const Value> values) {
    const int row = ++lastRow_;
    const int count = static_cast<int>(values.size());
    if (count > 0)
        reach(count);
    for (int column = 1; column <= count; ++column)
        write(row, column, values[column - 1], columns_[column - 1].style);
}

void SheetWriter::addRow(const QStringList& texts) {
    addRow(std::vector<Value>(texts.begin(), texts.end()));
}

// The last row may be written to again; a following addRow() goes below it.
void SheetWriter::put(int row, int column, const Value& value, const CellStyle& style) {
    if (row < std::max(lastRow_, 1))
        throw Error(kInvalidArgument, QString("Řádek %1 listu již nelze zapsat.").arg(row));
    lastRow_ = row;
    reach(column);
    write(row, column, value, internStyle(styles_, style));
}

void SheetWriter::setColumnStyle(int column, const CellStyle& style) {
    reach(column);
    columns_[column - 1].style = internStyle(styles_, style);
}

void SheetWriter::setColumnWidth(int column, double characters) {
    reach(column);
    // Zero or less hands the width back to the content or the default.
    columns_[column - 1].width = std::clamp(characters, 0.0, kWidestColumn);
}

// Cuts before it replaces, and puts one character for one, so the name stays within 31: "A/B"
// becomes "A_B".
QString SheetWriter::sheetName() const {
    QString name = options_.name.trimmed().left(kLongestSheetName);
    name.replace(QRegularExpression(R"([\[\]:*?/\\]|^'|'$)"), "_");
    return name.isEmpty() ? SheetOptions{}.name : name;
}

std::vector<SheetWriter::Column> SheetWriter::columns() const {
    std::vector<Column> fitted = columns_;
    for (size_t i = 0; i < fitted.size(); ++i)
        if (fitted[i].width == 0)
            fitted[i].width = contentWidths_[i];
    return fitted;
}

// Keeps a format the caller chose, except "@", under which a date would appear as its bare day
// number.
int SheetWriter::withDefaultFormat(int style, const QString& numberFormat) {
    if (!styles_[style].numberFormat.isEmpty() && styles_[style].numberFormat != u"@")
        return style;
    CellStyle formatted = styles_[style];
    formatted.numberFormat = numberFormat;
    return internStyle(styles_, formatted);
}

// Grows both vectors together. write() indexes them without a check of its own and relies on this
// call.
void SheetWriter::reach(int column) {
    if (column < 1 || column > limits_.columns)
        throw Error(kInvalidArgument, QString("List má sloupce 1 až %1.").arg(limits_.columns));
    if (column > std::ssize(columns_)) {
        columns_.resize(column);
        contentWidths_.resize(column);
    }
}

void SheetWriter::write(int row, int column, const Value& value, int style) {
    if (row > limits_.rows)
        throw Error(kInvalidArgument, QString("List může mít nejvýše %1 řádků.").arg(limits_.rows));
    if (options_.autoFit)
        contentWidths_[column - 1] =
            std::max(contentWidths_[column - 1], fittingWidth(value, styles_[style]));
    // From here on places count from 0, as the virtual functions expect; the message below adds
    // the 1 back.
    --row;
    --column;

    const QString text = value.is(Value::Type::Text) ? trimRight(value.text()) : QString();
    if (text.size() > kLongestText)
        throw Error(kInvalidArgument, QString("Text na řádku %1 se nevejde do buňky.").arg(row + 1));

    // A text of blanks alone is empty by now and falls through to the last branch, as null and
    // bytes do. A blank cell is written only where its style differs from the column's, which
    // shows there anyway.
    if (!text.isEmpty())
        writeText(row, column, text, style);
    else if (value.is(Value::Type::Number) && fitsDouble(value.number()))
        writeNumber(row, column, value.number().toDouble(), style);
    else if (value.is(Value::Type::Number))
        writeText(row, column, value.number().toString(), style);
    else if (value.is(Value::Type::Logical))
        writeLogical(row, column, value.logical(), style);
    else if ((value.is(Value::Type::Date) || value.is(Value::Type::DateTime)) && !value.isEmpty())
        writeMoment(row, column, value, style);
    else if (style != columns_[column].style)
        writeBlank(row, column, style);
}

// Midnight on 1 March 1900 is 61, and 18:00 that day is 61.75. An earlier date has no number and
// is stored as the text that displayText() gives.
void SheetWriter::writeMoment(int row, int column, const Value& value, int style) {
    const bool hasTime = value.is(Value::Type::DateTime);
    const std::optional<double> day =
        dayNumber(value.date(), hasTime ? value.dateTime().time() : QTime(0, 0));
    if (!day)
        writeText(row, column, displayText(value), style);
    else
        writeNumber(row, column, *day,
                    withDefaultFormat(style, hasTime ? QStringLiteral(R"(dd\.mm\.yyyy hh:mm:ss)")
                                                     : QStringLiteral(R"(dd\.mm\.yyyy)")));
}

void writeWorkbook(FileSystem& files, const QString& path, WorkbookFormat format, const SheetOptions& options,
                   const std::function<void(SheetWriter&)>& fill) {
    if (format == WorkbookFormat::Xlsx)
        writeXlsx(files, path, options, fill);
    else
        writeXls(files, path, options, fill);
}

}  // namespace dms
