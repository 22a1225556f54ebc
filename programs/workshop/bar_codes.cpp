/*
 * Rewrites a scanned code step by step into a part number, each step working on the result of the
 * one before and switched by a warehouse setting. fittedToLength() and separated() do the two
 * longer steps.
 */
#include "programs/workshop/bar_codes.h"

#include "platform/values/text.h"
#include "programs/texts/letters.h"

namespace dms {
namespace {

constexpr int kLengthBehindPrefix = 14;
constexpr int kLengthBehindSeparator = 20;

QString fittedToLength(const BarCodeSettings& settings, const QString& code) {
    const QString bare = trim(code);
    // With jwsklzd 5 and jwsklzp 8, six characters are filled up to eight, ten are cut to eight,
    // and four stay unfilled.
    if (bare.size() < settings.jwsklzd || bare.size() >= settings.jwsklzp)
        return code.left(settings.jwsklzp);
    return settings.jwsklzo == 1 ? padLeft(bare, settings.jwsklzp, settings.jwsklzn)
                                 : padRight(bare, settings.jwsklzp, settings.jwsklzn);
}

QString separated(const BarCodeSettings& settings, QString code) {
    const QString& separator = settings.jwsklzi;
    // An empty `to` makes replaceLetters() drop each separator character, so that none is doubled
    // by a later split.
    const auto bare = [&] { return replaceLetters(code, separator, {}); };
    const auto split = [&](const QString& text, int at) {
        return text.left(at) + separator + text.mid(at, kLengthBehindSeparator);
    };
    if (settings.jwsklzi3 != 0)
        code = bare().left(settings.jwsklzi3);
    if (trim(code).size() > settings.jwsklzi1)
        code = split(bare(), settings.jwsklzi1);
    // This position counts the separator already put in: with "-", 3 and 7, "ABCDEFGH" becomes
    // "ABC-DEFGH" and then "ABC-DEF-GH".
    if (settings.jwsklzi2 != 0 && trim(code).size() > settings.jwsklzi2)
        code = split(code, settings.jwsklzi2);
    return code;
}

}  // namespace

QString fromCzechKeyboard(const QString& typed) {
    return replaceLetters(upper(typed), u"+ĚŠČŘŽÝÁÍÉ=*/", u"1234567890---");
}

QString PrevedCarKod(const BarCodeSettings& settings, const QString& scanned) {
    QString code = fromCzechKeyboard(scanned);
    // One character of the prefix setting is compared, and just that one is taken off.
    if (!trim(settings.jwsklzz).isEmpty() && code.startsWith(settings.jwsklzz.front()))
        code = code.mid(1, kLengthBehindPrefix) + u' ';
    if (settings.jwsklsp)
        code.remove(u' ');
    if (settings.jwsklzp != 0)
        code = fittedToLength(settings, code);
    if (!trim(settings.jwsklzi).isEmpty())
        code = separated(settings, code);
    // Each letter is replaced once, so Y and Z really change places.
    return settings.jwsklzy == 1 ? replaceLetters(code, u"YZ", u"ZY") : code;
}

QString PrevedCarKod(const Context& context, const QString& code) {
    return PrevedCarKod(context.warehouse().barCodes, code);
}

}  // namespace dms
