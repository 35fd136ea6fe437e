/*
 * Covers the missions handed out in batches as the player's level passes the table's activation
 * levels. The fixture fixes the clock and builds a tiny set of themes and stages, while each test
 * supplies its own batch rows or makes missions directly. Progress arrives by type and sub value
 * or by mission key, then a first claim pays and opens an hour in which a doubled second claim is
 * possible. Several tests write extreme saved values into the records, to show that levels and
 * times are bounded before they are used in sums.
 */
#include "core/time/TimeManager.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum LevelMissionType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t GEM = GameVariables::BlueGemItemId;
const DateTime NOON(2030, 1, 25, 12, 0, 0);

// A small world: one adventure theme, one gold dungeon and one promotion theme.
constexpr int64_t ADVENTURE_THEME = 91;
constexpr int64_t GOLD_THEME = 92;
constexpr int64_t PROMOTION_THEME = 93;
constexpr int64_t FIRST_STAGE = 9101;
constexpr int64_t STAGE_AT_50 = 9102;
constexpr int64_t BOSS_STAGE = 9103;
constexpr int64_t GOLD_AT_52 = 9202;
constexpr int64_t PROMOTION_STAGE = 9301;

class LevelMissionRulesTest : public PlayerTest {
protected:
    // Each table is emptied before its rows go in, so stage picks depend on these six stages
    // alone. The batch table stays empty, and a test that refreshes missions has to add its own
    // rows.
    LevelMissionRulesTest() {
        TimeManager::SetServerTickByDateTime(NOON);
        ReplaceRows(TableManager::ThemeInfoTable(), {});
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = ADVENTURE_THEME, .ThemeContentsType = ThemeContentsType::ADVENTURE},
                 {.Id = GOLD_THEME, .ThemeContentsType = ThemeContentsType::GOLD_DUNGEON},
                 {.Id = PROMOTION_THEME, .ThemeContentsType = ThemeContentsType::PROMOTION}});
        ReplaceRows(TableManager::StageInfoTable(), {});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = FIRST_STAGE, .ThemeId = ADVENTURE_THEME, .MonsterLv = 45},
                 {.Id = STAGE_AT_50, .ThemeId = ADVENTURE_THEME, .MonsterLv = 50},
                 {.Id = BOSS_STAGE, .ThemeId = ADVENTURE_THEME, .IsBossStage = true, .MonsterLv = 60},
                 {.Id = 9201, .ThemeId = GOLD_THEME, .MonsterLv = 40},
                 {.Id = GOLD_AT_52, .ThemeId = GOLD_THEME, .MonsterLv = 52},
                 {.Id = PROMOTION_STAGE, .ThemeId = PROMOTION_THEME, .MonsterLv = 50}});
        ReplaceRows(TableManager::LevelMissionInfoTable(), {});
    }

    // Writes the record directly, so no missions are made until the test asks for a refresh.
    void SetLevel(int level) { records.userStatInfo.Level = level; }

    // Lists types in the map's own order, which the tests rely on to be the order in which the
    // missions were made.
    std::vector<LevelMissionType> Types() const {
        std::vector<LevelMissionType> types;
        for (const auto& [key, mission] : records.levelMissionGroupInfo.ActiveMissionMap) {
            types.push_back(mission.MissionType);
        }
        return types;
    }

    /// A finished mission, by its key.
    int64_t FinishedMission() {
        // Batch 250 is what gives the base reward of 150 that the claim test expects. Progress is
        // set to exactly the target of 100.
        missions.MakeLevelMissionData(KILL_MONSTER_COUNT, 250, 0, 100);
        // The key is given out by the rules, so it is read back from the map, where the newest
        // mission stands last.
        const int64_t key = records.levelMissionGroupInfo.ActiveMissionMap.Keys().back();
        missions.AddLevelMissionValue(KILL_MONSTER_COUNT, 0, 100);
        // Making and filling the mission leaves marks of its own, which would blur the change
        // checks of the caller.
        services.Forget();
        return key;
    }

    LevelMissionRules& missions = state.LevelMissions();
};

