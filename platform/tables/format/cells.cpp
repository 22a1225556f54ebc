#include "platform/tables/format/cells.h"

#include <cmath>

#include "platform/tables/format/bytes.h"

namespace dms::tables {
namespace {

constexpr int kCurrencyDecimals = 4;
constexpr int kCurrencyUnits = 10'000;
constexpr int kDateDigits = 8;

std::optional<Value> fromDouble(double number) {
    if (!std::isfinite(number))
        return std::nullopt;
    return Decimal::fromDouble(number);
}

std::optional<Value> readNumber(QByteArrayView cell) {
    cell = untilZero(cell).trimmed();
    if (cell.isEmpty())
        return 0;
    if (const auto number = Decimal::parse(std::string_view(cell.data(), cell.size())))
        return *number;
    if (cell == QByteArrayView("."))
        return 0;
    bool valid = false;
    const double withExponent = cell.toDouble(&valid);
    return valid ? fromDouble(withExponent) : std::nullopt;
}

QDate readDate(QByteArrayView cell) {
    int digits = 0;
    for (const char c : cell) {
        if (c < '0' || c > '9')
            return {};
        digits = digits * 10 + (c - '0');
    }
    return QDate(digits / 10'000, digits / 100 % 100, digits % 100);
}

QDateTime readDateTime(QByteArrayView cell) {
    const qint32 day = little<qint32>(cell.data());
    const QTime time = QTime::fromMSecsSinceStartOfDay(little<qint32>(cell.data() + 4));
    return day > 0 && time.isValid() ? QDateTime(QDate::fromJulianDay(day), time) : QDateTime();
}

void writeNumber(const Decimal& number, int decimals, std::span<char> cell) {
    QString text = number.toString(decimals);
    if (text.size() > std::ssize(cell) && number.rounded(decimals).abs() < 1 && decimals > 0)
        text.remove(text.indexOf(u'0'), 1);
    if (text.size() > std::ssize(cell))
        throw Error(kNumericOverflow, QString("Číslo %1 se do pole nevejde.").arg(number.toString()));
    const auto digits = std::fill_n(cell.begin(), cell.size() - text.size(), ' ');
    std::ranges::transform(std::as_const(text), digits, &QChar::toLatin1);
}

void writeDate(QDate date, std::span<char> cell) {
    if (!date.isValid()) {
        std::ranges::fill(cell, ' ');
        return;
    }
    if (date.year() < 1 || date.year() > 9999)
        throw Error(kInvalidArgument, "Datum je mimo povolený rozsah.");
    int digits = date.year() * 10'000 + date.month() * 100 + date.day();
    for (int i = kDateDigits - 1; i >= 0; --i, digits /= 10)
        cell[i] = char('0' + digits % 10);
}

void writeDateTime(const QDateTime& moment, std::span<char> cell) {
    const bool empty = !moment.date().isValid();
    putLittle<qint32>(cell.data(), empty ? 0 : moment.date().toJulianDay());
    putLittle<qint32>(cell.data() + 4, empty ? 0 : moment.time().msecsSinceStartOfDay());
}

}  // namespace

std::optional<Value> readCell(FieldType type, QByteArrayView cell) {
    switch (type) {
        case FieldType::Integer:
            return little<qint32>(cell.data());
        case FieldType::Currency:
            return Decimal::scaled(little<qint64>(cell.data()), kCurrencyDecimals);
        case FieldType::Double:
            return fromDouble(little<double>(cell.data()));
        case FieldType::Date:
            return readDate(cell);
        case FieldType::DateTime:
            return readDateTime(cell);
        case FieldType::Logical:
            return QByteArrayView("TtYy").contains(cell[0]);
        default:
            return readNumber(cell);
    }
}

void writeCell(const Field& field, const Value& value, std::span<char> cell) {
    switch (field.type) {
        case FieldType::Integer:
            return putLittle<qint32>(cell.data(), value.number().rounded().toInt());
        case FieldType::Currency:
            return putLittle<qint64>(cell.data(), (value.number() * kCurrencyUnits).rounded().toInt64());
        case FieldType::Double:
            return putLittle<double>(
                cell.data(),
                (field.decimals > 0 ? value.number().rounded(field.decimals) : value.number()).toDouble());
        case FieldType::Date:
            return writeDate(value.date(), cell);
        case FieldType::DateTime:
            return writeDateTime(value.dateTime(), cell);
        case FieldType::Logical:
            cell[0] = value.logical() ? 'T' : 'F';
            return;
        default:
            return writeNumber(value.number(), field.decimals, cell);
    }
}

}  // namespace dms::tables
