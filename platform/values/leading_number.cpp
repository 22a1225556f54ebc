/*
 * Copies the numeric start of a text into a plain string, point normalised, and has Decimal parse
 * it once; the sign goes on last.
 */
#include "platform/values/leading_number.h"

#include <utility>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {

Decimal leadingNumber(const QString& text, QChar decimalPoint) {
    const QString start = trimLeft(text);
    // The starting zero turns "abc" into "0" and ".5" into "0.5".
    QString number = "0";
    bool behindPoint = false;
    const bool negative = start.startsWith(u'-');
    for (const QChar c : QStringView(start).sliced(negative || start.startsWith(u'+'))) {
        const bool isPoint = c == u'.' || c == decimalPoint;
        // A second point ends the number like a letter does.
        if (isPoint ? std::exchange(behindPoint, true) : !isDigit(c))
            break;
        number += isPoint ? u'.' : c;
    }
    const auto value = Decimal::parse(number);
    if (!value)
        throw Error(kNumericOverflow, "Číslo je příliš velké.");
    return negative ? -*value : *value;
}

}  // namespace dms
