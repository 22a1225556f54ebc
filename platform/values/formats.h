#pragma once

#include <optional>

#include "platform/values/value.h"

namespace dms {

/// How a data session shows and reads values.
struct Formats {
    enum class Dates { German, American };  ///< 31.12.2026 or 12/31/2026

    Dates dates = Dates::German;
    bool century = true;
    bool hours24 = true;
    QChar decimalPoint = u'.';
    QChar groupSeparator = u' ';
    int decimals = 2;  ///< of a calculated number that is shown without a mask
    QString currencySymbol;
    bool currencyAfterAmount = true;
    QString nullDisplay = ".NULL.";
};

/// Right-aligned in `width` characters. Decimals give way first; stars when even the whole part does not fit.
/// With its defaults this is how a number stands inside a compound index key.
QString numberText(const Decimal& number, int width = 10, int decimals = 0, QChar point = u'.');
/// Four bytes that sort as the numbers do: how an integer stands inside a binary index key.
QByteArray sortableBytes(qint32 number);

/// An empty date gives its separators between blanks.
QString dateText(QDate date, const Formats& formats = {});
QString dateTimeText(const QDateTime& moment, const Formats& formats = {});

/// A value as the user sees it, by a picture such as "999 999.99", "@Z 99.9" or "@!".
///
/// In the mask, 9 and # stand for a digit, X for any character, ! for any character in capitals, A for a
/// letter, N for a letter or digit, the point for the decimal point and the comma for the group separator;
/// other characters stand for themselves. Functions behind a leading @: ! capitals, Z zero as blanks,
/// L leading zeros, B left-aligned, T trimmed, R literals are not part of the text, $ currency symbol.
/// A number too wide for its mask is shown whole. Without a picture, texts lose their trailing blanks and
/// numbers their trailing zeros.
QString displayText(const Value& value, const QString& picture = {}, const Formats& formats = {});

/// Reads what a user typed as a value of `type`: numbers with a comma or a point and with blanks between the
/// groups, dates with or without century. Blank input is the empty value; nothing when the text is no such
/// value.
std::optional<Value> parseValue(const QString& typed, Value::Type type, const Formats& formats = {});

/// What a picture lets a user type.
class InputMask {
public:
    explicit InputMask(const QString& picture = {});

    /// Positions in the mask; 0 without a mask.
    int width() const;
    /// Digit positions of a number before and behind its point.
    int wholeDigits() const;
    int decimals() const;
    /// The typed text as the picture stores it (capitals applied); nothing when a character is not allowed
    /// at its place or the text is too long.
    std::optional<QString> acceptText(const QString& typed) const;

    const QString& mask() const { return mask_; }
    bool hasFunction(QChar letter) const { return functions_.contains(letter); }

private:
    QString functions_;
    QString mask_;
};

}  // namespace dms
