/*
 * Checks decimal numbers as text, under rounding, in conversion and in arithmetic. Fixed cases pin
 * down the edges by hand, while the last test has a Python script work out thousands of results
 * with exact fractions and compares them as text. Both sides must therefore follow one rule of
 * precision: at most 18 decimals, and fewer than 10^36 units.
 */
#include "platform/values/decimal.h"

#include <cmath>

#include "tests/support/support.h"

namespace dms {
namespace {

TEST(Decimal, ReadsAndWritesText) {
    // Surplus decimals are rounded away, not refused: the sixth text keeps 18 of them, and the
    // last, with 37 digits in all, gives up enough to round to 10^20. Whole digits cannot be given
    // up, so 37 of those are refused below.
    const std::pair<const char*, const char*> readable[] = {
        {" -12,50 ", "-12.5"},
        {"+.5", "0.5"},
        {"7.", "7"},
        {"-0.00", "0"},
        {"00100", "100"},
        {"0.00000000000000000149", "0.000000000000000001"},
        {"99999999999999999999.99999999999999999", "100000000000000000000"}};
    for (const auto& [text, expected] : readable)
        EXPECT_EQ(Decimal::parse(std::string_view(text)).value().toString(), expected);
    for (const QString text :
         {"", " ", "-", ".", "1.2.3", "1 2", "1e3", "***", "1234567890123456789012345678901234567"})
        EXPECT_EQ(Decimal::parse(text), std::nullopt) << text.toStdString();

    EXPECT_EQ((-0.004_d).toString(2), "0.00");
    EXPECT_EQ((9.995_d).toString(2, u','), "10,00");
    EXPECT_EQ(Decimal::scaled(-5, 2).toString(4), "-0.0500");
}

TEST(Decimal, Rounds) {
    EXPECT_EQ((2.5_d).rounded(), 3);
    // Halves go away from zero for negative numbers too. A negative count of places rounds to the
    // left of the point, so 1249.9 at -2 becomes 1200.
    EXPECT_EQ((-1.005_d).rounded(2), -1.01_d);
    EXPECT_EQ((1249.9_d).rounded(-2), 1200);
    EXPECT_EQ((-1.29_d).truncated(1), -1.2_d);
    EXPECT_EQ((-1.21_d).floor(1), -1.3_d);
    EXPECT_EQ((101_d).ceiling(-1), 110);
    // The least int has no positive counterpart, so the count of places cannot simply be negated.
    EXPECT_EQ((5_d).rounded(std::numeric_limits<int>::min()), 0);
}

TEST(Decimal, ConvertsOrRefuses) {
    // The short decimal is expected, not the exact binary value, which already differs from 0.1 in
    // the 18th decimal.
    EXPECT_EQ(Decimal::fromDouble(0.1), 0.1_d);
    EXPECT_EQ(Decimal::fromDouble(-5e-324), 0);
    EXPECT_EQ((1234.56_d).toDouble(), 1234.56);
    EXPECT_EQ((-7.9_d).toInt(), -7);
    EXPECT_EQ((1.5129_d).squareRoot(), 1.23_d);
    EXPECT_EQ((2_d).squareRoot().rounded(17), 1.41421356237309505_d);

    EXPECT_EQ(errorNumberOf([] { Decimal::fromDouble(std::nan("")); }), kNumericOverflow);
    EXPECT_EQ(errorNumberOf([] { Decimal::fromDouble(1e300); }), kNumericOverflow);
    EXPECT_EQ(errorNumberOf([] { (2147483648_d).toInt(); }), kNumericOverflow);
    EXPECT_EQ(errorNumberOf([] { (9223372036854775808_d).toInt64(); }), kNumericOverflow);
    EXPECT_EQ(errorNumberOf([] { 1_d / 0; }), kDivisionByZero);
    EXPECT_EQ(errorNumberOf([] { (-1_d).squareRoot(); }), kInvalidArgument);
}

// Prints "a b a+b a-b a*b a/b a%b order" for numbers of every length and scale, worked out with fractions.
constexpr auto kReference = R"(
import random
from fractions import Fraction
def text(x):
    for scale in range(18, -1, -1):
        units = int(abs(x) * 10**scale + Fraction(1, 2))
        if units < 10**36:
            digits = str(units).rjust(scale + 1, '0')
            point = len(digits) - scale
            return '-' * (x < 0 < units) + (digits[:point] + '.' + digits[point:]).rstrip('0').rstrip('.')
    return 'overflow'
def number():
    limit = 10**random.randint(1, 36)
    units = random.choice([random.randrange(1, limit)] * 3 + [limit - 1, limit // 2])
    return Fraction(random.choice([units, -units]), 10**random.randint(0, 18))
random.seed(1)
for _ in range(5000):
    a, b = number(), number()
    print(*map(text, [a, b, a + b, a - b, a * b, a / b, a % b, (a > b) - (a < b)]))
)";

// For each result the script takes the largest scale, from 18 down, at which the rounded units
// stay below 10^36, and prints overflow if even scale 0 is too much. So 2/3 becomes
// 0.666666666666666667.
TEST(Decimal, AgreesWithExactFractions) {
    using Operation = Decimal (*)(const Decimal&, const Decimal&);
    const Operation operations[] = {
        [](auto& a, auto& b) { return a + b; }, [](auto& a, auto& b) { return a - b; },
        [](auto& a, auto& b) { return a * b; }, [](auto& a, auto& b) { return a / b; },
        [](auto& a, auto& b) { return a % b; }, [](auto& a, auto& b) { return Decimal((a > b) - (a < b)); }};

    const QStringList lines = runPython(kReference).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        QStringList results = line.split(u' ').first(2);
        // The script makes operands that fit their scale exactly and are not zero, so reading them
        // back loses nothing and no division by zero arises.
        const Decimal a = Decimal::parse(results[0]).value();
        const Decimal b = Decimal::parse(results[1]).value();
        for (const Operation operation : operations) {
            // The exception comes before anything is appended, so the word fills the place of the
            // one missing result.
            if (errorNumberOf([&] { results << operation(a, b).toString(); }) == kNumericOverflow)
                results << "overflow";
        }
        ASSERT_EQ(results.join(u' '), line);
    }
}

}  // namespace
}  // namespace dms
