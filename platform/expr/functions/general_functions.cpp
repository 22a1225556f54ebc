// Functions that take values of any type, or read the row.

#include "platform/expr/bounds.h"
#include "platform/expr/functions/functions.h"

namespace dms::expr {
namespace {

constexpr auto kNullsPassed = Function::Nulls::ArePassed;
constexpr int kMaxPictureLength = 512;

/// Pairs of a condition and its result, then the result when none holds.
Value firstCase(const Node& node, const Row* row) {
    // Evaluation stops at the chosen result, so iif(n = 0, 0, 1 / n) does not divide by zero. With
    // three operands next ends at 2, the result for otherwise; with two it ends past the last one,
    // and the answer is null.
    size_t next = 0;
    for (; next + 1 < node.operands.size(); next += 2) {
        if (node.operand(next, row).logical())
            return node.operand(next + 1, row);
    }
    return next < node.operands.size() ? node.operand(next, row) : Value();
}

// Lazy because an ordinary function gets only its arguments, not the row.
Value recordNumber(const Node&, const Row* row) {
    return requiredRow(row).recordNumber();
}

Value isDeleted(const Node&, const Row* row) {
    return requiredRow(row).isDeleted();
}

/// Null is unknown, not empty: stored index conditions count on that.
Value isEmpty(const Arguments& a) {
    // Depends on kNullsPassed in the table; without it empty() of null would be null instead of
    // false.
    return !a[0].isNull() && a[0].isEmpty();
}

Value inList(const Arguments& a) {
    if (a[0].isNull())
        return {};
    const auto list = a.values.subspan(1);
    // A match decides even beside a null; without one, a null in the list leaves the answer
    // unknown. inlist(3, 3, null) is true, inlist(3, 1, null) is null, inlist(3, 1, 2) is false.
    if (std::ranges::any_of(list,
                            [&](const Value& v) { return !v.isNull() && compareLoosely(a[0], v) == 0; }))
        return true;
    return std::ranges::any_of(list, &Value::isNull) ? Value() : Value(false);
}

// Both limits are included. A null among the arguments has already given null, even where the
// other limit alone would decide.
Value between(const Arguments& a) {
    return compareLoosely(a[0], a[1]) >= 0 && compareLoosely(a[0], a[2]) <= 0;
}

// The strict order for min and max, which return the first of equal values. These algorithms need
// a range that is not empty, hence the two arguments the table demands.
bool isLess(const Value& a, const Value& b) {
    return compare(a, b) < 0;
}

Value transform(const Arguments& a) {
    const QString picture = a.text(1);
    if (picture.size() > kMaxPictureLength)
        throw Error(kInvalidArgument, "Maska je příliš dlouhá.");
    // A text without a mask is returned unchanged and skips both the formatting and the check of
    // its length.
    if (picture.isEmpty() && a[0].is(Value::Type::Text))
        return a[0];
    const QString text = displayText(a[0], picture, a.formats());
    // A short mask does not bound the result, so the finished text is measured too.
    checkLength(text.size());
    return text;
}

Value typeLetter(const Arguments& a) {
    // The number of the type is the position in this string, so its letters must follow the order
    // of Value::Type.
    return QString(QStringView(u"XLNCDTQ")[static_cast<int>(a[0].type())]);
}

// Entries without lazy have all arguments evaluated first: nvl and evl compute their second one
// even when the first is returned.
constexpr Function kFunctions[] = {
    {.name = u"iif", .fewest = 3, .most = 3, .lazy = firstCase},
    {.name = u"icase", .fewest = 2, .most = Function::kMany, .lazy = firstCase},
    {.name = u"recno", .fewest = 0, .most = 0, .lazy = recordNumber},
    {.name = u"deleted", .fewest = 0, .most = 0, .lazy = isDeleted},
    {u"empty", 1, 1, isEmpty, kNullsPassed},
    {u"isnull", 1, 1, [](const Arguments& a) -> Value { return a[0].isNull(); }, kNullsPassed},
    {u"nvl", 2, 2, [](const Arguments& a) { return a[0].isNull() ? a[1] : a[0]; }, kNullsPassed},
    {u"evl", 2, 2, [](const Arguments& a) { return a[0].isEmpty() ? a[1] : a[0]; }, kNullsPassed},
    {u"vartype", 1, 1, typeLetter, kNullsPassed},
    {u"transform", 1, 2, transform, kNullsPassed},
    {u"inlist", 2, Function::kMany, inList, kNullsPassed},
    {u"between", 3, 3, between},
    {u"min", 2, Function::kMany, [](const Arguments& a) { return std::ranges::min(a.values, isLess); }},
    {u"max", 2, Function::kMany, [](const Arguments& a) { return std::ranges::max(a.values, isLess); }},
};

}  // namespace

// findFunction searches this group last, so an abbreviation that also fits an earlier group is
// resolved there.
std::span<const Function> generalFunctions() {
    return kFunctions;
}

}  // namespace dms::expr
