/*
 * Implements the value that fields and expressions hold: typed reading, emptiness, a debug form
 * and two kinds of comparison. The index of the variant is the type, so the Type enumeration, the
 * variant's alternatives and the names in typeName must keep the same order. The getters go
 * through read, which turns null into the empty value and throws on a wrong type; date and
 * dateTime first convert between each other. Equality is strict about types, while compare also
 * accepts a date beside a date-time.
 */
#include "platform/values/value.h"

#include <algorithm>

#include "platform/values/code_page.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

using Type = Value::Type;

/// The value of type T; the empty one for null.
template <typename T, typename Data>
T read(const Data& data, Type wanted, std::source_location where = std::source_location::current()) {
    // The default argument `where` is evaluated at the call, so the error points to the getter
    // that called, not to this template.
    if (const T* held = std::get_if<T>(&data))
        return *held;
    if (const auto found = static_cast<Type>(data.index()); found != Type::Null) {
        throw Error(
            kTypeMismatch,
            QString("Nesouhlasí typ dat: očekává se %1, ne %2.").arg(typeName(wanted), typeName(found)), {},
            where);
    }
    return T{};
}

/// What the calendar and the clock show, whatever the time zone. The empty date comes first.
std::pair<qint64, int> wallClock(const Value& value) {
    // A plain date counts as midnight, so compare finds it equal to a date-time at 00:00 of that
    // day. An invalid date has the smallest Julian day number there is, which puts it first.
    const int time = value.is(Type::DateTime) ? value.dateTime().time().msecsSinceStartOfDay() : 0;
    return {value.date().toJulianDay(), time};
}

}  // namespace

QString typeName(Type type) {
    static constexpr const char* kNames[] = {"hodnota NULL", "logická hodnota", "číslo",       "text",
                                             "datum",        "datum a čas",     "binární data"};
    return kNames[static_cast<int>(type)];
}

Value Value::emptyOf(Type type) {
    switch (type) {
        case Type::Logical:
            return false;
        case Type::Number:
            return Decimal();
        case Type::Text:
            return QString();
        case Type::Date:
            return QDate();
        case Type::DateTime:
            return QDateTime();
        case Type::Bytes:
            return Value(QByteArray());
        case Type::Null:
            break;
    }
    return {};
}

bool Value::isEmpty() const {
    switch (type()) {
        case Type::Logical:
            return !logical();
        case Type::Number:
            return number().isZero();
        case Type::Text:
            // Wider than the blanks that operator== ignores: a text of one tab is empty here, yet
            // not equal to "".
            return std::ranges::all_of(std::get<QString>(data_), [](QChar c) {
                return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
            });
        case Type::Date:
        case Type::DateTime:
            return !date().isValid();
        case Type::Bytes:
            return bytes().isEmpty();
        case Type::Null:
            break;
    }
    return true;
}

bool Value::logical() const {
    return read<bool>(data_, Type::Logical);
}

Decimal Value::number() const {
    return read<Decimal>(data_, Type::Number);
}

QString Value::text() const {
    return read<QString>(data_, Type::Text);
}

QDate Value::date() const {
    if (const auto* moment = std::get_if<QDateTime>(&data_))
        return moment->date();
    return read<QDate>(data_, Type::Date);
}

QDateTime Value::dateTime() const {
    // An empty date must stay empty and not become a midnight.
    if (const auto* day = std::get_if<QDate>(&data_))
        return day->isValid() ? QDateTime(*day, QTime(0, 0)) : QDateTime();
    return read<QDateTime>(data_, Type::DateTime);
}

QByteArray Value::bytes() const {
    return read<QByteArray>(data_, Type::Bytes);
}

QString Value::debugText() const {
    switch (type()) {
        case Type::Logical:
            return logicalLiteral(logical());
        case Type::Number:
            return number().toString();
        case Type::Text:
            return u'"' + text() + u'"';
        case Type::Date:
            // The braces and the caret are no format letters, so they are copied as they stand:
            // {^2024-03-05}.
            return isEmpty() ? "{}" : date().toString("{^yyyy-MM-dd}");
        case Type::DateTime:
            return isEmpty() ? "{:}" : dateTime().toString("{^yyyy-MM-dd HH:mm:ss}");
        case Type::Bytes:
            return "0h" + QString::fromLatin1(bytes().toHex());
        case Type::Null:
            break;
    }
    return ".NULL.";
}

bool operator==(const Value& a, const Value& b) {
    // Must come before compare, which would throw for most mixed types and could find a date equal
    // to a date-time.
    if (a.type() != b.type())
        return false;
    // Texts are compared here by their characters, not by their encoded bytes as in compare.
    if (a.is(Type::Text))
        return withoutTrailingBlanks(std::get<QString>(a.data_)) ==
               withoutTrailingBlanks(std::get<QString>(b.data_));
    // Two nulls are equal here, since compare orders them as the same.
    return compare(a, b) == 0;
}

QString logicalLiteral(bool logical) {
    return logical ? ".T." : ".F.";
}

std::optional<Value> readLogicalLiteral(const QString& text) {
    // sameName also lets trailing blanks pass, so ".t. " reads as true. A result that holds false
    // was read; an empty optional means that the text is no such literal.
    if (sameName(text, u".T.") || sameName(text, u".F."))
        return sameName(text, u".T.");
    return std::nullopt;
}

std::strong_ordering compare(const Value& a, const Value& b) {
    // The operands are swapped to put null first: for a null a and a number b this is false <=>
    // true, which is less.
    if (a.isNull() || b.isNull())
        return b.isNull() <=> a.isNull();
    if (a.type() != b.type() && !(a.isCalendar() && b.isCalendar())) {
        throw Error(kTypeMismatch, QString("Nesouhlasí typ dat: %1 a %2 nelze porovnat.")
                                       .arg(typeName(a.type()), typeName(b.type())));
    }
    switch (a.type()) {
        case Type::Logical:
            return a.logical() <=> b.logical();
        case Type::Number:
            return a.number() <=> b.number();
        case Type::Text:
            return compareEncoded(a.text(), b.text());
        case Type::Bytes:
            return a.bytes().compare(b.bytes()) <=> 0;
        // Just dates and date-times get here, possibly one of each; null has been dealt with
        // above.
        default:
            return wallClock(a) <=> wallClock(b);
    }
}

}  // namespace dms
