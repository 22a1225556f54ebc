#pragma once

#include "platform/values/formats.h"

// Numbers as texts without blanks around them. One that is too wide throws kNumericOverflow.
namespace dms {

/// "I" to "XII"; empty for any other number.
QString artori(int number);

/// The nearest whole number, in at most ten characters.
QString AlltStr(const Decimal& number);

/// For XML documents, with a point and in at most fifteen characters: the whole part, and the rounded number.
QString StrXmlInt(const Decimal& number);
QString StrXmlDes(const Decimal& number, int decimals = 0);

/// An amount with two decimals, groups of three digits and the currency symbol: "1 234,50 Kč".
QString ytoc(const Decimal& amount, const Formats& formats);
/// Reads such a text, to four decimals. Throws kInvalidArgument when it is no amount.
Decimal ctoy(const QString& text, const Formats& formats);

}  // namespace dms
