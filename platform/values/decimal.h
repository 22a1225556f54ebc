#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <optional>
#include <string_view>

namespace dms {

/// An exact decimal number of up to 36 digits, at most 18 of them behind the point: all money and all
/// quantities. Results that need more decimals are rounded, halves away from zero; results that need more
/// whole digits throw kNumericOverflow. Trailing zeros carry no meaning: 1.50 equals 1.5.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T whole) : units_(whole) {}

    /// `units` / 10^`decimals`.
    static Decimal scaled(qint64 units, int decimals);
    /// Reads "-12.5" or "12,5", with blanks around it; nothing for any other text.
    static std::optional<Decimal> parse(QStringView text);
    static std::optional<Decimal> parse(std::string_view text);
    /// For foreign formats that hold doubles: the shortest decimal that gives the same double.
    static Decimal fromDouble(double number);

    /// Halves go away from zero. Negative `decimals` round to tens, hundreds and so on.
    Decimal rounded(int decimals = 0) const;
    Decimal truncated(int decimals = 0) const;
    Decimal floor(int decimals = 0) const;
    Decimal ceiling(int decimals = 0) const;
    Decimal abs() const;
    /// Throws kInvalidArgument for a negative number.
    Decimal squareRoot() const;
    bool isZero() const { return units_ == 0; }
    /// The number of decimals without trailing zeros.
    int decimals() const;

    /// The whole part. Throws kNumericOverflow when it does not fit.
    qint64 toInt64() const;
    int toInt() const;
    double toDouble() const;
    /// With a point and without trailing zeros: "12.5", "100", "0.25".
    QString toString() const;
    /// Rounded to exactly `decimals` decimals.
    QString toString(int decimals, QChar point = u'.') const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Both throw kDivisionByZero. The remainder has the sign of the divisor.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    struct Arithmetic;

    __int128 units_ = 0;
    int scale_ = 0;
};

/// `0.8264_d`: the digits as written, never by way of a double.
Decimal operator""_d(const char* digits);

}  // namespace dms
