#include "platform/widgets/controls/entry_format.h"

#include <QRegularExpression>

#include "platform/values/text.h"

namespace dms {
namespace {

// For a number without a mask.
constexpr int kMostWholeDigits = 18;
constexpr int kMostDecimals = 10;

bool hasDigitPlaces(const InputMask& mask) {
    return mask.wholeDigits() + mask.decimals() > 0;
}

std::optional<QString> acceptNumber(QString typed, const InputMask& mask, QChar point) {
    static const QRegularExpression kNumber(R"(^(-?[0-9]*)(?:([.,])([0-9]*))?$)");
    typed.removeIf([](QChar c) { return c.isSpace(); });
    const auto match = kNumber.match(typed);
    const int wholeDigits = hasDigitPlaces(mask) ? std::max(mask.wholeDigits(), 1) : kMostWholeDigits;
    const int decimals = hasDigitPlaces(mask) ? mask.decimals() : kMostDecimals;
    const bool hasPoint = match.capturedLength(2) > 0;
    if (!match.hasMatch() || match.capturedLength(1) > wholeDigits || match.capturedLength(3) > decimals ||
        (hasPoint && decimals == 0))
        return std::nullopt;
    return hasPoint ? match.captured(1) + point + match.captured(3) : typed;
}

/// Day and month may be typed without their separators, or with the comma of the numeric keypad.
std::optional<QString> acceptDate(QString typed, bool withTime, QChar separator) {
    static const QRegularExpression kDate(R"(^[0-9./ -]{0,12}$)");
    static const QRegularExpression kMoment(R"(^[0-9./: APMapm-]{0,24}$)");
    static const QRegularExpression kThirdDigit(R"(^([0-9]{1,2}[./])?[0-9]{3}$)");
    typed.replace(u',', separator);
    if (kThirdDigit.match(typed).hasMatch())
        typed.insert(typed.size() - 1, separator);
    return (withTime ? kMoment : kDate).match(typed).hasMatch() ? std::optional(typed) : std::nullopt;
}

}  // namespace

QString pictureFor(const QString& own, const Field* field) {
    if (!field)
        return own;
    const InputMask mask(own);
    if (mask.width() == 0)
        return own.isEmpty() ? field->picture() : trimRight(own) + u' ' + field->picture();
    if (field->type == FieldType::Character && !mask.hasFunction(u'R') && mask.width() > field->width)
        return own.chopped(mask.width() - field->width);
    return own;
}

QString EntryFormat::editText(const Value& value) const {
    if (value.isNull() || (value.isEmpty() && (type == Value::Type::Date || type == Value::Type::DateTime)))
        return {};
    const InputMask mask(picture);
    if (type != Value::Type::Number)
        return displayText(value, mask.hasFunction(u'!') ? "@!" : "", formats);
    if (value.isEmpty() && mask.hasFunction(u'Z'))
        return {};
    return hasDigitPlaces(mask) ? value.number().toString(mask.decimals(), formats.decimalPoint)
                                : displayText(value, {}, formats);
}

std::optional<QString> EntryFormat::accept(const QString& typed) const {
    switch (type) {
        case Value::Type::Text:
            return InputMask(picture).acceptText(typed);
        case Value::Type::Number:
            return acceptNumber(typed, InputMask(picture), formats.decimalPoint);
        case Value::Type::Date:
        case Value::Type::DateTime:
            return acceptDate(typed, type == Value::Type::DateTime,
                              formats.dates == Formats::Dates::German ? u'.' : u'/');
        default:
            return typed;
    }
}

std::optional<Value> EntryFormat::parse(const QString& text) const {
    static const QRegularExpression kNoDigitYet("^-?[.,]?$");
    if (type == Value::Type::Text)
        return Value(trimRight(text));
    if (type == Value::Type::Number && kNoDigitYet.match(text).hasMatch())
        return Value(0);
    return parseValue(text, type, formats);
}

}  // namespace dms
