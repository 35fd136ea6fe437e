/*
 * Checks conversion to integers: halves go to the even neighbour, values out of range stop at the
 * limits, and NaN gives 0.
 */
#include <gtest/gtest.h>

#include "engine/base/MathUtil.h"

namespace ember {
namespace {

TEST(MathUtilTest, RoundsHalfToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(ToInt(-1e30), INT32_MIN);
    EXPECT_EQ(ToInt64(0x1p63), INT64_MAX);
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace ember
