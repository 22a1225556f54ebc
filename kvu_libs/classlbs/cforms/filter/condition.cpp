/*
 * Turns a typed filter condition into a predicate over rows. `Condition::parse` checks the text
 * against the field's type and splits a range into two bounds; `predicate` then joins a reader of
 * the value with the test that `testOf` picks for the comparison. Texts are compared in upper
 * case. `allOf` and `anyOf` combine predicates, where an empty one means that there is no
 * condition.
 */
#include "kvu_libs/classlbs/cforms/filter/condition.h"

#include "platform/values/text.h"

namespace dms {
namespace {

struct ComparisonEntry {
    Comparison comparison;
    const char* code;
    const char* labelKey;
};

// Each comparison needs its entry, because `entryOf` dereferences what it finds without a check.
// Note that "<>" stands for a range here, not for "unequal", and that "at most" is written "=<".
constexpr ComparisonEntry kComparisons[] = {
    {Comparison::Equal, "=", "KVU10044"},    {Comparison::Contains, "$", "KVU10045"},
    {Comparison::Greater, ">", "KVU10215"},  {Comparison::Less, "<", "KVU10216"},
    {Comparison::AtLeast, ">=", "KVU10046"}, {Comparison::AtMost, "=<", "KVU10047"},
    {Comparison::Empty, "[]", "KVU10169"},   {Comparison::NotEmpty, "X", "KVU10170"},
    {Comparison::Between, "<>", "KVU140"},
};

const ComparisonEntry& entryOf(Comparison comparison) {
    return *std::ranges::find(kComparisons, comparison, &ComparisonEntry::comparison);
}

// Nothing means that the text cannot be read as this type. A text is accepted even when empty,
// whereas the other types need some input. A date with time is read as a plain date.
std::optional<Value> readTyped(const QString& typed, Value::Type type, const Formats& formats) {
    if (type == Value::Type::Text)
        return trim(typed);
    if (trim(typed).isEmpty())
        return std::nullopt;
    // Stricter than a number box, which takes blanks between the digits.
    if (type == Value::Type::Number)
        return Decimal::parse(typed);
    return parseValue(typed, type == Value::Type::DateTime ? Value::Type::Date : type, formats);
}

Value typedValue(const QString& typed, Value::Type type, const Formats& formats) {
    if (auto value = readTyped(typed, type, formats))
        return *value;
    throw Error(kTypeMismatch, QString("„%1“ není platná hodnota typu %2.").arg(trim(typed), typeName(type)));
}

using ValueTest = std::function<bool(const Value&)>;

// With "*" all pieces must occur, in any order, so "AB*CD" finds "xCDyAB"; with "?" one piece is
// enough. If both occur, "*" splits and "?" is an ordinary character. Without either, or for a
// literal condition, the whole text is sought.
ValueTest containsTest(const Condition& condition) {
    const QString sought = upper(trim(condition.value.text()));
    const bool all = sought.contains(u'*');
    if (condition.literal || (!all && !sought.contains(u'?'))) {
        // For these fields blanks are dropped on both sides, so "12 3" finds "1 23". This holds
        // for the plain search only, not for pieces.
        const bool partNumber = !condition.literal && condition.field.contains("SJKPOV", Qt::CaseInsensitive);
        const auto compact = [partNumber](QString text) { return partNumber ? text.remove(u' ') : text; };
        return [compact, whole = compact(sought)](const Value& value) {
            return compact(upper(value.text())).contains(whole);
        };
    }

    QStringList pieces;
    for (const QString& piece : sought.split(all ? u'*' : u'?'))
        pieces << trim(piece);
    pieces.removeAll(QString());
    return [all, pieces](const Value& value) {
        const auto isThere = [text = upper(value.text())](const QString& piece) {
            return text.contains(piece);
        };
        // A lone "?" leaves no pieces, and `any_of` over none would reject every row; `all_of`
        // lets them through, as it does for a lone "*".
        return all || pieces.isEmpty() ? std::ranges::all_of(pieces, isThere)
                                       : std::ranges::any_of(pieces, isThere);
    };
}

/// Where a field's value stands against a bound. A text counts only as far as the bound goes.
class Bound {
public:
    explicit Bound(const Value& bound)
        : bound_(bound.is(Value::Type::Text) ? Value(upper(trim(bound.text()))) : bound) {}

