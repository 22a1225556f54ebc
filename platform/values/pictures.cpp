// Pictures: how a value is shown (displayText) and what may be typed (InputMask).

#include <algorithm>

#include "platform/values/formats.h"
#include "platform/values/text.h"

namespace dms {
namespace {

/// No field has more decimals than this; a number that has is the result of a division.
constexpr int kMaxStoredDecimals = 10;

bool isDigitPlace(QChar place) {
    return place == u'9' || place == u'#';
}

// Small x, a and n are places too, which is why allows() folds the place to a capital before it
// chooses.
bool isTextPlace(QChar place) {
    return QStringView(u"9#X!ANxan").contains(place);
}

// A blank passes at every kind of place, so gaps can be typed. X and ! end in the default, which
// takes any character.
bool allows(QChar place, QChar typed) {
    switch (place.toUpper().unicode()) {
        case u'9':
            return typed.isDigit() || typed == u' ' || typed == u'-' || typed == u'+';
        case u'#':
            return allows(u'9', typed) || typed == u'.' || typed == u',';
        case u'A':
            return typed.isLetter() || typed == u' ';
        case u'N':
            return typed.isLetterOrNumber() || typed == u' ';
        default:
            return true;
    }
}

/// A number's mask in its three parts: "999 999", "99" and " Kč" of "999 999.99 Kč".
struct NumberMask {
    explicit NumberMask(const QString& mask) {
        // The parts are cut at the last digit place and at the last point before it, so a point
        // behind all digits belongs to the suffix. Without a digit place the whole mask is suffix.
        const qsizetype end = std::find_if(mask.rbegin(), mask.rend(), isDigitPlace).base() - mask.begin();
        const qsizetype point = mask.left(end).lastIndexOf(u'.');
        whole = mask.left(point < 0 ? end : point);
        fraction = point < 0 ? QString() : mask.mid(point + 1, end - point - 1);
        suffix = mask.mid(end);
    }

