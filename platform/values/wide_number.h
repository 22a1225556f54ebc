#pragma once

#include <compare>

namespace dms {

/// An unsigned number of 256 bits: room for Decimal's intermediate results before they are rounded.
/// The caller sees to it that no result outgrows it or falls below zero.
struct WideNumber {
    using Half = unsigned __int128;

    Half high = 0;
    Half low = 0;

    static WideNumber product(Half a, Half b) {
        constexpr Half kLow64 = ~0ULL;
        const auto shifted64 = [](Half n) { return WideNumber{n >> 64, n << 64}; };
        const WideNumber outer{(a >> 64) * (b >> 64), (a & kLow64) * (b & kLow64)};
        return outer + shifted64((a >> 64) * (b & kLow64)) + shifted64((a & kLow64) * (b >> 64));
    }

    /// Divides in place by a divisor below 2^127 and gives the remainder.
    Half divideBy(Half divisor) {
        Half remainder = high % divisor;
        high /= divisor;
        if (remainder == 0) {
            remainder = low % divisor;
            low /= divisor;
            return remainder;
        }
        for (int bit = 0; bit < 128; ++bit) {
            remainder = remainder << 1 | low >> 127;
            low <<= 1;
            if (remainder >= divisor) {
                remainder -= divisor;
                low |= 1;
            }
        }
        return remainder;
    }

    friend WideNumber operator+(const WideNumber& a, const WideNumber& b) {
        const Half low = a.low + b.low;
        return {a.high + b.high + (low < a.low), low};
    }
    friend WideNumber operator-(const WideNumber& a, const WideNumber& b) {
        return {a.high - b.high - (a.low < b.low), a.low - b.low};
    }
    friend std::strong_ordering operator<=>(const WideNumber&, const WideNumber&) = default;
};

}  // namespace dms
