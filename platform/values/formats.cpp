/*
 * Writes values as text for the user and reads typed text back, both according to Formats.
 * parseValue() answers blank input with an empty value and passes the rest to the parser for its
 * type, which gives nothing for text it cannot read. A missing date is written as its pattern with
 * blanks for the letters, and parseCalendar() takes that form back as empty.
 */
#include "platform/values/formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtEndian>

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kYearsAhead = 50;

QString datePattern(const Formats& formats) {
    const QString year = formats.century ? "yyyy" : "yy";
    return (formats.dates == Formats::Dates::German ? "dd.MM." : "MM/dd/") + year;
}

QString blankedLetters(QString pattern) {
    std::replace_if(
        pattern.begin(), pattern.end(), [](QChar c) { return c.isLetter(); }, u' ');
    return pattern;
}

/// A year of two digits is the one nearest to today; no year is this year.
int fullYear(const QString& digits) {
    if (digits.size() > 2)
        return digits.toInt();
    const int thisYear = QDate::currentDate().year();
    if (digits.isEmpty())
        return thisYear;
    const int latest = thisYear + kYearsAhead;
    // Gives the only year with these last two digits from 49 years back to 50 ahead. If this year
    // is 2025, `latest` is 2075: 75 gives 2075, and 76 gives 2075 - 99 = 1976.
    return latest - (latest - digits.toInt()) % 100;
}

QDate parseDate(const QString& typed, const Formats& formats) {
    // A year of four digits in front settles the order, whatever Formats says.
    static const QRegularExpression kIso(R"(^\^?(\d{4})[-./](\d\d?)[-./](\d\d?)$)");
    // The year may be missing, with or without a separator after the second number.
    static const QRegularExpression kSeparated(
        R"(^(\d\d?) *[-./, ] *(\d\d?)(?: *[-./, ] *(\d{4}|\d\d?)?)?$)");
    static const QRegularExpression kDigitsOnly(R"(^(\d\d)(\d\d)(\d{4}|\d\d)?$)");

    if (const auto iso = kIso.match(typed); iso.hasMatch())
        return QDate(iso.captured(1).toInt(), iso.captured(2).toInt(), iso.captured(3).toInt());
    auto match = kSeparated.match(typed);
    if (!match.hasMatch())
        match = kDigitsOnly.match(typed);
    if (!match.hasMatch())
        return {};
    const bool dayFirst = formats.dates == Formats::Dates::German;
    // "5.3." is the 5th of March with the German order and the 3rd of May otherwise.
    return QDate(fullYear(match.captured(3)), match.captured(dayFirst ? 2 : 1).toInt(),
                 match.captured(dayFirst ? 1 : 2).toInt());
}

QDateTime parseDateTime(const QString& typed, const Formats& formats) {
    static const QRegularExpression kTime(R"([ T,](\d\d?):(\d\d?)(?::(\d\d?))? *([AP]M)?$)",
                                          QRegularExpression::CaseInsensitiveOption);
    const auto match = kTime.match(typed);
    if (!match.hasMatch())
        return Value(parseDate(typed, formats)).dateTime();

    int hour = match.captured(1).toInt();
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. An hour above 12 is already on the
    // 24-hour clock and ignores the mark.
    if (const QString half = upper(match.captured(4)); !half.isEmpty() && hour <= 12)
        hour = hour % 12 + (half == "PM" ? 12 : 0);
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
    QString day = trim(typed.left(match.capturedStart()));
    // In "5.3.2024, 10:30" the time matches from the blank on, which leaves the comma with the
    // date.
    if (day.endsWith(u','))
        day.chop(1);
    const QDate date = parseDate(day, formats);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

std::optional<Value> parseCalendar(const QString& typed, Value::Type type, const Formats& formats) {
    // An input mask that was left unfilled holds only separators and counts as empty, not as a
    // mistake.
    if (std::ranges::all_of(typed, [](QChar c) { return QStringView(u" ./-:").contains(c); }))
        return Value::emptyOf(type);
    const Value value =
        type == Value::Type::Date ? Value(parseDate(typed, formats)) : Value(parseDateTime(typed, formats));
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// With '.' between groups and ',' as the decimal point, "1.234,5" gives 1234.5 and "1.234.567"
// gives 1234567, but "1.234" gives 1.234.
std::optional<Value> parseNumber(QString typed, const Formats& formats) {
    if (!formats.currencySymbol.isEmpty())
        typed.remove(formats.currencySymbol);
    // A lone comma or point is always the decimal point, even where it also separates the groups.
    if (formats.groupSeparator != formats.decimalPoint &&
        (typed.contains(formats.decimalPoint) || typed.count(formats.groupSeparator) > 1))
        typed.remove(formats.groupSeparator);
    typed.removeIf([](QChar c) { return c.isSpace(); });
    return Decimal::parse(typed);
}

std::optional<Value> parseLogical(const QString& typed) {
    const QString word = upper(typed);
    if (QStringList{".T.", "T", "Y", "A", "ANO", "1"}.contains(word))
        return true;
    if (QStringList{".F.", "F", "N", "NE", "0"}.contains(word))
        return false;
    return std::nullopt;
}

}  // namespace

QString numberText(const Decimal& number, int width, int decimals, QChar point) {
    // Gives up decimals until the text fits: 1234.56 in a width of 6 becomes "1234.6". If even the
    // whole part is too long, the field is filled with asterisks.
    for (decimals = std::clamp(decimals, 0, std::max(width, 0)); decimals >= 0; --decimals) {
        QString text = number.toString(decimals, point);
        // Tests the rounded number, because 0.999 at two decimals is "1.00", whose first zero is a
        // decimal. Without decimals, a lone "0" must stay.
        if (text.size() == width + 1 && decimals > 0 && number.rounded(decimals).abs() < 1)
            text.remove(text.indexOf(u'0'), 1);  // ".25" says as much as "0.25"
        if (text.size() <= width)
            return text.rightJustified(width);
    }
    return QString(std::max(width, 0), u'*');
}

QByteArray sortableBytes(qint32 number) {
    QByteArray bytes(sizeof number, Qt::Uninitialized);
    // Flipping the sign bit and putting the highest byte first makes byte order match numeric
    // order: -1 gives 7F FF FF FF, 0 gives 80 00 00 00 and 1 gives 80 00 00 01.
    qToBigEndian(static_cast<quint32>(number) ^ 0x8000'0000U, bytes.data());
    return bytes;
}

QString dateText(QDate date, const Formats& formats) {
    const QString pattern = datePattern(formats);
    return date.isValid() ? date.toString(pattern) : blankedLetters(pattern);
}

QString dateTimeText(const QDateTime& moment, const Formats& formats) {
    const QString pattern = formats.hours24 ? "HH:mm:ss" : "hh:mm:ss AP";
    const QDate date = moment.date();
    // The C locale writes AM and PM, the marks that parseDateTime() knows, whatever the system's
    // language.
    return dateText(date, formats) + u' ' +
           (date.isValid() ? QLocale::c().toString(moment.time(), pattern) : blankedLetters(pattern));
}

std::optional<Value> parseValue(const QString& typed, Value::Type type, const Formats& formats) {
    // Comes before the trimming, so text keeps its outer blanks.
    if (type == Value::Type::Text)
        return Value(typed);
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Value::emptyOf(type);
    switch (type) {
        case Value::Type::Number:
            return parseNumber(text, formats);
        case Value::Type::Date:
        case Value::Type::DateTime:
            return parseCalendar(text, type, formats);
        case Value::Type::Logical:
            return parseLogical(text);
        default:
            return std::nullopt;
    }
}

}  // namespace dms
