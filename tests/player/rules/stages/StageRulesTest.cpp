/*
 * Checks how StageRules keeps a player's progress: cleared stages, the furthest adventure stage,
 * first rewards, limited clears and the wait for a theme boss. The constructor swaps the theme and
 * stage tables for one adventure and one daily dungeon, so counts and positions follow from five
 * stages alone. The tests then change progress through the rules or write a saved value into the
 * records, and read it back.
 */
#include "core/time/TimeManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/StageRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t ADVENTURE = 91;
constexpr int64_t DUNGEON = 92;
constexpr int64_t FIRST = 9101;
constexpr int64_t BOSS = 9102;
constexpr int64_t AFTER_BOSS = 9103;
constexpr int64_t SECOND_BOSS = 9104;
constexpr int64_t DUNGEON_BOSS = 9201;

class StageRulesTest : public PlayerTest {
protected:
    StageRulesTest() {
        // Both tables are emptied before they are filled. Any adventure stage left over from
        // elsewhere would shift the stage numbers and the maximum count that the tests expect.
        ReplaceRows(TableManager::ThemeInfoTable(), {});
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = ADVENTURE, .ThemeContentsType = ThemeContentsType::ADVENTURE},
                 {.Id = DUNGEON,
                  .ThemeContentsType = ThemeContentsType::GOLD_DUNGEON,
                  .LimitType = DayOffsetType::DAY}});
        ReplaceRows(TableManager::StageInfoTable(), {});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = FIRST, .ThemeId = ADVENTURE},
                 {.Id = BOSS,
                  .ThemeId = ADVENTURE,
                  .IsBossStage = true,
                  .FirstRewardId = 100,
                  .FirstRewardValue = 5},
                 {.Id = AFTER_BOSS, .ThemeId = ADVENTURE},
                 {.Id = SECOND_BOSS, .ThemeId = ADVENTURE, .IsBossStage = true},
                 {.Id = DUNGEON_BOSS, .ThemeId = DUNGEON, .IsBossStage = true}});
    }

    StageRules& stages = state.Stages();
};

TEST_F(StageRulesTest, TheStageCountGrowsWithTheAdventuresBosses) {
    // The count starts at 1 with nothing cleared and rises by one for an adventure boss. FIRST is
    // no boss and DUNGEON_BOSS is not in the adventure, so neither moves it.
    EXPECT_EQ(stages.GetNormalStageClearCount(), 1);
    stages.AddClearStage(FIRST);
    stages.AddClearStage(DUNGEON_BOSS);
    EXPECT_EQ(stages.GetNormalStageClearCount(), 1);
    stages.AddClearStage(BOSS);
    EXPECT_EQ(stages.GetNormalStageClearCount(), 2);

    // Number 1 is the opening stage and the numbers after it are the bosses in order, so
    // AFTER_BOSS gets none. With two bosses, number 4 is past the end and gives -1.
    EXPECT_EQ(stages.GetNormalStageId(1), FIRST);
    EXPECT_EQ(stages.GetNormalStageId(2), BOSS);
    EXPECT_EQ(stages.GetNormalStageId(3), SECOND_BOSS);
    EXPECT_EQ(stages.GetNormalStageId(4), -1);
    EXPECT_EQ(stages.GetMaxStageCount(), 2);
}

TEST_F(StageRulesTest, AClearIsBookedAndAnnouncedOnce) {
    // The id 0 stands for no stage and must leave the records untouched.
    ExpectNoChange([&] { stages.AddClearStage(0); });
    ExpectChangesMarked([&] { stages.AddClearStage(FIRST); });
    stages.AddClearStage(FIRST);
    // The second clear of FIRST goes through without a second event.
    EXPECT_EQ(std::ranges::count(services.events, UIEventType::EVENT_CLEAR_STAGE), 1);
}

TEST_F(StageRulesTest, OnlyAStageOfTheAdventureThatIsNoBossMovesItOn) {
    stages.SetPrevAdventureStageId(AFTER_BOSS);
    EXPECT_EQ(stages.GetLastAdventureStageId(), AFTER_BOSS);
    // The previous stage follows the player onto a boss, but the last adventure stage stays at
    // AFTER_BOSS, as the next two checks show.
    ExpectChangesMarked([&] { stages.SetPrevAdventureStageId(SECOND_BOSS); });
    EXPECT_EQ(stages.GetPrevAdventureStageId(), SECOND_BOSS);
    EXPECT_EQ(stages.GetLastAdventureStageId(), AFTER_BOSS);
    // FIRST is an adventure stage without a boss, yet it lies behind AFTER_BOSS. The last stage
    // moves forward and never back here.
    stages.SetLastAdventureStageId(FIRST);
    EXPECT_EQ(stages.GetLastAdventureStageId(), AFTER_BOSS);
    EXPECT_EQ(stages.GetCurrentStageIndex(), 2);
}

TEST_F(StageRulesTest, AFirstClearRewardIsBookedOnce) {
    state.Achievements().RefreshAchievementValue();
    // FIRST has no reward in its row, unlike BOSS, so there is nothing to receive.
    EXPECT_FALSE(stages.CanReceiveFirstReward(FIRST));
    ExpectChangesMarked([&] { stages.ReceiveFirstReward(BOSS); });
    EXPECT_TRUE(stages.IsReceivedFirstReward(BOSS));
    ExpectNoChange([&] { stages.ReceiveFirstReward(BOSS); });
}

TEST_F(StageRulesTest, APeriodResetsOnlyItsOwnThemes) {
    stages.AddLimitStageClearCount(DUNGEON, 2);
    stages.AddLimitStageClearCount(ADVENTURE, 3);
    // DUNGEON has a daily limit, so the weekly reset must leave its 2 clears alone. The daily
    // reset then clears them, while ADVENTURE, which has no limit type in its row, keeps its 3.
    stages.InitLimitStageClearCount(DayOffsetType::WEEK);
    EXPECT_EQ(stages.GetLimitStageClearCount(DUNGEON), 2);
    ExpectChangesMarked([&] { stages.InitLimitStageClearCount(DayOffsetType::DAY); });
    EXPECT_EQ(stages.GetLimitStageClearCount(DUNGEON), 0);
    EXPECT_EQ(stages.GetLimitStageClearCount(ADVENTURE), 3);
}

TEST_F(StageRulesTest, OnlyAThemeBossClearOfTodayHoldsTheBossBack) {
    const DateTime noon(2030, 1, 25, 12, 0, 0);
    // The server time is pinned because the remaining time is measured up to the next midnight.
    TimeManager::SetServerTickByDateTime(noon);
    const struct {
        int64_t savedClear;
        int64_t remain;
    } cases[] = {
        {noon.AddHours(-4).Ticks(), TimeSpan::FromHours(12).Ticks()},
        {DateTime(2030, 1, 26).Ticks(), 0},
        {std::numeric_limits<int64_t>::max(), 0},
        {std::numeric_limits<int64_t>::min(), 0},
    };
    for (const auto& [savedClear, remain] : cases) {
        records.userStageInfo.LastThemeBossClearTime.Set(BOSS, savedClear);
        EXPECT_EQ(stages.GetThemeBossRemainTime(BOSS), remain) << savedClear;
    }
}

}  // namespace
}  // namespace ember
