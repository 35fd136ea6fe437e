#include <gtest/gtest.h>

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
};

TEST_F(UISoulTowerSweepPopupTest, HeapsOfTriesAreGrouped) {
    vantel::SoulDungeonDto dungeon;
    dungeon.dailyFreePlayCount = 1500;
    dungeon.dailyAdPlayCount = 2500;
    *Player::Soul::soulDungeonCache = Player::SoulDungeonCache(dungeon, 2000, 3000);
    Ref<UISoulTowerSweepPopup> popup = PushPanel<UISoulTowerSweepPopup>();
    popup->RefreshUI();
    EXPECT_EQ(WordsOf("_textFreeCount"), "1,500/2,000");
    EXPECT_EQ(WordsOf("_textAdCount"), "2,500/3,000");
}

}  // namespace
}  // namespace ember
