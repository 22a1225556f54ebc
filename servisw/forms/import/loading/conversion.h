#pragma once

#include "platform/values/structure.h"

namespace dms {

/// Turns source values into values of one import field, by the type of the field that they will end in.
///
/// A value of that type stays as it is. A text gives the number that it begins with, or the date (day, month,
/// year) that it is. A number gives its rounded digits, right-aligned in ten characters or in a narrower
/// field's width. Every other pair gives the empty value.
class ImportConversion {
public:
    /// `target` is null when the target table has no such field: every value is then dropped.
    ImportConversion(const Field& imported, const Field* target);

    /// Throws kNumericOverflow for a number that the field cannot hold.
    Value operator()(const Value& value) const;

private:
    Value fitted(const Decimal& number) const;
    Value digitsOf(const Decimal& number) const;

    Value empty_;
    bool hasTarget_ = false;
    int textWidth_ = 0;
    int decimals_ = 0;
    // The nearest numbers that the import field no longer holds.
    Decimal tooLow_;
    Decimal tooHigh_;
};

}  // namespace dms
