/*
 * Converts source values for one import field. The constructor settles the wanted type, the text
 * width and the numeric bounds once, so that each call only picks a branch by the types of the
 * value and the field. Numbers, whether given or read out of a text, pass through one range check.
 */
#include "servisw/forms/import/loading/conversion.h"

#include <limits>

#include "platform/values/error.h"
#include "platform/values/formats.h"
#include "platform/values/leading_number.h"

namespace dms {
namespace {

constexpr int kNumberTextWidth = 10;

Decimal powerOfTen(int exponent) {
    return exponent <= 0 ? Decimal(1) : powerOfTen(exponent - 1) * 10;
}

Error tooWide(const Decimal& number) {
    return Error(kNumericOverflow, QString("Číslo %1 se do položky nevejde.").arg(number.toString()));
}

}  // namespace

ImportConversion::ImportConversion(const Field& imported, const Field* target)
    : empty_(Value::emptyOf(imported.valueType())),
      hasTarget_(target && target->valueType() == imported.valueType()),
      textWidth_(imported.width),
      decimals_(imported.decimals) {
    if (hasTarget_ && target->type == FieldType::Character)
        textWidth_ = std::min(textWidth_, target->width);
    if (imported.type == FieldType::Integer) {
        // Both bounds are exclusive: 2147483647 and -2147483647 pass, -2147483648 is refused.
        tooHigh_ = Decimal(std::numeric_limits<qint32>::max()) + 1;
        tooLow_ = -tooHigh_;
    } else if (imported.type == FieldType::Numeric) {
        // The decimal point takes a place too: N(10,2) leaves 10 - 3 = 7 whole digits, so a value
        // must lie below 10,000,000 and above -1,000,000.
        const int wholeDigits = imported.width - (decimals_ > 0 ? decimals_ + 1 : 0);
        tooHigh_ = powerOfTen(wholeDigits);
        tooLow_ = -powerOfTen(wholeDigits - 1);  // the sign takes one place
    }
}

Value ImportConversion::operator()(const Value& value) const {
    using enum Value::Type;
    const Value::Type wanted = empty_.type();
    // Also the way out when the target field exists but holds another type of value than the
    // import field.
    if (!hasTarget_)
        return empty_;
    if (value.is(wanted))
        return wanted == Number ? fitted(value.number()) : value;
    if (wanted == Number && value.is(Text))
        return fitted(leadingNumber(value.text(), u','));
    if (wanted == Text && value.is(Number))
        return digitsOf(value.number());
    if (wanted == Date && value.is(Text))
        return parseValue(value.text(), Date).value_or(empty_);
    return empty_;
}

Value ImportConversion::fitted(const Decimal& number) const {
    // Rounding comes before the check because it can carry a number over the bound: for N(4,1),
    // 99.96 becomes 100.0 and is refused.
    const Decimal rounded = number.rounded(decimals_);
    if (rounded <= tooLow_ || rounded >= tooHigh_)
        throw tooWide(number);
    return rounded;
}

Value ImportConversion::digitsOf(const Decimal& number) const {
    const QString digits = number.toString(0);
    if (digits.size() > textWidth_)
        throw tooWide(number);
    // In a field of 20 places, 123 gets seven spaces before it; twelve digits exceed the ten
    // places and stay whole, as rightJustified() does not cut by default.
    return digits.rightJustified(std::min(textWidth_, kNumberTextWidth));
}

}  // namespace dms
