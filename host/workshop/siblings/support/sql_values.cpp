#include "host/workshop/siblings/support/sql_values.h"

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
constexpr int kLeastDecimals = 4;
constexpr int kMostDecimals = 8;
constexpr int kLeastTextWidth = 100;
constexpr int kMostTextWidth = 254;

using SqlRows = std::vector<std::vector<Value>>;

/// What the values of one column have in common.
struct ColumnSurvey {
    Value::Type type = Value::Type::Null;
    int decimals = 0;
    int length = 0;

    void add(const Value& value) {
        if (value.isNull())
            return;
        type = type == Value::Type::Null || value.is(type) ? value.type() : Value::Type::Text;
        if (value.is(Value::Type::Number))
            decimals = std::max(decimals, value.number().decimals());
        else if (value.is(Value::Type::Text))
            length = std::max(length, static_cast<int>(value.text().size()));
    }
};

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

Field fieldFor(const QSqlField& column, const ColumnSurvey& found) {
    Field field{.name = lower(column.name()), .nullable = true};
    switch (found.type == Value::Type::Null ? declaredType(column) : found.type) {
        case Value::Type::Number:
            field.type = FieldType::Numeric;
            field.width = kNumberWidth;
            if (found.decimals > 0 || column.metaType().id() == QMetaType::Double)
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
            if (const int width = std::max({found.length, column.length(), kLeastTextWidth});
                width > kMostTextWidth)
                field.type = FieldType::Memo;
            else
                field.width = width;
    }
    return field;
}

Structure structureFor(const QSqlRecord& columns, const SqlRows& rows) {
    std::vector<Field> fields;
    for (int column = 0; column < columns.count(); ++column) {
        ColumnSurvey found;
        for (const auto& row : rows)
            found.add(row[column]);
        fields.push_back(fieldFor(columns.field(column), found));
    }
    return Structure(std::move(fields));
}

}  // namespace

Value valueFromSql(const QVariant& value) {
    if (value.isNull())
        return {};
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
            return QString("") + trimRight(value.text());  // a null string would be bound as NULL
        case Value::Type::Date:
            return value.isEmpty() ? QVariant() : value.date();
        case Value::Type::DateTime:
            return value.isEmpty() ? QVariant() : value.dateTime();
        case Value::Type::Bytes:
            return value.bytes();
        default:
            return {};
    }
}

Cursor& cursorFromSql(QSqlQuery& query, DataSession& session, const QString& alias) {
    const QSqlRecord columns = query.record();
    SqlRows rows;
    while (query.next()) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < columns.count(); ++column)
            row.push_back(valueFromSql(query.value(column)));
    }
    if (query.lastError().isValid())
        throw Error(kReadFailed, query.lastError().text());

    const Structure structure = structureFor(columns, rows);
    Cursor& cursor = session.createCursor(alias, structure);
    for (auto& row : rows) {
        for (int column = 0; column < structure.size(); ++column) {
            if (!row[column].isNull() && !row[column].is(structure[column].valueType()))
                row[column] = displayText(row[column]);
        }
        cursor.insertRow(row);
    }
    cursor.first();
    return cursor;
}

}  // namespace dms
