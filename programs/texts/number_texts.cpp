/*
 * Writes numbers as trimmed texts and reads amounts back. The functions with a limited width share
 * within(), which turns an overflow into an error. ytoc() and ctoy() go through the given formats
 * and both round to four decimals.
 */
#include "programs/texts/number_texts.h"

#include <array>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kPlainWidth = 10;
constexpr int kXmlWidth = 15;
constexpr int kCurrencyDecimals = 4;

QString within(int width, const Decimal& number, int decimals) {
    const QString text = numberText(number, width, decimals);
    // Asterisks in place of digits mean that the number did not fit the width.
    if (text.contains(u'*'))
        throw Error(kNumericOverflow,
                    QString("Číslo %1 se nevejde do %2 znaků.").arg(number.toString()).arg(width));
    return trim(text);
}

}  // namespace

QString artori(int number) {
    constexpr std::array kNumerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return number >= 1 && number <= std::ssize(kNumerals) ? kNumerals[number - 1] : "";
}

QString AlltStr(const Decimal& number) {
    return within(kPlainWidth, number, 0);
}

QString StrXmlInt(const Decimal& number) {
    // Cut off before formatting, which would round: 2.7 gives "2" here, but "3" from StrXmlDes().
    return within(kXmlWidth, number.truncated(), 0);
}

QString StrXmlDes(const Decimal& number, int decimals) {
    return within(kXmlWidth, number, decimals);
}

QString ytoc(const Decimal& amount, const Formats& formats) {
    // The amount is rounded to four decimals first; the picture then shows two of them.
    return trim(displayText(amount.rounded(kCurrencyDecimals), "@$ 999 999 999 999 999.99", formats));
}

Decimal ctoy(const QString& text, const Formats& formats) {
    const auto amount = parseValue(text, Value::Type::Number, formats);
    if (!amount)
        throw Error(kInvalidArgument, QString("Text „%1“ není částka.").arg(text));
    return amount->number().rounded(kCurrencyDecimals);
}

}  // namespace dms
