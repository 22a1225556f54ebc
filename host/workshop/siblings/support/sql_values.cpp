/*
 * Converts values between SQL and the suite's cursors. cursorFromSql reads the whole result into
 * memory first, because the width and type of each field depend on the values found as well as on
 * the table's declarations; ColumnSurvey gathers the former and fieldFor weighs the two. In the
 * other direction, valueForSql prepares values for binding, and requireFits refuses a number that
 * its declared column cannot hold.
 */
#include "host/workshop/siblings/support/sql_values.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

// A driver need not tell the size of a column, so these leave room for what the user may type.
constexpr int kNumberWidth = 20;
// These two bound the decimals of fractions whose column declares no digits; declared ones go by
// kMostDeclaredDecimals.
constexpr int kLeastDecimals = 4;
constexpr int kMostDecimals = 8;
constexpr int kLeastTextWidth = 100;
// A text that needs more than this becomes a memo field.
constexpr int kMostTextWidth = 254;
constexpr int kWidestNumber = 38;
constexpr int kMostDeclaredDecimals = 18;

using SqlRows = std::vector<std::vector<Value>>;

/// None for a number below one.
int wholeDigitsOf(const Decimal& number) {
    // 123.45 has 3 and -0.5 has none. The sign is taken off first so that it does not count as a
    // digit.
    const Decimal whole = number.abs().truncated();
    return whole.isZero() ? 0 : static_cast<int>(whole.toString().size());
}

/// What the values of one column have in common.
struct ColumnSurvey {
    // Null until the first value that is not null; a column of nulls alone keeps it.
    Value::Type type = Value::Type::Null;
    int decimals = 0;
    int wholeDigits = 0;
    int length = 0;

    void add(const Value& value) {
        if (value.isNull())
            return;
        // The first value sets the type. A later one of another type makes the column Text, and it
        // stays Text: a number followed by a date ends so.
        type = type == Value::Type::Null || value.is(type) ? value.type() : Value::Type::Text;
        if (value.is(Value::Type::Number)) {
            decimals = std::max(decimals, value.number().decimals());
            wholeDigits = std::max(wholeDigits, wholeDigitsOf(value.number()));
        } else if (value.is(Value::Type::Text))
            length = std::max(length, static_cast<int>(value.text().size()));
    }
};

// Goes by the type that the driver reports. Types not listed here count as text.
Value::Type declaredType(const QSqlField& column) {
    switch (column.metaType().id()) {
        case QMetaType::Bool:
            return Value::Type::Logical;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return Value::Type::Number;
        case QMetaType::QDate:
            return Value::Type::Date;
        case QMetaType::QDateTime:
            return Value::Type::DateTime;
        case QMetaType::QByteArray:
            return Value::Type::Bytes;
        default:
            return Value::Type::Text;
    }
}

/// Room for the sign, the point and every digit that the column declares, and for what was fetched.
void sizeDecimal(Field& field, const DeclaredColumn& declared, const ColumnSurvey& found) {
    // DECIMAL(10,2) gives 2 decimals and 8 whole digits, so a width of 1 + 8 + 1 + 2 = 12. If a
    // fetched value has 3 decimals, the field grows to 3 and the width to 13.
    const int decimals = std::clamp(std::max(declared.scale, found.decimals), 0, kMostDeclaredDecimals);
    const int wholeDigits = std::max({declared.precision - declared.scale, found.wholeDigits, 1});
    field.decimals = decimals;
    field.width = std::clamp(1 + wholeDigits + (decimals > 0 ? 1 + decimals : 0), 1, kWidestNumber);
}

Field fieldFor(const QSqlField& column, const DeclaredColumn& declared, const ColumnSurvey& found) {
    Field field{.name = lower(column.name()), .nullable = true};
    // The fetched values decide before the declaration, since SQLite may store values of another
    // type than the column declares. Only when all are null do the declaration and then the
    // driver's type count.
    const Value::Type type = found.type != Value::Type::Null ? found.type
                             : declared.isNumber()           ? Value::Type::Number
                                                             : declaredType(column);
    switch (type) {
        case Value::Type::Number:
            field.type = FieldType::Numeric;
            field.width = kNumberWidth;
            // parse() sets the precision only for decimal types with digits in brackets. An
            // integer column normally finds no decimals and gets 0. A fraction without declared
            // digits gets 4 to 8: two found decimals give 4, eleven give 8.
            if (declared.precision >= 0)
                sizeDecimal(field, declared, found);
            else if (declared.hasScale())  // of an integer type
                field.decimals = std::min(found.decimals, kMostDecimals);
            else if (found.decimals > 0 || declared.isFraction() ||
                     column.metaType().id() == QMetaType::Double)
                field.decimals = std::clamp(found.decimals, kLeastDecimals, kMostDecimals);
            break;
        case Value::Type::Logical:
            field.type = FieldType::Logical;
            break;
        case Value::Type::Date:
            field.type = FieldType::Date;
            break;
        case Value::Type::DateTime:
            field.type = FieldType::DateTime;
            break;
        case Value::Type::Bytes:
            field.type = FieldType::Memo;
            field.binary = true;
            break;
        default:
            // A driver that does not know the length reports -1, which loses against the least
            // width. A declared length of 40 gives a width of 100, one of 300 a memo.
            if (const int width = std::max({found.length, column.length(), kLeastTextWidth});
                width > kMostTextWidth)
                field.type = FieldType::Memo;
            else
                field.width = width;
    }
    return field;
}

