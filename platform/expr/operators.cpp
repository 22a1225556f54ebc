/*
 * Holds the operators of the expression language: what they compute, how tightly they bind, and
 * how texts compare. The parser finds an entry by the symbol the lexer settled on and stores its
 * `compute` in the node. Evaluation then calls that function with the node and the row, and the
 * function evaluates the operands itself. Most binary operators go through `strict`, which deals
 * with nulls, so the plain operations on two values never meet one; AND and OR have their own
 * rule.
 */
#include "platform/expr/operators.h"

#include <cmath>

#include "platform/expr/bounds.h"
#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace dms::expr {
namespace {

using Type = Value::Type;

constexpr qint64 kMillisecondsPerDay = 86'400'000;

bool isText(const Value& value) {
    return value.is(Type::Text) || value.is(Type::Bytes);
}

QByteArray bytesOf(const Value& value) {
    return value.is(Type::Text) ? encode(value.text()) : value.bytes();
}

/// By the wall clock, on which every day has 24 hours.
Decimal secondsOf(const Value& value) {
    const QDateTime moment = value.dateTime();
    // The milliseconds are taken as a number with three decimals, which makes them seconds without
    // a division: 1500 stands for 1.500.
    return Decimal::scaled(
        moment.date().toJulianDay() * kMillisecondsPerDay + moment.time().msecsSinceStartOfDay(), 3);
}

/// A date moves by days, a date-time by seconds.
Value shifted(const Value& calendar, const Decimal& amount) {
    // An empty date stays empty whatever is added to it.
    if (calendar.isEmpty())
        return calendar;
    if (calendar.is(Type::Date))
        return checkedDate(calendar.date().addDays(amount.toInt()));
    const qint64 milliseconds = ((secondsOf(calendar) + amount) * 1000).toInt64();
    // The quotient is the day and the remainder the time within it. 23:59:30 plus 45 seconds is
    // 86370000 + 45000 = 86415000 ms into the day, so the date moves on by one and the remainder
    // 15000 gives 00:00:15.
    return QDateTime(checkedDate(QDate::fromJulianDay(milliseconds / kMillisecondsPerDay)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds % kMillisecondsPerDay)));
}

// Whole days between two dates, but seconds as soon as either side has a time. It is negative when
// `later` is in fact the earlier one, and 0 when either is empty.
Value distance(const Value& later, const Value& earlier) {
    if (later.isEmpty() || earlier.isEmpty())
        return 0;
    if (later.is(Type::Date) && earlier.is(Type::Date))
        return earlier.date().daysTo(later.date());
    return secondsOf(later) - secondsOf(earlier);
}

template <typename Text>
Value joined(const Text& left, const Text& right) {
    checkLength(left.size() + right.size());
    Text both;
    both.reserve(left.size() + right.size());
    return Value(std::move(both.append(left).append(right)));
}

Value add(const Value& a, const Value& b) {
    // Bytes are tested first, on both sides, because one such operand makes the result bytes; the
    // text beside it is then encoded.
    if (a.is(Type::Bytes) || b.is(Type::Bytes))
        return joined(bytesOf(a), bytesOf(b));
    if (a.is(Type::Text))
        return joined(a.text(), b.text());
    if (a.isCalendar())
        return shifted(a, b.number());
    if (b.isCalendar())
        return shifted(b, a.number());
    return a.number() + b.number();
}

Value subtract(const Value& a, const Value& b) {
    if (a.is(Type::Text)) {
        // The trailing blanks of the left text move to the end, so the length is the same as with
        // `+`: "ab  " - "cd" gives "abcd  ".
        const QString kept = trimRight(a.text());
        return joined(kept + b.text(), QString(a.text().size() - kept.size(), u' '));
    }
    if (a.isCalendar())
        return b.isCalendar() ? distance(a, b) : shifted(a, -b.number());
    return a.number() - b.number();
}

Value multiply(const Value& a, const Value& b) {
    return a.number() * b.number();
}

Value divide(const Value& a, const Value& b) {
    return a.number() / b.number();
}

Value remainder(const Value& a, const Value& b) {
    return a.number() % b.number();
}

Value power(const Value& a, const Value& b) {
    Decimal base = a.number();
    const Decimal exponent = b.number();
    // An exponent with decimals is computed in floating point; the others use multiplications of
    // Decimal below.
    if (exponent.decimals() > 0) {
        if (base < 0)
            throw Error(kInvalidArgument, "Záporné číslo nelze umocnit na desetinný exponent.");
        return Decimal::fromDouble(std::pow(base.toDouble(), exponent.toDouble()));
    }
    Decimal result = 1;
    // Repeated squaring, for 3 ^ 5: rest 5 makes the result 3 and the base 9, rest 2 makes the
    // base 81, rest 1 makes the result 3 * 81 = 243. With exponent 0 the loop does not run and the
    // result is 1.
    for (qint64 rest = exponent.abs().toInt64(); rest > 0; rest /= 2) {
        if (rest % 2 == 1)
            result *= base;
        // After the last step the square would go unused, yet it could overflow although the
        // result fits.
        if (rest > 1)
            base *= base;
    }
    return exponent < 0 ? 1 / result : result;
}

