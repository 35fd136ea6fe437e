/*
 * Checks that an open ordeal tower panel follows the player's progress, both when the month turns
 * and when a floor is climbed. The fixture sets the server clock to two seconds before the end of
 * a month, marks that month's reset as done and climbs three floors. The tests then open the panel
 * and either let the clock run over the month's end or climb one more floor, and compare the stage
 * name shown with what it should be.
 */
#include <gtest/gtest.h>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/DateTime.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "screens/dungeons/DungeonScreens.h"
#include "screens/dungeons/UIOrdealDungeonPanel.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t FIRST_STAGE = GameVariables::OrdealDungeonNormalStageId;
const DateTime MONTH_END{2030, 3, 31, 23, 59, 58};

/// The ordeal tower's panel over a scripted server, which takes every upload.
class UIOrdealDungeonPanelTest : public PanelSessionTest<UIOrdealDungeonPanel> {
protected:
    UIOrdealDungeonPanelTest() {
        network->Answer("/", "{}");
        // The clock is set before any panel opens. The reset time recorded below is the same
        // moment, so opening the panel finds no reset due.
        TimeManager::SetServerTickByDateTime(MONTH_END);
        session.SetCharacterCreatedTime(DateTime(2029, 1, 1, 0, 0, 0));
        // This month's reset is behind the player, who has climbed three floors since.
        user->OrdealDungeon().SetOrdealDungeonResetTime(MONTH_END.ToString());
        for (int floor = 0; floor < 3; ++floor) {
            // Each pass records the next stage as the last one cleared, so the following pass gets
            // the stage after it. Three passes leave the player on the fourth floor.
            user->OrdealDungeon().SetLastOrdealStageId(user->OrdealDungeon().GetNextOrdealStageId(1));
        }
    }

    static std::string FloorShown() { return TextOf("StageNameText"); }

    static std::string FloorOf(int64_t stageId) {
        // The stage id must be in the stage table, since the row found is read directly.
        return Localization::Dev(TableManager::StageInfoTable().TryGetValue(stageId)->Name);
    }
};

TEST_F(UIOrdealDungeonPanelTest, TheTowerOpenAtTheTurnOfTheMonthGoesBackToItsFirstFloor) {
    DungeonScreens::OpenOrdealDungeonPanel({});
    Step();
    // Shows that the player starts above the first floor; without this the check after the reset
    // could pass with nothing having changed.
    ASSERT_NE(FloorShown(), FloorOf(FIRST_STAGE));

    // Three seconds from 23:59:58 on 31 March lead to 00:00:01 on 1 April, just past the turn. The
    // panel stays open and nothing is tapped, so it has to notice the new month by itself.
    StepSeconds(3);
    EXPECT_EQ(user->OrdealDungeon().GetNextOrdealStageId(1), FIRST_STAGE);
    EXPECT_EQ(FloorShown(), FloorOf(FIRST_STAGE));
}

TEST_F(UIOrdealDungeonPanelTest, TheOpenTowerShowsWhatAFreshOpeningWouldAfterAFloorIsClimbed) {
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            DungeonScreens::OpenOrdealDungeonPanel({});
            return Popup();
        },
        [&] { user->OrdealDungeon().SetLastOrdealStageId(user->OrdealDungeon().GetNextOrdealStageId(1)); });
}

}  // namespace
}  // namespace ember
