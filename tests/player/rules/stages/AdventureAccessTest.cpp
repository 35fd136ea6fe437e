/*
 * Checks which adventure difficulties and lands a player may enter, and when a stage mission
 * points to a land on the map. The access object works on the player's state, so tests change the
 * records or the stage rows and ask it again. Refusals may add a notice, which tests read from the
 * collected service notices.
 */
#include <gmock/gmock.h>

#include "player/records/MissionRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stages/AdventureAccess.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/types/LevelMissionType.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using testing::IsEmpty;
using testing::Not;

constexpr int64_t FIRST_LAND = 1001;

class AdventureAccessTest : public PlayerTest {
protected:
    // Puts a default lock setting in place before any test asks for access, so the tests start
    // from the same content locks.
    AdventureAccessTest() { state.Contents().SetContentsLockData(vantel::ContentsLock{}); }

    // Takes the front of the list unchecked, so the theme must have at least one stage.
    static int64_t FirstStageOf(int64_t themeId) { return CommonGame::StagesOfTheme(themeId).front()->Id; }

    /// Its first stage waits for no other.
    static void OpenLand(int64_t themeId) {
        EditRow(TableManager::StageInfoTable(), FirstStageOf(themeId),
                [](StageInfoData& row) { row.ActivateStageId = 0; });
    }

    // Asks silently, so repeated checks leave no notices behind for a later expectation to trip
    // over.
    bool IsOpen(int difficulty) const { return access.IsDifficultyOpen(difficulty, /*showNotice=*/false); }

    const AdventureAccess access{state};
};

// A new player may choose the first three difficulties; each later one opens with the clear of its own stage,
// and not with that of the one before.
TEST_F(AdventureAccessTest, TheFirstThreeDifficultiesAreOpenAndEachLaterOneWaitsForItsOwnStage) {
    for (const int difficulty : {1, 2, 3}) {
        // Notices are allowed here so that the empty list below means something: an open
        // difficulty says nothing even when it may.
        EXPECT_TRUE(access.IsDifficultyOpen(difficulty, /*showNotice=*/true)) << difficulty;
    }
    EXPECT_THAT(services.notices, IsEmpty());

    struct Opening {
        int difficulty;
        int64_t stageId;
    };
    constexpr Opening OPENINGS[] = {{4, 10280151}, {5, 10380301}, {6, 10480301}, {7, 10560451},
                                    {8, 10640451}, {9, 10720451}, {10, 10800451}};
    for (const Opening& opening : OPENINGS) {
        SCOPED_TRACE(opening.difficulty);
        EXPECT_FALSE(IsOpen(opening.difficulty));
        records.userStageInfo.ClearStageSet.Add(opening.stageId);
        EXPECT_TRUE(IsOpen(opening.difficulty));
        // Clears pile up from pass to pass, so this shows that opening 4 does not bring 5 along.
        // After 10 it asks for 11, which stays closed although every listed stage is cleared.
        EXPECT_FALSE(IsOpen(opening.difficulty + 1));
    }
}

TEST_F(AdventureAccessTest, AClosedDifficultySaysWhyOnlyWhenAsked) {
    for (const int difficulty : {4, 9, 10}) {
        // Drops the notices of the previous difficulty, which would otherwise break the check that
        // the silent call adds none.
        services.Forget();
        EXPECT_FALSE(access.IsDifficultyOpen(difficulty, /*showNotice=*/false));
        EXPECT_THAT(services.notices, IsEmpty()) << difficulty;
        EXPECT_FALSE(access.IsDifficultyOpen(difficulty, /*showNotice=*/true));
        EXPECT_THAT(services.notices, Not(IsEmpty())) << difficulty;
    }
}

// The map marks a stage mission only while it is ahead, in a land and a difficulty the player can enter; the
// two old dungeons have a window of their own, so their missions lead nowhere on the map.
TEST_F(AdventureAccessTest, AStageMissionLeadsToItsLandOnlyWhileItIsAheadAndTheLandIsOpenOnTheMap) {
    // Difficulty 4 is the first that needs a cleared stage, and this test clears none, so any
    // adventure land of that difficulty is barred.
    const auto hardLand = std::ranges::find_if(TableManager::ThemeInfoTable(), [](const auto& entry) {
        return entry.second.ThemeContentsType == ThemeContentsType::ADVENTURE && entry.second.Difficulty == 4;
    });
    ASSERT_NE(hardLand, TableManager::ThemeInfoTable().end());
    // Opens the land itself, so that the difficulty is the one thing left to keep the mission from
    // leading there.
    OpenLand(hardLand->first);
    for (const int64_t oldDungeon :
         {GameVariables::OldDungeonGoldThemeId, GameVariables::OldDungeonExpThemeId}) {
        OpenLand(oldDungeon);
        ASSERT_TRUE(access.CanEnter(TableManager::ThemeInfoTable()[oldDungeon]))
            << "so that only its kind bars it";
    }
    using enum LevelMissionType;
    struct Case {
        const char* what;
        LevelMissionType type;
        int64_t themeId;
        int64_t done;
        bool leads;
    };
    // Each case that leads nowhere differs in a single field from one of the first two, which do
    // lead. The third, for example, only changes the progress from 0 to 1, which meets the target
    // of 1.
    const Case cases[] = {
        {"a stage to reach", ARRIVE_STAGE, FIRST_LAND, 0, true},
        {"a stage to clear", CLEAR_STAGE, FIRST_LAND, 0, true},
        {"a stage already reached", ARRIVE_STAGE, FIRST_LAND, 1, false},
        {"a mission of another kind", KILL_MONSTER_COUNT, FIRST_LAND, 0, false},
        {"a land still locked", ARRIVE_STAGE, FIRST_LAND + 1, 0, false},
        {"a difficulty still locked", ARRIVE_STAGE, hardLand->first, 0, false},
        {"the old gold dungeon", CLEAR_STAGE, GameVariables::OldDungeonGoldThemeId, 0, false},
        {"the old experience dungeon", CLEAR_STAGE, GameVariables::OldDungeonExpThemeId, 0, false},
    };
    for (const Case& c : cases) {
        const UserLevelMissionInfo mission{.MissionType = c.type,
                                           .SubMissionValue = FirstStageOf(c.themeId),
                                           .CurMissionValue = c.done,
                                           .TargetMissionValue = 1};
        const ThemeInfoData* land = access.OpenMissionLand(mission);
        EXPECT_EQ(land != nullptr, c.leads) << c.what;
        // A mission that leads nowhere gives null, so the id can be compared only when a land came
        // back.
        if (land) {
            EXPECT_EQ(land->Id, c.themeId) << c.what;
        }
    }
}

}  // namespace
}  // namespace ember
