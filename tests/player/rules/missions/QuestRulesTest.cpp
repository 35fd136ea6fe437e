/*
 * Exercises the single current quest: how it is picked, how its goal is worked out, how progress
 * counts and what a claim pays. The fixture gives four quests and a player at level 57, and tests
 * bend the highest level, the rows or the clock to change which quests are open. Picking fixes the
 * target and the reward, after which only progress of the same type counts. The theme boss timer
 * is tested here as well, because it decides whether the boss quest may be picked.
 */
#include <limits>

#include "core/time/TimeManager.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum QuestType;

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t BOSS_THEME = 94;
constexpr int64_t BOSS_STAGE = 9401;
const DateTime NOON(2030, 1, 25, 12, 0, 0);

// Quest rows use the enum value of their type as their id, so this cast joins the two.
constexpr auto Id(QuestType type) {
    return static_cast<int64_t>(type);
}

class QuestRulesTest : public PlayerTest {
protected:
    QuestRulesTest() {
        TimeManager::SetServerTickByDateTime(NOON);
        ReplaceRows(TableManager::QuestInfoTable(), {});
        // Worked out for the monster quest at level 57: five full intervals of 10 levels give a
        // target of 10 + 5 * 5 = 35, and eleven full steps of 5 levels give a reward of 100 + 11 *
        // 50 = 650. The play time quest opens at 60, so it stays out of reach.
        PutRows(
            TableManager::QuestInfoTable(),
            {{.Id = Id(LEVEL_UP), .ActivateLevel = 1, .Value = 1, .RewardId = GOLD, .BaseRewardCount = 10},
             {.Id = Id(KILL_MONSTER),
              .ActivateLevel = 1,
              .Value = 10,
              .AddValuePerLevelInterval = 5,
              .LevelInterval = 10,
              .RewardId = GOLD,
              .BaseRewardCount = 100,
              .AddRewardCountPerLevel5 = 50},
             {.Id = Id(CLEAR_THEME_BOSS), .ActivateLevel = 1, .Value = 1, .RewardId = GOLD},
             {.Id = Id(PLAY_TIME), .ActivateLevel = 60, .Value = 1}});
        ReplaceRows(TableManager::ThemeInfoTable(), {});
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = BOSS_THEME, .ThemeContentsType = ThemeContentsType::THEME_BOSS}});
        ReplaceRows(TableManager::StageInfoTable(), {});
        PutRows(TableManager::StageInfoTable(), {{.Id = BOSS_STAGE, .ThemeId = BOSS_THEME}});
        records.userStageInfo.ClearStageSet.Add(BOSS_STAGE);
        SetLevel(57);
    }

    void SetLevel(int level) { records.userStatInfo.Level = level; }

    /// Cleared today, so that its theme boss waits for tomorrow.
    void BeatThemeBossToday() {
        state.Stages().SetLastThemeBossClearTime(BOSS_STAGE, services.ServerTimeTick());
    }

    QuestRules& quests = state.Quests();
};

TEST_F(QuestRulesTest, TargetAndRewardAreFixedFromTheLevelWhenPicked) {
    // With the highest level equal to the player's own, levelling up is impossible and the pick
    // falls to the monster quest.
    Edit(shared.gameVariableData, [](auto& constants) { constants.maxUserLevel = 57; });
    quests.RefreshQuest();

    EXPECT_EQ(quests.GetCurQuestId(), Id(KILL_MONSTER));
    EXPECT_EQ(quests.GetCurMaxQuestValue(), 35);
    EXPECT_EQ(quests.GetMaxQuestRewardValue(), 650);

    Edit(shared.gameVariableData, [](auto& constants) { constants.maxUserLevel = 80; });
    SetLevel(80);
    // The stored target keeps its 35, while the second call works it out afresh for level 80: 10 +
    // 8 * 5 = 50. A quest in progress must not grow harder as the player levels.
    EXPECT_EQ(quests.GetCurMaxQuestValue(), 35);
    EXPECT_EQ(quests.GetQuestMaxValue(), 50);
    SetLevel(std::numeric_limits<int>::max());
    EXPECT_EQ(quests.GetQuestMaxValue(), 50) << "a saved level counts up to the highest";
}

// The smallest growth and interval must still count: 57 intervals of one level add 57.
TEST_F(QuestRulesTest, ATargetGrowsByEvenOneForEachInterval) {
    EditRow(TableManager::QuestInfoTable(), Id(KILL_MONSTER), [](auto& row) {
        row.AddValuePerLevelInterval = 1;
        row.LevelInterval = 1;
    });
    Edit(shared.gameVariableData, [](auto& constants) { constants.maxUserLevel = 57; });
    quests.RefreshQuest();
    EXPECT_EQ(quests.GetCurMaxQuestValue(), 10 + 57);
}

TEST_F(QuestRulesTest, TheRewardIsCapped) {
    // The base alone is above the cap, so the picked quest must store 2000 in place of 5000.
    EditRow(TableManager::QuestInfoTable(), Id(LEVEL_UP), [](auto& row) { row.BaseRewardCount = 5000; });
    quests.RefreshQuest();
    EXPECT_EQ(quests.GetMaxQuestRewardValue(), 2000);
}