    // Cutting the value to the bound's length makes Equal a test of the beginning: with the bound
    // "AB", "abc" is equal and not greater. An empty bound equals every text. For a date bound the
    // time is dropped, so 14:30 on that day still equals the day.
    std::strong_ordering operator()(const Value& value) const {
        if (bound_.is(Value::Type::Text))
            return compare(upper(value.text().left(bound_.text().size())), bound_);
        return compare(bound_.is(Value::Type::Date) ? Value(value.date()) : value, bound_);
    }

private:
    Value bound_;
};

ValueTest testOf(const Condition& condition) {
    const Bound against(condition.value);
    switch (condition.comparison) {
        case Comparison::Equal:
            return [against](const Value& value) { return against(value) == 0; };
        case Comparison::Contains:
            return containsTest(condition);
        case Comparison::Greater:
            return [against](const Value& value) { return against(value) > 0; };
        case Comparison::Less:
            return [against](const Value& value) { return against(value) < 0; };
        case Comparison::AtLeast:
            return [against](const Value& value) { return against(value) >= 0; };
        case Comparison::AtMost:
            return [against](const Value& value) { return against(value) <= 0; };
        case Comparison::Between:
            // Both ends belong to the range. As the upper text bound looks at the beginning only,
            // "A;B" takes in "Bcd" too.
            return [against, upperBound = Bound(condition.upperBound)](const Value& value) {
                return against(value) >= 0 && upperBound(value) <= 0;
            };
        case Comparison::Empty:
            return &Value::isEmpty;
        case Comparison::NotEmpty:
            // Leads to the return after the switch, so that every path yields a test.
            break;
    }
    return std::not_fn(&Value::isEmpty);
}

// Empty predicates are dropped first, as calling one would throw. If none is left the result is
// itself empty, and a single one is returned without a wrapper.
RowPredicate joined(std::vector<RowPredicate> predicates, bool all) {
    std::erase_if(predicates, std::logical_not());
    if (predicates.size() <= 1)
        return predicates.empty() ? RowPredicate() : predicates.front();
    return [all, predicates = std::move(predicates)](const Row& row) {
        const auto holds = [&row](const RowPredicate& predicate) { return predicate(row); };
        return all ? std::ranges::all_of(predicates, holds) : std::ranges::any_of(predicates, holds);
    };
}

}  // namespace

QString codeOf(Comparison comparison) {
    return entryOf(comparison).code;
}

// Blanks around the code are ignored; an unknown code gives nothing, and the caller must deal with
// that.
std::optional<Comparison> comparisonWithCode(const QString& code) {
    for (const ComparisonEntry& entry : kComparisons) {
        if (trim(code) == entry.code)
            return entry.comparison;
    }
    return std::nullopt;
}

QString promptOf(Comparison comparison, const Context& context, Value::Type type) {
    QString label = context.text(entryOf(comparison).labelKey);
    // The label of "=" says in brackets what it means for a text, which a number or a date does not need.
    if (type != Value::Type::Text && label.endsWith(u')'))
        label = trim(label.section(u'(', 0, 0));
    return label + ' ' + codeOf(comparison);
}

// A text gets no greater or less, and Contains is for texts alone, which `parse` enforces as well.
std::vector<Comparison> comparisonsFor(Value::Type type) {
    using enum Comparison;
    if (type == Value::Type::Text)
        return {Equal, Contains, Empty, NotEmpty, Between};
    return {Equal, Greater, Less, AtLeast, AtMost, Empty, NotEmpty, Between};
}

bool needsValue(Comparison comparison) {
    return comparison != Comparison::Empty && comparison != Comparison::NotEmpty;
}

// The cursor's own alias may precede the name in any case: for the alias "zak", "ZAK.cislo" is
// looked up as "cislo". Nothing is found for an expression.
std::optional<int> fieldPosition(const Cursor& cursor, const QString& source) {
    const QString name = trim(source);
    const QString qualifier = cursor.alias() + '.';
    return cursor.structure().find(
        name.startsWith(qualifier, Qt::CaseInsensitive) ? name.mid(qualifier.size()) : name);
}

// A plain field is read by its position. Any other source becomes an expression, which is built
// once here and evaluated for each row.
RowValue sourceReader(const Context& context, const Cursor& cursor, const QString& source) {
    if (const auto position = fieldPosition(cursor, source))
        return [position = *position](const Row& row) { return row.valueAt(position); };
    return [expression = Expression(source, context.scope(&cursor))](const Row& row) {
        return expression.evaluate(row);
    };
}

Condition Condition::parse(const QString& field, Comparison comparison, const QString& typed,
                           Value::Type type, const Formats& formats) {
    if (!needsValue(comparison))
        return {field, comparison};
    if (comparison == Comparison::Contains && type != Value::Type::Text)
        throw Error(kTypeMismatch, QString("Pole %1 neobsahuje text.").arg(field), field);
    if (comparison != Comparison::Between)
        return {field, comparison, typedValue(typed, type, formats)};

    // The first semicolon divides the range, so "10;20" gives 10 and 20. A text without one is
    // taken as the upper bound with an empty lower bound, which every text reaches: "K" means
    // everything up to K. For other types both sides must be filled, or `typedValue` throws.
    const qsizetype separator = typed.indexOf(u';');
    if (separator < 0 && type != Value::Type::Text)
        throw Error(kTypeMismatch, "Rozsah se zadává jako dvě hodnoty oddělené středníkem.");
    return {field, comparison, typedValue(separator < 0 ? QString() : typed.left(separator), type, formats),
            typedValue(typed.mid(separator + 1), type, formats)};
}

// The test holds its own copies, so the predicate may outlive the condition. A null passes Empty
// alone; it fails even NotEmpty and never reaches the test.
RowPredicate Condition::predicate(RowValue read) const {
    return [read = std::move(read), test = testOf(*this),
            nullPasses = comparison == Comparison::Empty](const Row& row) {
        const Value found = read(row);
        return found.isNull() ? nullPasses : test(found);
    };
}

RowPredicate allOf(std::vector<RowPredicate> predicates) {
    return joined(std::move(predicates), true);
}

// An empty predicate is left out here too; it does not count as an alternative that every row
// meets.
RowPredicate anyOf(std::vector<RowPredicate> predicates) {
    return joined(std::move(predicates), false);
}

}  // namespace dms
