/*
 * Checks the count arithmetic of the purchase popups as pure functions, with Step and FromSlider
 * each followed by Clamp.
 */
#include <gtest/gtest.h>

#include "screens/store/PurchaseCount.h"

namespace ember {
namespace {

TEST(PurchaseCountTest, TheButtonsStepAndTheCountStaysAtLeastOne) {
    struct Case {
        int count;
        int step;
        int maxCount;
        int result;
    };
    // Zero resets to 1 and 999 goes to the maximum, while 5 is no known step and leaves 4 as it
    // is. A maximum of 0 still gives 1.
    const Case cases[] = {
        {5, 10, 8, 8}, {1, -1, 8, 1}, {3, 999, 8, 8}, {8, 10, 8, 8},  {4, 0, 8, 1},
        {4, 5, 8, 4},  {1, 1, 1, 1},  {1, 10, 0, 1},  {1, 999, 0, 1}, {2, 1, 8, 3},
    };
    for (const Case& c : cases) {
        const int stepped = PurchaseCount::Step(c.count, c.step, c.maxCount);
        EXPECT_EQ(PurchaseCount::Clamp(stepped, c.maxCount), c.result)
            << c.count << " step " << c.step << " of " << c.maxCount;
    }
}

TEST(PurchaseCountTest, TheSliderRoundsHalfToEven) {
    struct Case {
        float value;
        int maxCount;
        int result;
    };
    // 0.5 of 5 is 2.5 and gives 2, but 0.5 of 7 is 3.5 and gives 4.
    const Case cases[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {0.75f, 2, 2}, {0.25f, 10, 2}, {1, 1, 1}, {0.5f, 0, 1}};
    for (const Case& c : cases) {
        const int count = PurchaseCount::FromSlider(c.value, c.maxCount);
        EXPECT_EQ(PurchaseCount::Clamp(count, c.maxCount), c.result) << c.value << " of " << c.maxCount;
    }
    EXPECT_EQ(PurchaseCount::SliderValue(1, 0), 0);
    EXPECT_EQ(PurchaseCount::SliderValue(1, 1), 1);
}

}  // namespace
}  // namespace ember