// A jump in level must not skip a batch. Level 49 is below the first row and makes nothing, while
// going straight to 72 passes both 50 and 70, so both batches are made, the lower one first.
TEST_F(LevelMissionRulesTest, EveryBatchPassedIsMadeInTurn) {
    PutRows(TableManager::LevelMissionInfoTable(),
            {{.ActivateLevel = 50, .AchieveLevel = true}, {.ActivateLevel = 70, .KillMonsterCount = true}});

    SetLevel(49);
    EXPECT_FALSE(missions.RefreshLevelMission());

    SetLevel(72);
    ExpectChangesMarked([&] { EXPECT_TRUE(missions.RefreshLevelMission()); });
    EXPECT_EQ(records.levelMissionGroupInfo.LastLevelMissionLevel, 70);
    EXPECT_THAT(Types(), ElementsAre(ACHIEVE_LEVEL, KILL_MONSTER_COUNT));

    // The level is already past the first target.
    const UserLevelMissionInfo levelMission = records.levelMissionGroupInfo.ActiveMissionMap.Values().front();
    EXPECT_EQ(levelMission.CurMissionValue, 72);
    // The target lies ten levels above the batch, 50 + 10 = 60. With the level already at 72, this
    // mission can be claimed as soon as it exists.
    EXPECT_EQ(levelMission.TargetMissionValue, 60);
    EXPECT_EQ(levelMission.RewardValue, 50);
}

// Level and last batch come from saved data and may hold any int. Refreshing must neither overflow
// nor make missions without a row, whichever end of the range they start from.
TEST_F(LevelMissionRulesTest, ASavedLevelOrBatchAtItsEndsMakesOnlyTheBatchesThatTheTableHas) {
    PutRows(TableManager::LevelMissionInfoTable(),
            {{.ActivateLevel = 50, .AchieveLevel = true}, {.ActivateLevel = 70, .KillMonsterCount = true}});
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int FAR_BELOW = -2'000'000'000;
    // A first run at the highest permitted level records where the batches end. The case with the
    // largest int as its level must stop at the same batch, which shows that the level is capped.
    records.levelMissionGroupInfo = {};
    SetLevel(GameVariables::MaxUserLevel());
    missions.RefreshLevelMission();
    const int lastBatchAtTheHighestLevel = records.levelMissionGroupInfo.LastLevelMissionLevel;
    const struct {
        int level;
        int lastBatch;
        std::vector<LevelMissionType> made;
        int lastBatchAfter;
    } cases[] = {
        {72, MOST - 5, {}, MOST - 5},
        {72, FAR_BELOW, {ACHIEVE_LEVEL, KILL_MONSTER_COUNT}, 70},
        {MOST, 0, {ACHIEVE_LEVEL, KILL_MONSTER_COUNT}, lastBatchAtTheHighestLevel},
    };
    for (const auto& c : cases) {
        // A fresh group drops the missions of the case before, leaving only the last batch under
        // test. At MOST - 5 any step of more than five would overflow, so nothing may be made and
        // the saved value stays.
        records.levelMissionGroupInfo = {.LastLevelMissionLevel = c.lastBatch};
        SetLevel(c.level);
        missions.RefreshLevelMission();
        EXPECT_EQ(Types(), c.made) << c.level << " " << c.lastBatch;
        EXPECT_EQ(records.levelMissionGroupInfo.LastLevelMissionLevel, c.lastBatchAfter);
    }
}

// One row with six flags makes six missions, each with its own formula for the goal. The batch is
// added directly, so the player's level plays no part in these numbers.
TEST_F(LevelMissionRulesTest, TargetsGrowWithTheBatch) {
    PutRows(TableManager::LevelMissionInfoTable(), {{.ActivateLevel = 150,
                                                     .AchieveLevel = true,
                                                     .KillMonsterCount = true,
                                                     .MaxPromotionLevel = true,
                                                     .UpgradeItemCount = true,
                                                     .RuneUpgradeCount = true,
                                                     .TotalAppleOfLifeCount = true}});
    missions.AddNewLevelMission(150);

    // Pairs the sub value with the target. Only the promotion mission uses the sub value here, 5
    // with a count of 1; the others keep 0 and put the whole goal in the target.
    std::map<LevelMissionType, std::pair<int64_t, int64_t>> goals;
    for (const auto& [key, mission] : records.levelMissionGroupInfo.ActiveMissionMap) {
        goals[mission.MissionType] = {mission.SubMissionValue, mission.TargetMissionValue};
    }
    EXPECT_EQ(goals, (std::map<LevelMissionType, std::pair<int64_t, int64_t>>{
                         {ACHIEVE_LEVEL, {0, 160}},
                         {KILL_MONSTER_COUNT, {0, 1100}},
                         {MAX_PROMOTION_LEVEL, {5, 1}},
                         {UPGRADE_ITEM_COUNT, {0, 350}},
                         {RUNE_UPGRADE_COUNT, {0, 15}},
                         {TOTAL_APPLE_OF_LIFE_COUNT, {0, 28}}}));
}

