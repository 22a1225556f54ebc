#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

#include "platform/values/decimal.h"

namespace dms {

/// What a field, an expression or a control holds. An empty date or date-time is an invalid QDate or
/// QDateTime; date-times are wall-clock times. Bytes occur in binary fields and binary index keys.
class Value {
public:
    enum class Type { Null, Logical, Number, Text, Date, DateTime, Bytes };

    Value() = default;
    template <std::same_as<bool> T>
    Value(T logical) : data_(logical) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T whole) : data_(Decimal(whole)) {}
    Value(Decimal number) : data_(number) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(QDate date) : data_(date) {}
    Value(QDateTime moment) : data_(std::move(moment)) {}
    explicit Value(QByteArray bytes) : data_(std::move(bytes)) {}

    /// False, 0, "", or the empty date.
    static Value emptyOf(Type type);

    Type type() const { return static_cast<Type>(data_.index()); }
    bool is(Type wanted) const { return type() == wanted; }
    bool isNull() const { return is(Type::Null); }
    bool isCalendar() const { return is(Type::Date) || is(Type::DateTime); }
    /// Null, false, 0, an empty date, or a text of blanks, tabs and line breaks only.
    bool isEmpty() const;

    // Null reads as the empty value. Any other type throws kTypeMismatch, but dates and date-times convert.
    bool logical() const;
    Decimal number() const;
    QString text() const;
    QDate date() const;
    QDateTime dateTime() const;
    QByteArray bytes() const;

    /// For logs and test failures; users get displayText().
    QString debugText() const;

    /// Same type and same content; trailing blanks of texts do not count.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, Decimal, QString, QDate, QDateTime, QByteArray> data_;
};

/// In Czech, for messages.
QString typeName(Value::Type type);

/// A logical value as expressions and the files that keep values write it: ".T." or ".F.".
QString logicalLiteral(bool logical);
/// Reads that literal in any case; nothing for any other text.
std::optional<Value> readLogicalLiteral(const QString& text);

/// Orders two values of one type as an index does: null first, texts by their code page 1250 bytes, filled
/// with blanks. Throws kTypeMismatch.
std::strong_ordering compare(const Value& a, const Value& b);

}  // namespace dms
