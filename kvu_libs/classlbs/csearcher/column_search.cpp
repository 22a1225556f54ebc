/*
 * Turns a typed text into a test for one type of value, and walks a cursor to a row that passes a
 * test. searchTestFor() trims and prepares the text once, so the returned test only has to
 * compare; searchInRecordOrder() takes any predicate and knows nothing of columns.
 */
#include "kvu_libs/classlbs/csearcher/column_search.h"

#include <QScopeGuard>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

bool containsWord(const QString& text, const QString& word) {
    const auto isInWord = [&text](qsizetype at) {
        return at >= 0 && at < text.size() && text[at].isLetterOrNumber();
    };
    // Goes on from the next character after a failed match: for cat in "concat cat" the match at 3
    // follows a letter, and the one at 7 counts.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        if (!isInWord(at - 1) && !isInWord(at + word.size()))
            return true;
    }
    return false;
}

SearchTest textTest(const SearchRequest& request, const QString& typed) {
    const auto fold = [matchCase = request.matchCase](const QString& text) {
        return matchCase ? text : upper(text);
    };
    return [fold, sought = fold(typed), wholeWord = request.wholeWord](const Value& value) {
        const QString text = fold(value.text());
        return !sought.isEmpty() && (wholeWord ? containsWord(text, sought) : text.contains(sought));
    };
}

Decimal soughtNumber(const QString& typed, QChar point) {
    // An empty text counts as 0. The check of the characters comes on top of the parsing and
    // refuses signs, spaces and exponents.
    const bool plain = std::ranges::all_of(typed, [point](QChar c) { return c.isDigit() || c == point; });
    const auto number = typed.isEmpty() ? Decimal() : Decimal::parse(typed);
    if (!plain || !number)
        throw Error(kTypeMismatch, QString("„%1“ není číslo.").arg(typed));
    return *number;
}

}  // namespace

SearchTest searchTestFor(Value::Type type, const SearchRequest& request, const Formats& formats) {
    const QString typed = trimRight(request.text);
    switch (type) {
        case Value::Type::Text:
            return textTest(request, typed);
        case Value::Type::Date:
            return [typed, formats](const Value& value) {
                return dateText(value.date(), formats).startsWith(typed);
            };
        case Value::Type::Number:
            return [number = Value(soughtNumber(typed, formats.decimalPoint))](const Value& value) {
                return value == number;
            };
        default:
            return {};
    }
}

bool searchInRecordOrder(Cursor& table, const RowPredicate& wanted, SearchStart start) {
    // Puts the order back on every way out, even when the predicate or the cursor throws.
    const auto orderAgain = qScopeGuard([&table, order = table.order()] { table.setOrder(order); });
    table.setOrder({});
    if (start == SearchStart::FirstRow)
        return table.locate(wanted);
    // Steps before it tests, so the current row is passed over and a repeated search moves on.
    while (!table.atEnd() && table.next()) {
        if (wanted(table))
            return true;
    }
    return false;
}

}  // namespace dms
