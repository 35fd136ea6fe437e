/*
 * Checks decimal arithmetic, rounding, conversion and parsing at the edges of the type: 28 decimal
 * places and a largest value of 2^96 - 1. Surplus digits are rounded off, while values that are
 * too large throw.
 */
#include <gtest/gtest.h>

#include "engine/base/Decimal.h"
#include "engine/base/Errors.h"

namespace ember {
namespace {

static_assert(!std::is_convertible_v<double, Decimal>, "A real must never lose digits unnoticed");
static_assert(1.50_m == 1.5_m && -0_m == 0 && 79228162514264337593543950335_m == Decimal::MaxValue());

TEST(DecimalTest, ComputesExactlyToTwentyEightPlaces) {
    EXPECT_EQ(0.1_m + 0.2_m, 0.3_m);
    EXPECT_EQ(2.5_m * 4, 10);
    EXPECT_EQ(100_m / 0.01_m, 10000);
    EXPECT_EQ(-7.5_m % 2, -1.5_m);
    EXPECT_EQ(2_m / 3, 0.6666666666666666666666666667_m);
    // A 28th place would push the digits past the largest value, so this quotient has 27.
    EXPECT_EQ(100_m / 3, 33.333333333333333333333333333_m);
    // The product, 1e-56, is far below the last place and rounds to zero.
    EXPECT_EQ(0.0000000000000000000000000001_m * 0.0000000000000000000000000001_m, 0);
    EXPECT_EQ((Decimal::MaxValue() - 1).ToString(), "79228162514264337593543950334");
    EXPECT_LT(-2_m, 0.5_m);
    EXPECT_GT(10_m, 9.99_m);
}

TEST(DecimalTest, RefusesWhatDoesNotFit) {
    // The sum is rounded to a whole number to fit. 0.4 falls away, but 0.5 is a tie that goes to
    // the even neighbour, one above the maximum.
    EXPECT_EQ(Decimal::MaxValue() + 0.4_m, Decimal::MaxValue());
    EXPECT_THROW(Decimal::MaxValue() + 0.5_m, OverflowError);
    EXPECT_THROW(Decimal::MinValue() * Decimal::MaxValue(), OverflowError);
    EXPECT_THROW(1_m / 0, DivideByZeroError);
    EXPECT_THROW(Decimal{1e29}, OverflowError);
    EXPECT_THROW(Decimal{std::nan("")}, OverflowError);
    EXPECT_THROW((2147483648_m).ToInt(), OverflowError);
    EXPECT_THROW(Decimal::MaxValue().ToInt64(), OverflowError);
}

TEST(DecimalTest, ConvertsFromAndToOtherNumbers) {
    EXPECT_EQ(Decimal(0.1f), 0.1_m);
    // As a double the sum is 0.30000000000000004; the conversion keeps fewer digits and drops that
    // tail.
    EXPECT_EQ(Decimal(0.1 + 0.2), 0.3_m);
    EXPECT_EQ(Decimal(1e-300), 0);
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_EQ((-2.9_m).ToInt(), -2);
    EXPECT_EQ((0.1_m).ToDouble(), 0.1);
}

TEST(DecimalTest, RoundsHalfToEven) {
    EXPECT_EQ(Round(2.5_m), 2);
    EXPECT_EQ(Round(-3.5_m), -4);
    // Rounded in one step: going through 0.15 would give 0.2.
    EXPECT_EQ(Round(0.149_m, 1), 0.1_m);
    EXPECT_EQ(Floor(-0.1_m), -1);
    EXPECT_EQ(Ceiling(-0.1_m), 0);
    EXPECT_EQ(Truncate(-1.9_m), -1);
}

TEST(DecimalTest, ParsesEveryFormOfNumber) {
    EXPECT_EQ(Decimal::Parse(" -1,234.50 "), -1234.5_m);
    EXPECT_EQ(Decimal::Parse("1.5E3"), 1500);
    // The digits after the 28th place are just over a half, so the last 8 becomes 9. Without the
    // final 1 the tie would stay at the even 8.
    EXPECT_EQ(Decimal::Parse("0.123456789012345678901234567850000000001"), 0.1234567890123456789012345679_m);
    for (const char* text : {"", ".", "1e", "1 2", "NaN", "79228162514264337593543950336", "1e99999999999"}) {
        EXPECT_EQ(Decimal::TryParse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace ember
