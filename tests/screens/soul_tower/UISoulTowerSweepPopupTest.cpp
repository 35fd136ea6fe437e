/*
 * Opens the soul tower's sweep popup over tries written into the static soul cache, and checks its
 * two counts and that it redraws when they change. The cache takes the day's tries together with
 * the free and the ad limit, in that order.
 */
#include <gtest/gtest.h>

#include "core/states/StateChanges.h"
#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"
#include "screens/soul_tower/UISoulTowerSweepPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UISoulTowerSweepPopupTest : public UITest {
protected:
    UISoulTowerSweepPopupTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
    }

    static UISoulTowerSweepPopup& Open() {
        Ref<UISoulTowerSweepPopup> popup = UIManagedPanel::Get<UISoulTowerSweepPopup>();
        popup->Open(0);
        return *popup;
    }

    /// The day's tries as an answer reads them in, which counts the change.
    static void ReadTries(int free, int ad) {
        vantel::SoulDungeonDto dungeon;
        dungeon.dailyFreePlayCount = free;
        dungeon.dailyAdPlayCount = ad;
        *Player::Soul::soulDungeonCache = Player::SoulDungeonCache(dungeon, 2, 3);
        StateChanges::Note();
    }
};

// The tries are shown as they come, not taken off the limit: 1500 of 2000 reads 1,500/2,000, where
// a subtraction would give 500.
TEST_F(UISoulTowerSweepPopupTest, HeapsOfTriesAreGrouped) {
    vantel::SoulDungeonDto dungeon;
    dungeon.dailyFreePlayCount = 1500;
    dungeon.dailyAdPlayCount = 2500;
    *Player::Soul::soulDungeonCache = Player::SoulDungeonCache(dungeon, 2000, 3000);
    Open();
    EXPECT_EQ(WordsOf("_textFreeCount"), "1,500/2,000");
    EXPECT_EQ(WordsOf("_textAdCount"), "2,500/3,000");
}

TEST_F(UISoulTowerSweepPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterTheTriesChange) {
    ReadTries(0, 0);
    // The free and ad tries change to different numbers, 1 and 2, so a mix-up of the two texts
    // would show.
    ExpectFollowsTheState(Open, [] { ReadTries(1, 2); });
}

}  // namespace
}  // namespace ember
