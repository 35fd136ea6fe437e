/*
 * Checks that an open old dungeon panel keeps up with the player's state. Open goes through the
 * screen's own opener and then fetches the panel, and ExpectFollowsTheState compares the open
 * panel with a fresh opening after each change to cleared stages or keys.
 */
#include <functional>
#include <utility>

#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/dungeons/UIOldDungeonPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIOldDungeonPanelTest : public UITest {
protected:
    UIOldDungeonPanelTest() { UseShippedTables(user); }

    static UIManagedPanel& Open() {
        DungeonScreens::OpenOldDungeonPanel();
        return *UIManagedPanel::Get<UIOldDungeonPanel>();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIOldDungeonPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const ThemeInfoData& vault = TableManager::ThemeInfoTable()[GameVariables::OldDungeonGoldThemeId];
    // The theme's cached list has to exist and hold at least one stage, since its front is taken
    // as the first floor.
    const StageInfoData& first = *TableManager::CachedStageInfoTable().GetValue(vault.Id)->front();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the first floor is cleared", [&] { user.Stages().AddClearStage(first.Id); }},
        {"keys drop in the fight behind it", [&] { user.Items().SetItem(vault.EnterCostId, 1'000); }},
        {"the keys are spent elsewhere", [&] { user.Items().SetItem(vault.EnterCostId, 0); }},
    };
    // The changes share one user and so add up: the floor cleared in the first pass stays cleared
    // while the keys go to 1,000 and then to 0.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ExpectFollowsTheState(Open, change);
    }
}

}  // namespace
}  // namespace ember