Value identical(const Value& a, const Value& b) {
    // Two texts must match to the last character here, blanks included, whereas `=` stops where
    // the right text ends.
    return isText(a) && isText(b) ? textOf(a) == textOf(b) : compare(a, b) == 0;
}

Value containedIn(const Value& a, const Value& b) {
    const QString sought = textOf(a);
    const QString text = textOf(b);
    checkSearch(sought, text);
    // An empty text counts as contained in nothing, although QString::contains would say yes.
    return !sought.isEmpty() && text.contains(sought);
}

template <bool (*holds)(std::partial_ordering)>
Value comparison(const Value& a, const Value& b) {
    return holds(compareLoosely(a, b));
}

/// Evaluates both operands; a null among them makes the result null.
template <Value (*operation)(const Value&, const Value&)>
Value strict(const Node& node, const Row* row) {
    const Value a = node.operand(0, row);
    // The right operand is evaluated even after a null on the left, so an error in it still
    // surfaces.
    const Value b = node.operand(1, row);
    return a.isNull() || b.isNull() ? Value() : operation(a, b);
}

/// AND is decided by a false operand and OR by a true one, even beside a null.
template <bool deciding>
Value junction(const Node& node, const Row* row) {
    bool unknown = false;
    // The operands after a deciding one are not evaluated, so a condition on the left can shield
    // the right. A null does not end the loop: null AND false is false, null AND true is null.
    for (const auto& operand : node.operands) {
        const Value value = operand->evaluate(row);
        if (value.isNull())
            unknown = true;
        else if (value.logical() == deciding)
            return deciding;
    }
    return unknown ? Value() : Value(!deciding);
}

Value negation(const Node& node, const Row* row) {
    const Value value = node.operand(0, row);
    return value.isNull() ? Value() : Value(!value.logical());
}

template <int sign>
Value withSign(const Node& node, const Row* row) {
    const Value value = node.operand(0, row);
    return value.isNull() ? Value() : Value(value.number() * sign);
}

constexpr Operator kInfix[] = {
    {u"or", kOr, junction<true>},
    {u"and", kAnd, junction<false>},
    {u"=", kComparison, strict<comparison<std::is_eq>>},
    {u"<>", kComparison, strict<comparison<std::is_neq>>},
    {u"<", kComparison, strict<comparison<std::is_lt>>},
    {u"<=", kComparison, strict<comparison<std::is_lteq>>},
    {u">", kComparison, strict<comparison<std::is_gt>>},
    {u">=", kComparison, strict<comparison<std::is_gteq>>},
    {u"==", kComparison, strict<identical>},
    {u"$", kComparison, strict<containedIn>},
    {u"+", kSum, strict<add>},
    {u"-", kSum, strict<subtract>},
    {u"*", kProduct, strict<multiply>},
    {u"/", kProduct, strict<divide>},
    {u"%", kProduct, strict<remainder>},
    {u"^", kPower, strict<power>},
};

// A sign binds tighter than `^`, so -2 ^ 2 is 4, while `not` binds looser than a comparison, so
// `not a = b` negates the whole comparison.
constexpr Operator kPrefix[] = {
    {u"not", kNot, negation},
    {u"+", kSign, withSign<1>},
    {u"-", kSign, withSign<-1>},
};

const Operator* find(std::span<const Operator> operators, QStringView symbol) {
    const auto found = std::ranges::find(operators, symbol, &Operator::symbol);
    // The pointer leads into a constant table and stays valid. The empty symbol that the parser
    // passes for a name or literal matches no entry and gives null.
    return found == operators.end() ? nullptr : &*found;
}

}  // namespace

const Operator* findInfix(QStringView symbol) {
    return find(kInfix, symbol);
}

const Operator* findPrefix(QStringView symbol) {
    return find(kPrefix, symbol);
}

std::strong_ordering compareLoosely(const Value& left, const Value& right) {
    if (!isText(left) || !isText(right))
        return compare(left, right);
    const QString whole = textOf(left);
    const QString other = textOf(right);
    // "abc" = "ab" holds, since the left text is cut to "ab"; "ab" = "abc" does not, since a
    // shorter left text is left as it is. The order of the operands therefore matters.
    const QStringView start = QStringView(whole).left(other.size());
    const auto order = compareEncoded(start, other);
    // Characters that the code page lacks all encode alike, yet they are not equal.
    return order != 0 ? order : withoutTrailingBlanks(start).compare(withoutTrailingBlanks(other)) <=> 0;
}

QString textOf(const Value& value) {
    return value.is(Type::Bytes) ? decode(value.bytes()) : value.text();
}

QDate checkedDate(QDate date) {
    // An invalid QDate sorts before the valid ones, so the first comparison catches it too.
    if (date < QDate(1, 1, 1) || date > QDate(9999, 12, 31))
        throw Error(kInvalidArgument, "Datum není platné.");
    return date;
}

}  // namespace dms::expr