// A new stage mission looks at the records first, so a stage already reached or cleared gives it a
// value of 1 at once. Otherwise the player would have to repeat it.
TEST_F(LevelMissionRulesTest, StageMissionsCountWhatWasReachedBefore) {
    records.userStageInfo.LastAdventureStageId = STAGE_AT_50;
    records.userStageInfo.ClearStageSet.Add(GOLD_AT_52);
    PutRows(TableManager::LevelMissionInfoTable(),
            {{.ActivateLevel = 50, .ArriveStage = true, .ClearStage = true}});

    missions.AddNewLevelMission(50);

    const std::vector<UserLevelMissionInfo> made = records.levelMissionGroupInfo.ActiveMissionMap.Values();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].SubMissionValue, STAGE_AT_50);
    EXPECT_EQ(made[0].CurMissionValue, 1);
    // For batch 50 the clear mission takes the gold dungeon stage at monster level 52, not the one
    // at 40, nor the promotion stage at 50.
    EXPECT_EQ(made[1].SubMissionValue, GOLD_AT_52);
    EXPECT_EQ(made[1].CurMissionValue, 1);
}

// Only adventure stages form a path on which a later stage implies the earlier ones. Stage 9103
// therefore meets the goal 9102, while 9203 does nothing for the dungeon goal 9202 despite its
// higher id.
TEST_F(LevelMissionRulesTest, ReachingALaterAdventureStageCountsForTheEarlierOnes) {
    missions.MakeLevelMissionData(ARRIVE_STAGE, 50, STAGE_AT_50, 1);
    missions.MakeLevelMissionData(ARRIVE_STAGE, 50, GOLD_AT_52, 1);

    missions.SetLevelMissionValue(ARRIVE_STAGE, BOSS_STAGE, 1);
    missions.SetLevelMissionValue(ARRIVE_STAGE, GOLD_AT_52 + 1, 1);

    // Values are copied into this vector, so it has to be filled after the progress calls.
    const std::vector<UserLevelMissionInfo> made = records.levelMissionGroupInfo.ActiveMissionMap.Values();
    EXPECT_EQ(made[0].CurMissionValue, 1);
    EXPECT_EQ(made[1].CurMissionValue, 0);
}

