/*
 * Checks the moving average price by a table of cases: each gives a stock level and one movement,
 * and effectOf must return the expected kind, new level and corrected price. No tables or windows
 * are involved.
 */
#include "checks/stock/moving_average.h"

#include "tests/support/support.h"

namespace dms {
namespace {

using enum MovementEffect::Kind;
using enum MovementVerdict;

TEST(MovingAverage, FollowsTheCasesWorkedOutByHand) {
    // A movement is code, quantity, price and, where given, a verdict. A receipt averages by
    // value: 2 at 50 plus 1 at 60 is 160 / 3 = 53.3333, to four places. The last number of an
    // expected effect is the price that replaces the movement's own: an issue at 25.01 stands
    // beside an average of 25, one at 24.9899 is more than a hundredth off and gets 25.
    const struct {
        const char* what;
        StockLevel before;
        CardMovement movement;
        MovementEffect expected;
    } cases[] = {
        {"first receipt", {0, 0}, {10, 5, 10}, {Counted, {5, 10}}},
        {"receipt: 160 / 3", {2, 50}, {16, 1, 60}, {Counted, {3, 53.3333_d}}},
        {"a half rounds up: 0.0003 / 2", {1, 0.0001_d}, {10, 1, 0.0002_d}, {Counted, {2, 0.0002_d}}},
        {"and away from zero", {1, -0.0001_d}, {10, 1, -0.0002_d}, {Counted, {2, -0.0002_d}}},
        {"receipt over a debt", {-2, 100}, {10, 3, 100}, {Counted, {1, 100}}},
        {"receipt that leaves a debt: -380 / -4", {-5, 100}, {10, 1, 120}, {Counted, {-4, 95}}},
        {"receipt that just covers a debt", {-2, 100}, {11, 2, 70}, {Counted, {0, 0}, 100}},
        {"return of everything", {4, 25}, {10, -4, 90, Delete}, {Counted, {0, 0}, 25}},
        {"return of less value: 80 / 3", {4, 25}, {10, -1, 20, Delete}, {Counted, {3, 26.6667_d}}},
        {"return of all the value", {4, 25}, {10, -2, 50, Delete}, {Counted, {2, 0}}},
        {"return of more value, not listed", {4, 25}, {10, -2, 60}, {PassedOver, {4, 25}}},
        {"the same, to be kept: -20 / 2", {4, 25}, {10, -2, 60, Keep}, {Counted, {2, -10}}},
        {"the same, to be deleted", {4, 25}, {10, -2, 60, Delete}, {Deleted, {4, 25}}},
        {"receipt of nothing", {0, 25}, {10, 0, 60}, {PassedOver, {0, 25}}},
        {"shortage", {4, 25}, {17, -4, 99}, {Counted, {0, 25}}},
        {"surplus", {4, 25}, {18, 1.5_d, 99}, {Counted, {5.5_d, 25}}},
        {"issue a hundredth off", {4, 25}, {21, -1, 25.01_d}, {Counted, {3, 25}}},
        {"issue further off", {4, 25}, {21, -4, 24.9899_d}, {Counted, {0, 25}, 25}},
        {"credit note: 135 / 5", {4, 25}, {22, 1, 35}, {Counted, {5, 27}}},
        {"credit note that ends at nothing", {-1, 25}, {22, 1, 35}, {Counted, {0, 0}}},
        {"code below the receipts", {4, 25}, {9, 1, 35}, {PassedOver, {4, 25}}},
        {"code between the others", {4, 25}, {19, 1, 35}, {PassedOver, {4, 25}}},
    };
    for (const auto& [what, before, movement, expected] : cases) {
        // Names the case in a failure message; the checks in the loop share their lines, so the
        // line number would not tell which case failed.
        SCOPED_TRACE(what);
        const MovementEffect effect = effectOf(movement, before);
        EXPECT_EQ(effect.kind, expected.kind);
        EXPECT_EQ(effect.after.quantity, expected.after.quantity);
        EXPECT_EQ(effect.after.price, expected.after.price);
        EXPECT_EQ(effect.price, expected.price);
    }
}

}  // namespace
}  // namespace dms