Structure structureFor(const QSqlRecord& columns, const std::vector<DeclaredColumn>& declared,
                       const SqlRows& rows) {
    std::vector<Field> fields;
    for (int column = 0; column < columns.count(); ++column) {
        ColumnSurvey found;
        for (const auto& row : rows)
            found.add(row[column]);
        // A column beyond the end of the declarations is treated as undeclared.
        fields.push_back(fieldFor(columns.field(column),
                                  column < std::ssize(declared) ? declared[column] : DeclaredColumn(),
                                  found));
    }
    return Structure(std::move(fields));
}

}  // namespace

Value valueFromSql(const QVariant& value) {
    if (value.isNull())
        return {};
    // Looks at the type of this very value, not of its column, so the values of one column may
    // come out with different types; ColumnSurvey then settles on one for the field.
    switch (declaredType(QSqlField({}, value.metaType()))) {
        case Value::Type::Logical:
            return value.toBool();
        case Value::Type::Number:
            return value.typeId() == QMetaType::Double ? Decimal::fromDouble(value.toDouble())
                                                       : Decimal(value.toLongLong());
        case Value::Type::Date:
            return value.toDate();
        case Value::Type::DateTime:
            return value.toDateTime();
        case Value::Type::Bytes:
            return Value(value.toByteArray());
        default:
            return value.toString();
    }
}

QVariant valueForSql(const Value& value) {
    switch (value.type()) {
        case Value::Type::Logical:
            return value.logical();
        case Value::Type::Number:
            // A fraction goes as its digits, which a decimal column takes exactly.
            return value.number().decimals() == 0 ? QVariant(value.number().toInt64())
                                                  : value.number().toString();
        case Value::Type::Text:
            // Trailing blanks do not reach the database.
            return QString("") + trimRight(value.text());  // a null string would be bound as NULL
        case Value::Type::Date:
            // A blank date is bound as NULL, and so is a blank time below.
            return value.isEmpty() ? QVariant() : value.date();
        case Value::Type::DateTime:
            return value.isEmpty() ? QVariant() : value.dateTime();
        case Value::Type::Bytes:
            return value.bytes();
        default:
            return {};
    }
}

// "decimal(10, 2)" gives precision 10 and scale 2, "NUMERIC(5)" gives 5 and 0. "INT(11)" gives
// only scale 0, because the number in brackets does not limit the digits there. Other
// declarations, such as "VARCHAR(20)", keep just their type in capitals, and requireFits then lets
// each value pass.
DeclaredColumn DeclaredColumn::parse(const QString& declaration) {
    static const QRegularExpression kDeclaration(
        R"(^\s*([A-Za-z][A-Za-z ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)");
    DeclaredColumn column{.type = declaration.trimmed().toUpper()};
    const QRegularExpressionMatch parts = kDeclaration.match(column.type);
    if (!parts.hasMatch())
        return column;
    const QString name = parts.captured(1);
    if (name.contains("INT")) {
        column.scale = 0;
    } else if (QStringList{"DECIMAL", "NUMERIC", "NUMBER", "DEC"}.contains(name) && parts.hasCaptured(2)) {
        column.precision = parts.captured(2).toInt();
        column.scale = parts.hasCaptured(3) ? parts.captured(3).toInt() : 0;
    }
    return column;
}

// Looks for parts of names, so "DOUB" covers DOUBLE PRECISION and "INT" covers BIGINT.
bool DeclaredColumn::isNumber() const {
    static const QStringList kNumbers{"INT", "DEC", "NUMERIC", "NUMBER", "REAL", "FLOA", "DOUB", "MONEY"};
    return std::ranges::any_of(kNumbers, [&](const QString& kind) { return type.contains(kind); });
}

// True for REAL or a bare DECIMAL, false for DECIMAL(10,2), whose scale is known.
bool DeclaredColumn::isFraction() const {
    return isNumber() && !type.contains("INT") && !hasScale();
}

// Into DECIMAL(5,2) goes 999.99, but not 1000, which has 4 whole digits where 3 are left, nor
// 1.234 with its 3 decimals. An integer column has no precision, so only decimals are refused
// there. Values that are not numbers pass.
void DeclaredColumn::requireFits(const QString& column, const Value& value) const {
    if (!value.is(Value::Type::Number) || !hasScale())
        return;
    const Decimal& number = value.number();
    if (number.decimals() > scale || (precision >= 0 && wholeDigitsOf(number) > precision - scale))
        throw Error(
            kNumericOverflow,
            QString("Číslo %1 se do sloupce %2 typu %3 nevejde.").arg(number.toString(), column, type),
            column);
}

Cursor& cursorFromSql(QSqlQuery& query, DataSession& session, const QString& alias,
                      const std::vector<DeclaredColumn>& declared) {
    const QSqlRecord columns = query.record();
    SqlRows rows;
    while (query.next()) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < columns.count(); ++column)
            row.push_back(valueFromSql(query.value(column)));
    }
    // next() returns false at the end and after a failure alike. Checked before the cursor is
    // created, so a broken read leaves no partial cursor behind.
    if (query.lastError().isValid())
        throw Error(kReadFailed, query.lastError().text());

    const Structure structure = structureFor(columns, declared, rows);
    Cursor& cursor = session.createCursor(alias, structure);
    for (auto& row : rows) {
        for (int column = 0; column < structure.size(); ++column) {
            // In a column of mixed types the field is text, so its other values are turned into
            // their displayed form. Nulls stay null, which each field allows.
            if (!row[column].isNull() && !row[column].is(structure[column].valueType()))
                row[column] = displayText(row[column]);
        }
        cursor.insertRow(row);
    }
    cursor.first();
    return cursor;
}

}  // namespace dms