    QString whole;
    QString fraction;
    QString suffix;
};

int digitPlaces(const QString& mask) {
    return static_cast<int>(std::ranges::count_if(mask, isDigitPlace));
}

/// More places at the left of a mask, grouped as its own are.
QString widened(QString mask, qsizetype places) {
    // The fourth character from the right shows whether the mask groups by thousands. Seven places
    // asked of "999 999" first put a blank and then a 9 in front, giving "9 999 999"; "9999" has
    // no separator and only gains nines.
    const qsizetype start = std::ranges::find_if(mask, isDigitPlace) - mask.cbegin();
    const QChar separator = mask.size() - start > 4 ? mask.at(mask.size() - 4) : u'9';
    for (qsizetype have = digitPlaces(mask); have < places; ++have) {
        if (!isDigitPlace(separator) && have % 3 == 0)
            mask.insert(start, separator);
        mask.insert(start, u'9');
    }
    return mask;
}

/// Sets the digits into the mask from the right, and the sign before the first of them.
QString wholePart(QString digits, bool negative, const QString& mask, bool zeros, const Formats& formats) {
    // One place is kept free for the minus: -7 in "9999" becomes "007" here and "-007" in the end.
    if (zeros)
        digits = digits.rightJustified(digitPlaces(mask) - negative, u'0');
    const qsizetype start = std::ranges::find_if(mask, isDigitPlace) - mask.begin();
    QString text = mask;
    // Once the digits run out, the first place or separator to the left takes the minus and the
    // rest turn blank: -1234 in "999 999" gives " -1 234". Other literals stay.
    for (qsizetype at = mask.size() - 1; at >= start; --at) {
        const bool separates = mask[at] == u',' || mask[at] == u' ';
        if (digits.isEmpty()) {
            if (isDigitPlace(mask[at]) || separates)
                text[at] = std::exchange(negative, false) ? u'-' : u' ';
        } else if (isDigitPlace(mask[at])) {
            text[at] = digits.back();
            digits.chop(1);
        } else if (mask[at] == u',') {
            text[at] = formats.groupSeparator;
        }
    }
    // The sign is still pending when the digits filled every place; it is then inserted, and the
    // text grows by one character.
    return negative ? text.insert(start, u'-') : text;
}

QString maskedNumber(const Decimal& number, const InputMask& picture, const Formats& formats) {
    const NumberMask mask(picture.mask());
    // Rounding comes before the sign is taken, so -0.004 with two decimals shows no minus.
    const Decimal shown = number.rounded(picture.decimals());
    const QString digits = shown.abs().toString(picture.decimals());
    QString whole = digits.section(u'.', 0, 0);
    // A mask such as ".99" shows 0.5 as ".50"; a kept zero would make widened() add a place for
    // it.
    if (whole == "0" && picture.wholeDigits() == 0)
        whole.clear();

    QString text =
        wholePart(whole, shown < 0, widened(mask.whole, whole.size()), picture.hasFunction(u'L'), formats);
    if (!mask.fraction.isEmpty())
        text += formats.decimalPoint;
    // A fraction that is not empty ends in a digit place, so the digits hold a point and exactly
    // the decimals that the loop takes.
    qsizetype next = digits.indexOf(u'.') + 1;
    for (const QChar place : mask.fraction)
        text += isDigitPlace(place) ? digits[next++] : place;
    return text + mask.suffix;
}

QString plainNumber(const Decimal& number, const Formats& formats) {
    // A number with 12 decimals is cut to the session's setting, while one with 10 is shown in
    // full.
    const Decimal shown = number.decimals() > kMaxStoredDecimals ? number.rounded(formats.decimals) : number;
    return shown.toString(shown.decimals(), formats.decimalPoint);
}

QString withCurrency(QString amount, const Formats& formats) {
    if (formats.currencySymbol.isEmpty())
        return amount;
    if (formats.currencyAfterAmount)
        return trimRight(amount) + u' ' + trim(formats.currencySymbol);
    // The symbol goes behind the leading blanks, directly before the number: "  12.50" becomes "
    // $12.50".
    return amount.insert(amount.size() - trimLeft(amount).size(), formats.currencySymbol);
}

QString shownNumber(const Decimal& number, const InputMask& picture, const Formats& formats) {
    const bool masked = digitPlaces(picture.mask()) > 0;
    // With a mask, zero is judged as it would be shown: 0.004 under "@Z 99.9" gives four blanks.
    // The return also leaves out the currency symbol.
    if (picture.hasFunction(u'Z') && (masked ? number.rounded(picture.decimals()) : number).isZero())
        return QString(picture.width(), u' ');
    const QString text = masked ? maskedNumber(number, picture, formats) : plainNumber(number, formats);
    return picture.hasFunction(u'$') ? withCurrency(text, formats) : text;
}

QString shownText(const QString& text, const InputMask& picture) {
    if (picture.width() == 0)
        return trimRight(text);
    QString shown;
    qsizetype next = 0;
    for (const QChar place : picture.mask()) {
        const QChar c = next < text.size() ? text[next] : u' ';
        shown += !isTextPlace(place) ? place : place == u'!' ? upper(c).at(0) : c;
        // Without R the text holds the literals itself, so its character at that place is skipped.
        // Under "99-99" the text "12-34" shows unchanged; with R, "1234" gives the same.
        next += isTextPlace(place) || !picture.hasFunction(u'R');
    }
    return shown;
}

QString shownValue(const Value& value, const InputMask& picture, const Formats& formats) {
    // Numbers do not use this flag, because shownNumber() has to round before it tests for zero.
    const bool hidden = picture.hasFunction(u'Z') && value.isEmpty();
    switch (value.type()) {
        case Value::Type::Logical:
            return logicalLiteral(value.logical());
        case Value::Type::Number:
            return shownNumber(value.number(), picture, formats);
        case Value::Type::Text:
            return shownText(value.text(), picture);
        case Value::Type::Date:
            return hidden ? QString() : dateText(value.date(), formats);
        case Value::Type::DateTime:
            return hidden ? QString() : dateTimeText(value.dateTime(), formats);
        case Value::Type::Bytes:
            return QString::fromLatin1(value.bytes().toHex().toUpper());
        case Value::Type::Null:
            break;
    }
    return hidden ? QString() : formats.nullDisplay;
}

}  // namespace

QString displayText(const Value& value, const QString& picture, const Formats& formats) {
    const InputMask parsed(picture);
    QString text = shownValue(value, parsed, formats);
    if (parsed.hasFunction(u'!'))
        text = upper(text);
    // Padding back to the old length keeps columns aligned. T comes last, so it also removes the
    // blanks that B has added.
    if (parsed.hasFunction(u'B'))
        text = trimLeft(text).leftJustified(text.size());
    return parsed.hasFunction(u'T') ? trim(text) : text;
}

InputMask::InputMask(const QString& picture) : mask_(picture) {
    if (picture.startsWith(u'@')) {
        functions_ = upper(picture.section(u' ', 0, 0).mid(1));
        // The 2 stands for the @ and the one blank behind the functions: "@Z 99.9" splits into "Z"
        // and "99.9". Any further blank is part of the mask, and "@!" leaves the mask empty.
        mask_ = picture.mid(functions_.size() + 2);
    }
}

int InputMask::width() const {
    return static_cast<int>(mask_.size());
}

int InputMask::wholeDigits() const {
    return digitPlaces(NumberMask(mask_).whole);
}

int InputMask::decimals() const {
    return digitPlaces(NumberMask(mask_).fraction);
}

// Under "99-99" both "1234" and "12-34" are stored as "12-34", and with R as "1234". Input that
// ends early is accepted as far as it goes, without the remaining literals.
std::optional<QString> InputMask::acceptText(const QString& typed) const {
    const QString text = hasFunction(u'!') ? upper(typed) : typed;
    if (mask_.isEmpty())
        return text;

    QString stored;
    qsizetype next = 0;
    for (const QChar place : mask_) {
        // This must come before text[next] is read below.
        if (next == text.size())
            break;
        if (!isTextPlace(place)) {
            next += text[next] == place;  // a literal may be typed or left out
            if (!hasFunction(u'R'))
                stored += place;
        } else if (const QChar c = text[next++]; allows(place, c)) {
            stored += place == u'!' ? upper(c).at(0) : c;
        } else {
            return std::nullopt;
        }
    }
    // Blanks beyond the mask are dropped; anything else there is too long.
    if (!trim(text.mid(next)).isEmpty())
        return std::nullopt;
    return stored;
}

}  // namespace dms
