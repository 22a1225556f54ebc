/*
 * Converts dates and times from and to texts, and works out a birth date from a birth number. Each
 * function stands alone and holds no state besides a constant list of months. Unreadable input
 * ends in an empty result, not in an exception.
 */
#include "programs/texts/date_texts.h"

#include "platform/values/formats.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kEnglishMonths = 1;
/// Birth numbers have had a tenth, checking digit since this year of the last century.
constexpr int kFirstCheckedYear = 54;
// Added to the month for women: 53 stands for March.
constexpr int kWomensMonthOffset = 50;

/// The digits that a text begins with, behind any blanks.
int leadingNumber(const QString& text) {
    const QString bare = trimLeft(text);
    // Stops at the first character that is no digit, so "7:" gives 7; without digits toInt() gets
    // an empty text and gives 0.
    return bare.left(std::ranges::find_if_not(bare, isDigit) - bare.begin()).toInt();
}

}  // namespace

QDate date_conv(const QString& text, int mode) {
    static const QStringList kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Four characters at most, so anything behind the year is cut off.
    const QString year = trim(text.section(u'-', 2).left(4));
    if (mode != kEnglishMonths || year.isEmpty())
        return {};
    const QString day = padLeft(text.section(u'-', 0, 0), 2, u'0');
    QString month = text.section(u'-', 1, 1);
    // Three letters decide, so "January" becomes "1". A month not in the list stays as it is,
    // which lets "3" pass as a number.
    if (const qsizetype index = kMonths.indexOf(upper(month.left(3))); index >= 0)
        month = QString::number(index + 1);
    return parseValue(day + u'.' + month + u'.' + year, Value::Type::Date).value_or(Value()).date();
}

QDateTime DTTOT(QDate date, const QString& time) {
    // A part out of range, such as hour 25, makes the time invalid and the result empty.
    const QTime read(leadingNumber(time.mid(0, 2)), leadingNumber(time.mid(3, 2)),
                     leadingNumber(time.mid(6, 2)));
    return date.isValid() && read.isValid() ? QDateTime(date, read) : QDateTime();
}

QString DtoXml(QDate date) {
    return QString::asprintf("%4d-%02d-%02d", date.year(), date.month(), date.day());
}

QString DTtoXml(const QDateTime& moment) {
    if (!moment.date().isValid())
        return {};
    return moment.date().toString(Qt::ISODate) + u'T' + moment.time().toString(Qt::ISODate) + ".000+01:00";
}

QDate birthDate(const QString& birthNumber, QDate today) {
    const QString digits = trimRight(birthNumber);
    if (!std::ranges::all_of(digits, isDigit))
        return {};
    const int year = digits.left(2).toInt();
    // With today in 2026, the year 30 can only mean 1930, from before the checking digit, so nine
    // digits are due.
    const bool unchecked = year < kFirstCheckedYear && year > today.year() % 100;
    if (unchecked ? digits.size() != 9 : digits.size() != 10 || digits.toLongLong() % 11 != 0)
        return {};

    const int month = digits.mid(2, 2).toInt() - (digits[2] > u'1' ? kWomensMonthOffset : 0);
    const int day = digits.mid(4, 2).toInt();
    const QDate recent(2000 + year, month, day);
    // This century is tried first: 85 gives 2085, which is still to come, so 1985 is meant. An
    // impossible date is not later than today and is returned invalid.
    return recent > today ? QDate(1900 + year, month, day) : recent;
}

}  // namespace dms
