#include "engine/scene/Templates.h"
#include "screens/arena/UIArenaRankingSlot.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

/// Each case presses a more row at the same moment of its own clock: the wait between two presses spans the
/// rows of one game, never the games of other tests.
class UIArenaRankingSlotTest : public UITest {
protected:
    int PressMoreOnce() {
        int asked = 0;
        UIArenaRankingSlot& row = *Templates::Instantiate<UIArenaRankingSlot>("UIArenaRankingSlot");
        row.SetUI([&] { ++asked; }, true);
        row.OnClickShowMore();
        return asked;
    }
};

TEST_F(UIArenaRankingSlotTest, TheFirstPressAsksForMore) {
    EXPECT_EQ(PressMoreOnce(), 1);
}

TEST_F(UIArenaRankingSlotTest, TheFirstPressOfTheNextGameAsksForMoreToo) {
    EXPECT_EQ(PressMoreOnce(), 1);
}

}  // namespace
}  // namespace ember