TEST_F(QuestRulesTest, OnlyTheCurrentQuestCounts) {
    // The fixture's player can still level up, so the refresh picks the level quest and monster
    // kills are ignored.
    quests.RefreshQuest();
    ExpectNoChange([&] { quests.AddQuest(KILL_MONSTER, 3); });
    ExpectChangesMarked([&] { quests.AddQuest(LEVEL_UP, 1); });
    EXPECT_EQ(quests.GetCurQuestValue(), 1);
}

TEST_F(QuestRulesTest, ProgressAtTheTopOfItsCountStaysThere) {
    quests.SetQuest(KILL_MONSTER);
    // Adding 3 here would overflow an int. The value has to stop at the maximum, since a wrapped,
    // negative count would make a finished quest look unfinished.
    records.questInfo.CurQuestValue = std::numeric_limits<int>::max() - 1;
    quests.AddQuest(KILL_MONSTER, 3);
    EXPECT_EQ(quests.GetCurQuestValue(), std::numeric_limits<int>::max());
    EXPECT_TRUE(quests.CanReceiveQuestReward());
}

TEST_F(QuestRulesTest, TwiceTheTargetPaysMore) {
    quests.SetQuest(KILL_MONSTER);
    bool isOverachievement = false;
    int64_t rewardId = 0;
    Decimal reward;

    // One short of twice the target, 2 * 35 = 70, so the plain reward is paid.
    quests.AddQuest(KILL_MONSTER, 69);
    ASSERT_TRUE(quests.ReceiveQuestReward(isOverachievement, rewardId, reward));
    EXPECT_FALSE(isOverachievement);
    EXPECT_EQ(reward, 650);

    quests.SetQuest(KILL_MONSTER);
    quests.AddQuest(KILL_MONSTER, 70);
    ExpectChangesMarked([&] { ASSERT_TRUE(quests.ReceiveQuestReward(isOverachievement, rewardId, reward)); });
    EXPECT_TRUE(isOverachievement);
    // The bonus is a fifth of the reward: 650 + 130 = 780.
    EXPECT_EQ(reward, 780);
    EXPECT_EQ(CountOf(GOLD), 1430);
}

TEST_F(QuestRulesTest, AnUnfinishedQuestPaysNothing) {
    quests.RefreshQuest();
    bool isOverachievement = false;
    int64_t rewardId = 0;
    Decimal reward;
    ExpectNoChange([&] { EXPECT_FALSE(quests.ReceiveQuestReward(isOverachievement, rewardId, reward)); });
}

// Each refresh picks another quest, even though the current one was never finished. A cycle offers
// each open quest once, and when none is left a new cycle begins.
TEST_F(QuestRulesTest, QuestsComeInOrderOnceACycle) {
    Edit(shared.gameVariableData, [](auto& constants) { constants.maxUserLevel = 57; });
    BeatThemeBossToday();
    std::vector<int64_t> picked;
    for (int pick = 0; pick < 3; ++pick) {
        quests.RefreshQuest();
        picked.push_back(quests.GetCurQuestId());
    }
    // At the top level there is no levelling up, and today's theme boss is beaten.
    EXPECT_EQ(picked, (std::vector<int64_t>{Id(KILL_MONSTER), Id(KILL_MONSTER), Id(KILL_MONSTER)}));

    // The monster quest was already used in the cycle left by the loop above. That is why the
    // second pick here goes on to the theme boss, and the monster quest returns only after the new
    // cycle has begun with the level quest.
    Edit(shared.gameVariableData, [](auto& constants) { constants.maxUserLevel = 100; });
    state.Stages().SetLastThemeBossClearTime(BOSS_STAGE, (NOON - TimeSpan::FromDays(1)).Ticks());
    picked.clear();
    for (int pick = 0; pick < 4; ++pick) {
        quests.RefreshQuest();
        picked.push_back(quests.GetCurQuestId());
    }
    // A new cycle begins with the lowest quest, and the one just done may come again.
    EXPECT_EQ(picked,
              (std::vector<int64_t>{Id(LEVEL_UP), Id(CLEAR_THEME_BOSS), Id(LEVEL_UP), Id(KILL_MONSTER)}));
}

TEST_F(QuestRulesTest, ATodaysThemeBossWaitsForTheNextDay) {
    StageRules& stages = state.Stages();
    EXPECT_EQ(stages.GetThemeBossRemainTime(BOSS_STAGE), 0);

    // Beating the boss one tick after midnight leaves a day less that tick. The wait ends at the
    // next midnight, not 24 hours after the win.
    TimeManager::SetServerTickByDateTime(DateTime(2030, 1, 25, 0, 0, 0).AddTicks(1));
    BeatThemeBossToday();
    EXPECT_EQ(stages.GetThemeBossRemainTime(BOSS_STAGE), TimeSpan::TICKS_PER_DAY - 1);
    TimeManager::SetServerTickByDateTime(DateTime(2030, 1, 26, 0, 0, 0));
    EXPECT_EQ(stages.GetThemeBossRemainTime(BOSS_STAGE), 0);
    // A stage without a row reports the longest possible wait, so it never looks ready.
    EXPECT_EQ(stages.GetThemeBossRemainTime(1), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace ember
