#include <gtest/gtest.h>

#include "player/models/ego/Ego.h"
#include "screens/items/UIItemSlot.h"
#include "screens/soul_tower/UISoulTowerDungeonPanel.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

using UISoulTowerDungeonPanelTest = PanelSessionTest<UISoulTowerDungeonPanel>;

// The ego tab over the shipped levels, whose clear rewards rise from level to level.
TEST_F(UISoulTowerDungeonPanelTest, TheEgoTabShowsTheClearRewardOfTheLevelToChallenge) {
    const auto& levels = SharedData().egoDungeonData;
    const int last = static_cast<int>(levels.size()) - 1;
    const struct {
        int maxClearLevel;
        int shownRow;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {last, last}, {last + 1, last}};
    for (const auto& each : cases) {
        vantel::EgoDungeonDto dungeon;
        dungeon.maxClearLevel = each.maxClearLevel;
        *Player::Ego::egoDungeonCache = Player::EgoDungeonCache(dungeon);
        Popup().EgoDungeonRefreshUI();
        const auto* slot = Below("egoReward")->GetComponentInChildren<UIItemSlot>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->ItemCount(), levels[static_cast<size_t>(each.shownRow)].clearRewardAmount)
            << each.maxClearLevel;
    }
}

}  // namespace
}  // namespace ember
