/*
 * Supplies the number functions of the expression language as a table that pairs a name and its
 * argument limits with a function over the call's arguments. The parser refuses a call whose
 * argument count lies outside those limits, so the bodies read their required arguments without
 * testing for them. Ranges are their own concern: a width, byte size or bit number out of range
 * ends in kInvalidArgument.
 */
#include "platform/expr/functions/functions.h"
#include "platform/values/error.h"
#include "platform/values/leading_number.h"

namespace dms::expr {
namespace {

constexpr int kDefaultWidth = 10;
constexpr int kMaxWidth = 255;

Value numberAsText(const Arguments& a) {
    const int width = a.integer(1, kDefaultWidth);
    if (width < 0 || width > kMaxWidth)
        throw Error(kInvalidArgument, QString("Šířka čísla musí být od 0 do %1.").arg(kMaxWidth));
    return numberText(a.number(0), width, a.integer(2), a.formats().decimalPoint);
}

Value textAsNumber(const Arguments& a) {
    return leadingNumber(a.text(0), a.formats().decimalPoint);
}

/// One, two or four bytes that sort as the numbers do.
Value binaryKey(const Arguments& a) {
    const int size = a.integer(1, 4);
    if (size != 1 && size != 2 && size != 4)
        throw Error(kInvalidArgument, "Binární číslo má 1, 2 nebo 4 bajty.");
    // Moved up into the leading bytes, a number that is too wide overflows.
    const Decimal leading = a.number(0).truncated() * (1 << 8 * (4 - size));
    // With size 2, the number 5 has become 5 * 65536 = 0x00050000, so the two leading bytes carry
    // it and the cut drops nothing but zeros. 40000 would give 2621440000, past the largest int.
    return Value(sortableBytes(leading.toInt()).left(size));
}

Value bitTest(const Arguments& a) {
    const int bit = a.integer(1);
    if (bit < 0 || bit > 31)
        throw Error(kInvalidArgument, "Číslo bitu musí být od 0 do 31.");
    // The shift binds before the `&`. 5 is 101 in binary, so bit 2 gives 5 >> 2 = 1 and true,
    // while bit 1 gives 2 & 1 = 0 and false.
    return (a.number(0).toInt64() >> bit & 1) != 0;
}

Value unchanged(const Arguments& a) {
    return a.number(0);
}

constexpr Function kFunctions[] = {
    {u"str", 1, 3, numberAsText},
    {u"val", 1, 1, textAsNumber},
    {u"bintoc", 1, 2, binaryKey},
    {u"round", 1, 2, [](const Arguments& a) -> Value { return a.number(0).rounded(a.integer(1)); }},
    {u"int", 1, 1, [](const Arguments& a) -> Value { return a.number(0).truncated(); }},
    {u"floor", 1, 1, [](const Arguments& a) -> Value { return a.number(0).floor(); }},
    {u"ceiling", 1, 1, [](const Arguments& a) -> Value { return a.number(0).ceiling(); }},
    {u"abs", 1, 1, [](const Arguments& a) -> Value { return a.number(0).abs(); }},
    {u"sign", 1, 1, [](const Arguments& a) -> Value { return (a.number(0) > 0) - (a.number(0) < 0); }},
    {u"mod", 2, 2, [](const Arguments& a) -> Value { return a.number(0) % a.number(1); }},
    {u"sqrt", 1, 1, [](const Arguments& a) -> Value { return a.number(0).squareRoot(); }},
    {u"bittest", 2, 2, bitTest},
    {u"mton", 1, 1, unchanged},
    {u"ntom", 1, 1, [](const Arguments& a) -> Value { return a.number(0).rounded(4); }},
};

}  // namespace

std::span<const Function> numberFunctions() {
    return kFunctions;
}

}  // namespace dms::expr
