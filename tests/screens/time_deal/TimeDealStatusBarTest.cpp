#include <gtest/gtest.h>

#include "tests/screens/refusals/RefusalWorld.h"
#include "tests/support/PopupBar.h"

namespace ember {
namespace {

constexpr int64_t RED_GEM = 102;

/// A player short of red gems goes from the time deals to the gem store and back.
TEST(TimeDealStatusBarTest, TheDealsCountTheirCurrencyAgainWhenTheStoreAboveThemCloses) {
    RefusalWorld world;
    for (const char* line : {"tap text=Shop", "tap \"text=Summon 110\"", "tap UIConfirmPopup/first",
                             "reach UITimedealPopup 5"}) {
        world.Run(line);
    }
    world.Settle();
    const std::vector<int64_t> dealsCurrencies = CountedOverThePopups();
    ASSERT_EQ(dealsCurrencies, (std::vector<int64_t>{RED_GEM}));

    for (const char* line : {"tap text=100", "tap UIConfirmPopup/first", "reach UIStorePopup 5", "back",
                             "gone UIStorePopup 5"}) {
        world.Run(line);
    }
    EXPECT_EQ(CountedOverThePopups(), dealsCurrencies);
}

}  // namespace
}  // namespace ember
