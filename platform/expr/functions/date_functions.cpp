/*
 * Provides the functions of the expression language that make, convert and take apart dates and
 * times, gathered in a table that findFunction searches. The entries leave their handling of nulls
 * at the default, so computationOf answers null for a null argument without calling them. An empty
 * date, in contrast, does reach them and is a value, not a fault: it becomes blanks in a sortable
 * text and 0 as a weekday.
 */
#include "platform/expr/functions/functions.h"
#include "platform/values/error.h"

namespace dms::expr {
namespace {

constexpr int kMaxMonths = 12 * 10'000;

QDateTime now(const Arguments& a) {
    return a.environment.now ? a.environment.now() : QDateTime::currentDateTime();
}

// Parts that were left out read as 0. Impossible ones, such as 2026, 2, 30 or a missing month,
// make an invalid QDate, which is passed to checkedDate.
QDate dateOfParts(const Arguments& a) {
    return checkedDate(QDate(std::clamp(a.integer(0), 0, 10'000), a.integer(1), a.integer(2)));
}

Value dateTime(const Arguments& a) {
    if (!a.has(0))
        return now(a);
    // Left-out parts of the time read as 0, so datetime(2026, 1, 31) means midnight. Hour 24 is
    // refused.
    const QTime time(a.integer(3), a.integer(4), a.integer(5));
    if (!time.isValid())
        throw Error(kInvalidArgument, "Čas není platný.");
    return QDateTime(dateOfParts(a), time);
}

/// yyyymmdd, as in index keys.
QString sortableText(QDate date) {
    // As wide as a real date, so that whatever follows in a composed key keeps its place; blanks
    // also sort before digits.
    if (!date.isValid())
        return QString(8, u' ');
    int year, month, day;
    date.getDate(&year, &month, &day);
    // For 2026-01-31 this is 20260000 + 100 + 31 = 20260131. The year 800 gives seven digits and
    // is filled up to 08000101.
    return QString::number(qint64{year} * 10'000 + month * 100 + day).rightJustified(8, u'0');
}

// Just the presence of the second argument counts: dtoc(d, 0) gives the sortable form as well.
Value dateAsText(const Arguments& a) {
    return a.has(1) ? sortableText(a.date(0)) : dateText(a.date(0), a.formats());
}

Value dateTimeAsText(const Arguments& a) {
    enum Form { kSortable = 1, kTimeOnly = 2 };
    const QDateTime moment = a[0].dateTime();
    // Here the value of the second argument counts. Left out it reads as 0, which leads to the
    // full text like other unlisted numbers.
    switch (a.integer(1)) {
        case kSortable:
            // Always 8 + 6 characters, with blanks for an empty moment, so keys keep their width.
            return sortableText(moment.date()) +
                   (a[0].isEmpty() ? QString(6, u' ') : moment.time().toString("HHmmss"));
        case kTimeOnly:
            // Drops the date and the one character after it: behind a date of 10 characters the
            // time starts at position 11.
            return dateTimeText(moment, a.formats()).mid(dateText(moment.date(), a.formats()).size() + 1);
        default:
            return dateTimeText(moment, a.formats());
    }
}

/// A text that is no date gives the empty one.
template <Value::Type type>
Value fromText(const Arguments& a) {
    constexpr qsizetype kLongest = 40;
    // Simplified before it is measured, so surrounding blanks do not count towards the limit.
    const QString text = a.text(0).simplified();
    const auto value = text.size() <= kLongest ? parseValue(text, type, a.formats()) : std::nullopt;
    return value.value_or(Value::emptyOf(type));
}

// The QTime member is a template argument, so one body serves hour, minute and second. An invalid
// time gives 0, where Qt itself would give -1.
template <int (QTime::*part)() const>
Value timePart(const Arguments& a) {
    const QTime time = a[0].dateTime().time();
    return time.isValid() ? (time.*part)() : 0;
}

/// Counted from the week's first day: 1 is Sunday, 2 Monday and so on.
Value dayOfWeek(const Arguments& a) {
    const QDate date = a.date(0);
    const int firstDay = std::clamp(a.integer(1, 1), 1, 7);
    // Qt numbers Monday 1 to Sunday 7. With first day 1 a Sunday gives (7 + 8 - 1) % 7 + 1 = 1,
    // with first day 2 it gives 7. The 8 keeps the dividend positive.
    return date.isValid() ? (date.dayOfWeek() + 8 - firstDay) % 7 + 1 : 0;
}

Value monthsLater(const Arguments& a) {
    const QDate date = a.date(0);
    // The clamp keeps extreme counts away from addMonths, which shortens the day where needed: 31
    // January plus one month is the last day of February.
    return date.isValid() ? checkedDate(date.addMonths(std::clamp(a.integer(1), -kMaxMonths, kMaxMonths)))
                          : date;
}

// The order matters for abbreviations, where the first fitting entry wins; an exact name is not
// affected.
constexpr Function kFunctions[] = {
    {u"date", 0, 3, [](const Arguments& a) -> Value { return a.has(0) ? dateOfParts(a) : now(a).date(); }},
    {u"datetime", 0, 6, dateTime},
    {u"time", 0, 0, [](const Arguments& a) -> Value { return now(a).time().toString("HH:mm:ss"); }},
    {u"dtos", 1, 1, [](const Arguments& a) -> Value { return sortableText(a.date(0)); }},
    {u"dtoc", 1, 2, dateAsText},
    {u"ttoc", 1, 2, dateTimeAsText},
    {u"ctod", 1, 1, fromText<Value::Type::Date>},
    {u"ctot", 1, 1, fromText<Value::Type::DateTime>},
    {u"ttod", 1, 1, [](const Arguments& a) -> Value { return a.date(0); }},
    {u"dtot", 1, 1, [](const Arguments& a) -> Value { return a[0].dateTime(); }},
    {u"year", 1, 1, [](const Arguments& a) -> Value { return a.date(0).year(); }},
    {u"month", 1, 1, [](const Arguments& a) -> Value { return a.date(0).month(); }},
    {u"day", 1, 1, [](const Arguments& a) -> Value { return a.date(0).day(); }},
    {u"dow", 1, 2, dayOfWeek},
    {u"hour", 1, 1, timePart<&QTime::hour>},
    {u"minute", 1, 1, timePart<&QTime::minute>},
    {u"sec", 1, 1, timePart<&QTime::second>},
    {u"gomonth", 2, 2, monthsLater},
};

}  // namespace

std::span<const Function> dateFunctions() {
    return kFunctions;
}

}  // namespace dms::expr
