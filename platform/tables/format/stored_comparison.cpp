/*
 * Decides a field-against-constant comparison from a row's raw bytes. `of` does the work that is
 * the same for every row: it picks a form from the types of the field and the constant and
 * prepares the constant, for text also a table that translates stored bytes. `holds` then finds
 * the cell and passes it to the reader for that form. The readers reduce the cell to an ordering
 * for `accepts`, except where a text search or a length check answers directly. An empty result
 * from either step means undecided and must not be taken for false.
 */
#include "platform/tables/format/stored_comparison.h"

#include <algorithm>

#include "platform/expr/bounds.h"
#include "platform/tables/format/bytes.h"
#include "platform/values/text.h"

namespace dms::tables {
namespace {

using Kind = FieldComparison::Kind;

// Any 18 digits fit in a qint64, which ends near 9.2e18, so `units * 10` plus a digit in
// readDigits cannot overflow.
constexpr int kLongestDigits = 18;

/// The code page 1250 byte that stands for the character, if that code page has it.
std::optional<uchar> byteOf(QChar character) {
    // Encoding may put a substitute for a character that the code page lacks, so only a byte that
    // decodes to the same character counts.
    const QByteArray encoded = encode(QStringView(&character, 1));
    if (encoded.size() != 1 || decode(encoded) != character)
        return std::nullopt;
    return uchar(encoded[0]);
}

/// Of a number field's digits, as the table holds them right-aligned; nothing for anything unusual.
std::optional<Decimal> readDigits(const char* cell, int width) {
    int at = 0;
    while (at < width && cell[at] == ' ')
        ++at;
    if (at == width)
        return Decimal();
    const bool negative = cell[at] == '-';
    at += negative;
    qint64 units = 0;
    int digits = 0;
    int decimals = -1;
    for (; at < width; ++at) {
        const char c = cell[at];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // A second point also ends here, being below '0'. For "  -12.50" the loop leaves units
        // 1250 and decimals 2, which gives scaled(-1250, 2); blanks after the digits give nothing.
        if (c < '0' || c > '9' || ++digits > kLongestDigits)
            return std::nullopt;
        units = units * 10 + (c - '0');
        decimals += decimals >= 0;
    }
    if (digits == 0)
        return std::nullopt;
    return Decimal::scaled(negative ? -units : units, std::max(decimals, 0));
}

}  // namespace

std::optional<StoredComparison> StoredComparison::of(const FieldComparison& comparison,
                                                     const RowLayout& layout) {
    if (comparison.field < 0 || comparison.field >= layout.structure().size() || comparison.constant.isNull())
        return std::nullopt;
    const Field& field = layout.structure()[comparison.field];
    const Column& column = layout.column(comparison.field);
    const Value& constant = comparison.constant;
    // These comparisons are handled for text alone, so with another type of field or constant they
    // give nothing further down.
    const bool onText =
        comparison.upper || comparison.kind == Kind::Contains || comparison.kind == Kind::Identical;

    if (field.type == FieldType::Character && !field.binary && constant.is(Value::Type::Text)) {
        StoredComparison made(comparison, column, Form::Text);
        // Translating all 256 bytes once leaves one lookup per byte for each row. In a code page
        // 852 table č is 0x9F, so compared_[0x9F] becomes 0xE8, or 0xC8 for Č when `upper` is set.
        for (int byte = 0; byte < 256; ++byte) {
            const char stored = char(byte);
            QChar character = decode(QByteArrayView(&stored, 1), layout.codePage()).at(0);
            if (comparison.upper)
                character = upper(QString(character)).at(0);
            made.compared_[byte] = byteOf(character).value_or(0);
        }
        for (const QChar character : constant.text()) {
            const std::optional<uchar> byte = byteOf(character);
            // 0 marks untranslatable bytes in compared_, so a constant that contained it would
            // match them by mistake.
            if (!byte || *byte == 0)
                return std::nullopt;
            made.constantBytes_.push_back(char(*byte));
        }
        const qint64 steps = qint64(made.constantBytes_.size()) * column.width;
        if (comparison.kind == Kind::Contains && steps > expr::kMaxSearchSteps)
            return std::nullopt;  // the expression refuses it
        return made;
    }
    if (onText)
        return std::nullopt;
    if (constant.is(Value::Type::Number)) {
        const Form form = field.type == FieldType::Numeric || field.type == FieldType::Float ? Form::Digits
                          : field.type == FieldType::Integer                                 ? Form::Integer
                          : field.type == FieldType::Currency                                ? Form::Currency
                                                                                             : Form::Text;
        if (form == Form::Text)
            return std::nullopt;
        StoredComparison made(comparison, column, form);
        made.constantNumber_ = constant.number();
        return made;
    }
    if (constant.is(Value::Type::Date) && constant.date().isValid() && field.type == FieldType::Date) {
        StoredComparison made(comparison, column, Form::Date);
        made.constantDate_ = constant.date();
        return made;
    }
    return std::nullopt;
}

StoredComparison::StoredComparison(const FieldComparison& comparison, const Column& column, Form form)
    : kind_(comparison.kind), column_(column), form_(form) {}

std::optional<bool> StoredComparison::holds(const RowImage& row) const {
    const char* bytes = row.bytes.constData();
    if (row.bytes.size() < column_.offset + column_.width)
        return std::nullopt;
    // The null bit is counted from the start of the row: 83 is bit 3 of byte 10. A null decides
    // nothing.
    if (const int bit = column_.nullBit; bit >= 0 && (bytes[bit / 8] >> (bit % 8) & 1))
        return std::nullopt;
    const char* cell = bytes + column_.offset;
    switch (form_) {
        case Form::Text:
            return holdsText(cell);
        case Form::Date:
            return holdsDate(cell);
        default:
            return holdsNumber(cell);
    }
}

bool StoredComparison::accepts(std::strong_ordering order) const {
    switch (kind_) {
        case Kind::Equal:
        case Kind::Identical:
            return order == 0;
        case Kind::NotEqual:
            return order != 0;
        case Kind::Less:
            return order < 0;
        case Kind::AtMost:
            return order <= 0;
        case Kind::Greater:
            return order > 0;
        case Kind::AtLeast:
            return order >= 0;
        // holdsText answers Contains itself, so `holds` does not lead here.
        case Kind::Contains:
            break;
    }
    return false;
}

std::optional<bool> StoredComparison::holdsText(const char* cell) const {
    const int width = column_.width;
    const int length = int(constantBytes_.size());
    const auto compared = [&](int at) { return compared_[uchar(cell[at])]; };

    if (kind_ == Kind::Contains) {
        // A character that code page 1250 lacks stands as 0, which no constant holds, so it matches nothing
        // here as in the expression. A constant that ends in no blank cannot reach into the field's
        // trailing blanks.
        int end = width;
        if (length > 0 && constantBytes_.back() != ' ')
            while (end > 0 && cell[end - 1] == ' ')
                --end;
        const uchar first = length > 0 ? uchar(constantBytes_[0]) : 0;
        // The bound keeps the inner loop within the cell, and an empty constant is contained in
        // nothing. With the constant "b " the cell "ab  " keeps its blanks and matches at 1.
        for (int at = 0; at + length <= end && length > 0; ++at) {
            if (compared(at) != first)
                continue;
            int matched = 1;
            while (matched < length && compared(at + matched) == uchar(constantBytes_[matched]))
                ++matched;
            if (matched == length)
                return true;
        }
        return false;
    }
    // Identical allows neither a prefix nor filling with blanks, so the lengths must agree before
    // the bytes are compared.
    if (kind_ == Kind::Identical && length != width)
        return false;
    // The field counts only as far as the constant goes, and a shorter field is filled with blanks.
    for (int at = 0; at < length; ++at) {
        // The cell "AB  " equals the constant "AB", and is less than "ABC" because its blank sorts
        // before C. An empty constant skips the loop and so compares as equal.
        const uchar mine = at < width ? compared(at) : ' ';
        // An untranslatable byte matters only if no earlier byte has settled the order.
        if (mine == 0)
            return std::nullopt;
        if (const auto order = mine <=> uchar(constantBytes_[at]); order != 0)
            return accepts(order);
    }
    return accepts(std::strong_ordering::equal);
}

std::optional<bool> StoredComparison::holdsNumber(const char* cell) const {
    std::optional<Decimal> number;
    // Currency is an integer count of ten-thousandths, so 12345 stands for 1.2345.
    if (form_ == Form::Integer)
        number = Decimal(little<qint32>(cell));
    else if (form_ == Form::Currency)
        number = Decimal::scaled(little<qint64>(cell), 4);
    else
        number = readDigits(cell, column_.width);
    if (!number)
        return std::nullopt;
    return accepts(*number <=> constantNumber_);
}

std::optional<bool> StoredComparison::holdsDate(const char* cell) const {
    int digits[3] = {};
    for (int at = 0; at < 8; ++at) {
        if (cell[at] < '0' || cell[at] > '9')
            return std::nullopt;  // the empty date among them
        // Positions 0 to 3 are the year, 4 and 5 the month, 6 and 7 the day: "20240229" becomes
        // 2024, 2, 29.
        int& part = digits[at < 4 ? 0 : at < 6 ? 1 : 2];
        part = part * 10 + (cell[at] - '0');
    }
    if (!QDate::isValid(digits[0], digits[1], digits[2]))
        return std::nullopt;
    return accepts(std::tuple(digits[0], digits[1], digits[2]) <=>
                   std::tuple(constantDate_.year(), constantDate_.month(), constantDate_.day()));
}

}  // namespace dms::tables
