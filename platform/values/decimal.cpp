/*
 * Calculates with exact decimals held as a 128-bit integer of units and a scale, the value being
 * units / 10^scale. The operators bring their operands to a suitable scale, stay within 128 bits
 * where the result surely fits and use WideNumber elsewhere. Raw results go through
 * Arithmetic::fit(), which rounds them to at most 18 decimals and 36 digits or throws. Code that
 * calls make() directly must keep to these limits itself.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/values/error.h"
#include "platform/values/wide_number.h"

namespace dms {
namespace {

using Units = __int128;
using Magnitude = unsigned __int128;

constexpr int kMaxDigits = 36;
constexpr int kMaxScale = 18;

// Ends at 10^38, the largest power of ten that a signed 128-bit integer holds (its maximum is
// about 1.7 × 10^38).
constexpr auto kPowers = [] {
    std::array<Units, 39> powers{1};
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();
constexpr Magnitude kLimit = kPowers[kMaxDigits];

Magnitude magnitudeOf(Units units) {
    return units < 0 ? -units : units;
}

/// Nearly every number is small. Two of them can be aligned, added or multiplied within 128 bits.
bool isSmall(Units units) {
    return units == static_cast<qint64>(units);
}

[[noreturn]] void throwOverflow(std::source_location where = std::source_location::current()) {
    throw Error(kNumericOverflow, "Číslo je příliš velké.", {}, where);
}

void checkDivisor(const Decimal& divisor) {
    if (divisor.isZero())
        throw Error(kDivisionByZero, "Dělení nulou.");
}

/// Writes the digits so that they end at `end`, at least `count` of them, and gives their start.
char16_t* writeDigits(Magnitude number, int count, char16_t* end) {
    char16_t* at = end;
    // Takes off digits in 128 bits only until the rest fits 64, where division is much cheaper.
    for (; number >> 64; number /= 10)
        *--at = u'0' + static_cast<int>(number % 10);
    for (auto rest = static_cast<quint64>(number); rest != 0; rest /= 10)
        *--at = u'0' + rest % 10;
    // Zero has written no digit so far; its zeros come from here.
    while (end - at < count)
        *--at = u'0';
    return at;
}

}  // namespace

/// The steps that need a number's units and scale.
struct Decimal::Arithmetic {
    // Down and Up follow the number line, not the magnitude: -1.5 goes down to -2 and up to -1.
    enum class Rounding { HalfAway, TowardsZero, Down, Up };

    static Decimal make(Units units, int scale) {
        Decimal number;
        number.units_ = units;
        number.scale_ = scale;
        return number;
    }

    /// Drops decimals until the number fits. The last digit dropped alone decides the rounding.
    static std::optional<Decimal> tryFit(bool negative, WideNumber magnitude, int scale) {
        bool roundUp = false;
        // A pending round-up lowers the limit by one. 36 nines plus one would be 10^36, a digit
        // too long, so such a number gives up another decimal first.
        while (scale > kMaxScale || magnitude >= WideNumber{0, kLimit - roundUp}) {
            // No decimals are left to drop, so the whole part itself is too long.
            if (scale-- == 0)
                return std::nullopt;
            // Overwritten at each step, never added in between. If 2.349 loses two decimals, the 9
            // is forgotten and the 4 gives 2.3; rounding each time would give 2.35 and then 2.4.
            roundUp = magnitude.divideBy(10) >= 5;
        }
        const auto units = static_cast<Units>(magnitude.low + roundUp);
        return make(negative ? -units : units, scale);
    }

    static Decimal fit(bool negative, const WideNumber& magnitude, int scale) {
        const auto number = tryFit(negative, magnitude, scale);
        if (!number)
            throwOverflow();
        return *number;
    }

    static Decimal fit(Units units, int scale) {
        if (scale <= kMaxScale && magnitudeOf(units) < kLimit)
            return make(units, scale);
        return fit(units < 0, {0, magnitudeOf(units)}, scale);
    }

    // Needs small units and a `scale` from the number's own up to 18. 2^63 × 10^18 is about 9.2 ×
    // 10^36, so the sum of two such values still fits.
    static Units smallAt(const Decimal& number, int scale) {
        return number.units_ * kPowers[scale - number.scale_];
    }

    // The sign is dropped, so callers carry it separately. The largest power asked for is 37, when
    // operator/ divides a whole number by one with 18 decimals.
    static WideNumber wideAt(const Decimal& number, int scale) {
        return WideNumber::product(magnitudeOf(number.units_), kPowers[scale - number.scale_]);
    }

    static Decimal withoutTrailingZeros(Decimal number) {
        // Generic so that a small number is divided in 64 bits. It lowers the scale of the
        // captured copy along with the units.
        const auto strip = [&number](auto units) {
            for (; number.scale_ > 0 && units % 10 == 0; --number.scale_)
                units /= 10;
            return make(units, number.scale_);
        };
        return isSmall(number.units_) ? strip(static_cast<qint64>(number.units_)) : strip(number.units_);
    }

    static Decimal round(const Decimal& number, int decimals, Rounding rounding) {
        if (decimals >= number.scale_)
            return number;
        // Units stay below 10^36, so a step of 10^37 leaves nothing of them, as any larger one
        // would. Both bounds keep the indexes within kPowers.
        decimals = std::max(decimals, -kMaxDigits - 1);
        const Units step = kPowers[std::min(number.scale_ - decimals, kMaxDigits + 1)];
        Units kept = number.units_ / step;
        const Units rest = number.units_ - kept * step;
        // For -1.25 to one decimal, the step is 10, kept is -12 and rest is -5. HalfAway and Down
        // move on to -13, that is -1.3; Up and TowardsZero stay at -1.2.
        const bool away =
            (rounding == Rounding::HalfAway && static_cast<Units>(magnitudeOf(rest)) * 2 >= step) ||
            (rounding == Rounding::Down && rest < 0) || (rounding == Rounding::Up && rest > 0);
        if (away)
            kept += rest < 0 ? -1 : 1;
        // The scale is never negative, so rounding to hundreds multiplies back: 1250 at -2
        // decimals keeps 13 and becomes 1300. That can outgrow 36 digits, hence fit().
        return decimals >= 0 ? make(kept, decimals) : fit(kept * kPowers[-decimals], 0);
    }

    template <typename Character>
    static std::optional<Decimal> parse(const Character* at, const Character* end) {
        while (at != end && *at == ' ')
            ++at;
        while (at != end && end[-1] == ' ')
            --end;
        const bool negative = at != end && *at == '-';
        if (negative || (at != end && *at == '+'))
            ++at;

        Magnitude magnitude = 0;
        int scale = 0;
        bool behindPoint = false;
        bool anyDigit = false;
        for (; at != end; ++at) {
            // Only the first point or comma passes; a second one fails the digit test below, so
            // "1,234.5" gives nothing.
            if ((*at == '.' || *at == ',') && !behindPoint) {
                behindPoint = true;
                continue;
            }
            if (*at < '0' || *at > '9')
                return std::nullopt;
            anyDigit = true;
            // One digit more than fits is kept for the rounding.
            if (magnitude < kLimit && scale <= kMaxScale) {
                magnitude = magnitude * 10 + (*at - '0');
                scale += behindPoint;
            } else if (!behindPoint) {
                // Surplus decimals are merely skipped, but skipping a whole digit would make the
                // number ten times too small.
                return std::nullopt;
            }
        }
        // A lone sign or point is no number, whereas "5." and ".5" are.
        return anyDigit ? tryFit(negative, {0, magnitude}, scale) : std::nullopt;
    }
};

Decimal Decimal::scaled(qint64 units, int decimals) {
    // A qint64 has at most 19 digits, so it rounds to zero at 72 decimals just as at more. The
    // bound keeps tryFit() from looping for long.
    if (decimals >= 0)
        return Arithmetic::fit(units, std::min(decimals, 2 * kMaxDigits));
    // Any units but zero overflow at 10^36 already, so a larger factor would change nothing.
    const Magnitude factor = kPowers[-std::max(decimals, -kMaxDigits)];
    return Arithmetic::fit(units < 0, WideNumber::product(magnitudeOf(units), factor), 0);
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    return Arithmetic::parse(text.utf16(), text.utf16() + text.size());
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    return Arithmetic::parse(text.data(), text.data() + text.size());
}

Decimal Decimal::fromDouble(double number) {
    std::array<char, 400> buffer;  // the longest double written out in full
    const char* end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr;
    const auto parsed = parse(std::string_view(buffer.data(), end));
    // Infinity and NaN end here as well, since they are written as letters, which parse() refuses.
    if (!parsed)
        throwOverflow();
    return *parsed;
}

Decimal Decimal::rounded(int decimals) const {
    return Arithmetic::round(*this, decimals, Arithmetic::Rounding::HalfAway);
}

Decimal Decimal::truncated(int decimals) const {
    return Arithmetic::round(*this, decimals, Arithmetic::Rounding::TowardsZero);
}

Decimal Decimal::floor(int decimals) const {
    return Arithmetic::round(*this, decimals, Arithmetic::Rounding::Down);
}

Decimal Decimal::ceiling(int decimals) const {
    return Arithmetic::round(*this, decimals, Arithmetic::Rounding::Up);
}

Decimal Decimal::abs() const {
    return units_ < 0 ? -*this : *this;
}

Decimal Decimal::squareRoot() const {
    if (units_ < 0)
        throw Error(kInvalidArgument, "Záporné číslo nelze odmocnit.");
    // Zero would make the step below divide by zero. The smallest other number, 10^-18, has the
    // root 10^-9, which 18 decimals can hold.
    if (isZero())
        return {};
    // Each of Newton's steps doubles the digits that the double got right.
    Decimal root = fromDouble(std::sqrt(toDouble()));
    for (int step = 0; step < 2; ++step)
        root += ((*this / root - root) / 2);
    return root;
}

int Decimal::decimals() const {
    return Arithmetic::withoutTrailingZeros(*this).scale_;
}

qint64 Decimal::toInt64() const {
    const Units whole = truncated().units_;
    if (!isSmall(whole))
        throwOverflow();
    return static_cast<qint64>(whole);
}

int Decimal::toInt() const {
    const qint64 whole = toInt64();
    if (whole != static_cast<int>(whole))
        throwOverflow();
    return static_cast<int>(whole);
}

double Decimal::toDouble() const {
    // Both operands are exact doubles here, so the one division rounds correctly.
    if (magnitudeOf(units_) >> std::numeric_limits<double>::digits == 0)
        return static_cast<double>(static_cast<qint64>(units_)) / static_cast<qint64>(kPowers[scale_]);
    // Beyond 53 bits the units would be rounded before the division and the quotient again after
    // it; converting the text rounds once.
    return toString().toDouble();
}

QString Decimal::toString() const {
    return toString(decimals());
}

QString Decimal::toString(int decimals, QChar point) const {
    const Decimal number = rounded(decimals);
    std::array<char16_t, kMaxDigits + 4> buffer;
    // At least one digit must stand before the point: 0.05 has the units 5 and the scale 2, and is
    // written as "005".
    const char16_t* digits = writeDigits(magnitudeOf(number.units_), number.scale_ + 1, buffer.end());
    const char16_t* fraction = buffer.end() - number.scale_;
    // Read from the rounded number, so that -0.4 without decimals gives "0" and not "-0".
    const bool negative = number.units_ < 0;

    // Filled with zeros beforehand, because rounded() does not lengthen a shorter scale: 1.5 with
    // three decimals copies "1" and "5" and finds the last two zeros in place.
    QString text(negative + (fraction - digits) + (decimals > 0 ? decimals + 1 : 0), u'0');
    QChar* out = text.data();
    if (negative)
        *out++ = u'-';
    out = std::copy(digits, fraction, out);
    if (decimals > 0) {
        *out++ = point;
        std::copy_n(fraction, number.scale_, out);
    }
    return text;
}

Decimal Decimal::operator-() const {
    return Arithmetic::make(-units_, scale_);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    // Both are below 10^36, so the plain sum cannot overflow.
    if (a.scale_ == b.scale_)
        return Arithmetic::fit(a.units_ + b.units_, a.scale_);
    const int scale = std::max(a.scale_, b.scale_);
    if (isSmall(a.units_) && isSmall(b.units_))
        return Arithmetic::fit(Arithmetic::smallAt(a, scale) + Arithmetic::smallAt(b, scale), scale);

    const WideNumber x = Arithmetic::wideAt(a, scale);
    const WideNumber y = Arithmetic::wideAt(b, scale);
    // With unlike signs the smaller magnitude is taken from the larger, whose sign the result
    // gets: 3.5 + -10 gives 10 - 3.5 with a minus.
    if ((a.units_ < 0) == (b.units_ < 0))
        return Arithmetic::fit(a.units_ < 0, x + y, scale);
    return x >= y ? Arithmetic::fit(a.units_ < 0, x - y, scale) : Arithmetic::fit(b.units_ < 0, y - x, scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Up to 36 decimals can arise here; fit() brings them back to 18.
    const int scale = a.scale_ + b.scale_;
    // The largest product is 2^63 × 2^63 = 2^126, within the signed range.
    if (isSmall(a.units_) && isSmall(b.units_))
        return Decimal::Arithmetic::fit(a.units_ * b.units_, scale);
    const WideNumber product = WideNumber::product(magnitudeOf(a.units_), magnitudeOf(b.units_));
    return Decimal::Arithmetic::fit((a.units_ < 0) != (b.units_ < 0), product, scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    checkDivisor(b);
    // The division cuts off its remainder, so one decimal beyond the 18 is worked out for fit() to
    // round by: 2 / 3 ends in ...67.
    constexpr int kScale = kMaxScale + 1;
    // The divisor's scale is added because dividing takes it off again: 1 / 0.5 becomes 10^20 / 5
    // = 2 × 10^19, which is 2 at scale 19.
    WideNumber quotient = Arithmetic::wideAt(a, kScale + b.scale_);
    quotient.divideBy(magnitudeOf(b.units_));
    return Arithmetic::withoutTrailingZeros(
        Arithmetic::fit((a.units_ < 0) != (b.units_ < 0), quotient, kScale));
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    checkDivisor(b);
    Decimal rest = a;
    // A dividend smaller than the divisor is its own remainder. Skipping it also avoids aligning a
    // huge divisor: 10^35 at 18 decimals would need 54 digits.
    if (a.abs() >= b.abs()) {
        // One of the two keeps its scale and the divisor is the smaller, so it stays within 128 bits.
        const int scale = std::max(a.scale_, b.scale_);
        const Magnitude remainder = Arithmetic::wideAt(a, scale).divideBy(Arithmetic::wideAt(b, scale).low);
        rest = Arithmetic::fit(a.units_ < 0, {0, remainder}, scale);
    }
    // The division leaves the sign of the dividend. Adding the divisor once corrects it: -7 % 3
    // leaves -1 and gives 2, and 7 % -3 leaves 1 and gives -2.
    return !rest.isZero() && (rest.units_ < 0) != (b.units_ < 0) ? rest + b : rest;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    using Arithmetic = Decimal::Arithmetic;
    // Unlike signs decide the order whatever the scales are.
    if (a.scale_ == b.scale_ || (a.units_ < 0) != (b.units_ < 0))
        return a.units_ <=> b.units_;
    const int scale = std::max(a.scale_, b.scale_);
    if (isSmall(a.units_) && isSmall(b.units_))
        return Arithmetic::smallAt(a, scale) <=> Arithmetic::smallAt(b, scale);
    const auto order = Arithmetic::wideAt(a, scale) <=> Arithmetic::wideAt(b, scale);
    // Of two negative numbers the one with the larger magnitude is the smaller, so the order is
    // reversed.
    return a.units_ < 0 ? 0 <=> order : order;
}

Decimal operator""_d(const char* digits) {
    std::string text(digits);
    // A raw literal arrives with its digit separators, as in 1'000_d. Exponents and hexadecimal
    // digits are refused by parse() and throw.
    std::erase(text, '\'');
    const auto number = Decimal::parse(std::string_view(text));
    if (!number)
        throw Error(kInvalidArgument, QString("„%1“ není desetinné číslo.").arg(digits));
    return *number;
}

}  // namespace dms