TEST_F(LevelMissionRulesTest, AMissionPaysOnceAndThenTwiceAsMuchWithinTheHour) {
    const int64_t key = FinishedMission();
    int64_t rewardId = 0;
    Decimal reward;
    ExpectChangesMarked([&] { EXPECT_TRUE(missions.ReceiveLevelMissionReward(key, rewardId, reward)); });
    EXPECT_EQ(reward, 150);
    ExpectNoChange([&] {
        EXPECT_FALSE(missions.ReceiveLevelMissionReward(key, rewardId, reward));
        // Writing back the value that a claimed mission already has must count as no change, and
        // must not make it claimable again.
        missions.SetLevelMissionValue(key, missions.GetLevelMissionValue(key));
    });

    // The removal is saved, so that a restart cannot pay the double reward again.
    ExpectChangesMarked(
        [&] { EXPECT_TRUE(missions.ReceiveAdditionalLevelMissionReward(key, rewardId, reward)); });
    EXPECT_TRUE(services.marks.contains(LocalSaveDataType::LEVEL_MISSION));
    EXPECT_EQ(reward, 300);
    // Both payments arrive: 150 from the first claim and 300 from the doubled one.
    EXPECT_EQ(CountOf(GEM), 450);
    // The doubled claim also counts as one watched advertisement for the daily missions.
    EXPECT_EQ(state.DayMissions().GetDayMissionValue(MissionType::WATCH_AD), 1);
    EXPECT_EQ(missions.GetLevelMissionData(key), nullptr);
    // A key that is gone reports the largest possible target, so no smaller progress value can
    // appear to reach it.
    EXPECT_EQ(missions.GetLevelMissionMaxValue(key), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(Reloaded()->Records().levelMissionGroupInfo.ActiveMissionMap.Contains(key));
}

TEST_F(LevelMissionRulesTest, TheDoubleRewardEndsAfterAnHour) {
    const int64_t key = FinishedMission();
    int64_t rewardId = 0;
    Decimal reward;
    // The doubled reward depends on the first claim, whose time starts the hour. Being finished is
    // not enough.
    EXPECT_FALSE(missions.ReceiveAdditionalLevelMissionReward(key, rewardId, reward));
    ASSERT_TRUE(missions.ReceiveLevelMissionReward(key, rewardId, reward));

    // Exactly one hour on is already too late: the end of the window is not part of it.
    TimeManager::SetServerTickByDateTime(NOON + TimeSpan::FromHours(1));
    EXPECT_FALSE(missions.CanReceiveAdditionalLevelMissionReward(key));
    ExpectChangesMarked([&] { missions.RemoveExpiredLevelMission(); });
    EXPECT_THAT(records.levelMissionGroupInfo.ActiveMissionMap, IsEmpty());
}

// A completion time ahead of the clock must not stretch the window. Saved a day ahead, the plain
// sum would leave 25 hours, but the answer is capped at one.
TEST_F(LevelMissionRulesTest, ACompletionSavedInTheFutureLeavesNoMoreThanTheHour) {
    const int64_t key = FinishedMission();
    int64_t rewardId = 0;
    Decimal reward;
    ASSERT_TRUE(missions.ReceiveLevelMissionReward(key, rewardId, reward));
    const int64_t now = services.ServerTimeTick();
    for (const int64_t saved : {now + TimeSpan::TICKS_PER_DAY, std::numeric_limits<int64_t>::max()}) {
        records.levelMissionGroupInfo.ActiveMissionMap.At(key).CompleteTime = saved;
        EXPECT_EQ(missions.GetRemainAdditionalLevelMissionRewardTime(key), TimeSpan::TICKS_PER_HOUR) << saved;
        // Adding an hour to the largest int64 would overflow. An end time that is not before the
        // saved one shows that the sum stops at the top.
        EXPECT_GE(missions.GetAdditionalLevelMissionRewardEndTime(key), saved)
            << "an hour on, at most to the end";
    }
}

TEST_F(LevelMissionRulesTest, ClaimableMissionsComeFirstThenTheLatestClaimed) {
    missions.MakeLevelMissionData(KILL_MONSTER_COUNT, 50, 0, 10);  // 1: open
    missions.MakeLevelMissionData(GACHA_DOLL_COUNT, 50, 0, 10);    // 2: claimed
    missions.MakeLevelMissionData(ACHIEVE_LEVEL, 50, 0, 1);        // 3: claimable
    missions.MakeLevelMissionData(ACHIEVE_LEVEL, 50, 0, 10);       // 4: open
    const std::vector<int64_t> keys = records.levelMissionGroupInfo.ActiveMissionMap.Keys();
    // Progress goes in by key because missions 3 and 4 share a type, and only mission 3 is to be
    // finished.
    missions.SetLevelMissionValue(keys[1], 10);
    missions.SetLevelMissionValue(keys[2], 1);
    int64_t rewardId = 0;
    Decimal reward;
    ASSERT_TRUE(missions.ReceiveLevelMissionReward(keys[1], rewardId, reward));

    std::vector<int64_t> order;
    for (const UserLevelMissionInfo* mission : missions.GetUserLevelMissionDataListWithSorting()) {
        order.push_back(mission->DBKey);
    }
    // The claimable mission leads, then the claimed one whose doubled reward is still open. Among
    // the open missions, the later made one stands first.
    EXPECT_THAT(order, ElementsAre(keys[2], keys[1], keys[3], keys[0]));
}

// The promotion goal and the mission of type NONE are removed, and the removal is marked for
// saving. The dungeon goal has the same type as the promotion goal, so the choice must depend on
// the theme of the stage.
TEST_F(LevelMissionRulesTest, MissionsThatCanNoLongerBeDoneGoAtTheStart) {
    missions.MakeLevelMissionData(CLEAR_STAGE, 50, PROMOTION_STAGE, 1);
    missions.MakeLevelMissionData(CLEAR_STAGE, 50, GOLD_AT_52, 1);
    missions.MakeLevelMissionData(NONE, 50, 0, 1);

    ExpectChangesMarked([&] { missions.RemoveDisabledLevelMission(); });

    EXPECT_THAT(Types(), ElementsAre(CLEAR_STAGE));
    EXPECT_EQ(records.levelMissionGroupInfo.ActiveMissionMap.Values().front().SubMissionValue, GOLD_AT_52);
}

}  // namespace
}  // namespace ember
