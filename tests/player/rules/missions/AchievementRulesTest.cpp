/*
 * Checks how achievement counters climb, pay out and recover when the table or the saved entry
 * changes. The fixture swaps in a small achievement table and refreshes the rules, so each test
 * starts from entries built on known rows. Tests then move a counter, claim, or damage an entry
 * directly, and look at the row the entry points to, its state and the items received. An entry
 * follows one row of its type at a time, and a claim or a refresh moves it to a later level.
 */
#include "player/rules/missions/AchievementRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/MissionRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum AchievementType;

constexpr int64_t GEM = GameVariables::BlueGemItemId;
constexpr int64_t GOLD = GameVariables::GoldItemId;

class AchievementRulesTest : public PlayerTest {
protected:
    AchievementRulesTest() {
        // Skills climb in three levels; stages have no rows at all.
        ReplaceRows(TableManager::AchievementInfoTable(), {});
        // With these rows a skill counter of 25 has passed levels 1 and 2 (targets 10 and 20) but
        // not level 3 (30). The doll type has a single level, so one claim finishes it.
        PutRows(TableManager::AchievementInfoTable(), {{.Id = 1,
                                                        .Level = 1,
                                                        .AchievementType = MAX_SKILL_COUNT,
                                                        .TargetValue = 10,
                                                        .RewardId = GEM,
                                                        .RewardCount = 5},
                                                       {.Id = 2,
                                                        .Level = 2,
                                                        .AchievementType = MAX_SKILL_COUNT,
                                                        .TargetValue = 20,
                                                        .RewardId = GOLD,
                                                        .RewardCount = 7},
                                                       {.Id = 3,
                                                        .Level = 3,
                                                        .AchievementType = MAX_SKILL_COUNT,
                                                        .TargetValue = 30,
                                                        .RewardId = GEM,
                                                        .RewardCount = 9},
                                                       {.Id = 11,
                                                        .Level = 1,
                                                        .AchievementType = ACC_GACHA_DOLL_COUNT,
                                                        .TargetValue = 1,
                                                        .RewardId = GEM,
                                                        .RewardCount = 1}});
        // Entries are built from the rows just put in, so the refresh must come after them. Forget
        // then drops what this setup recorded, or the change checks in the tests would see it too.
        achievements.RefreshAchievementValue();
        services.Forget();
    }

    // Bound before the constructor body runs, as default member initialisers are, so the body can
    // already call it.
    AchievementRules& achievements = state.Achievements();
};

// A type with no rows has no entry, so callers must expect null from the lookup. The missing type
// must not stop the refresh from building entries for the others.
TEST_F(AchievementRulesTest, ATypeWithoutRowsLeavesTheOthersTheirEntries) {
    EXPECT_EQ(achievements.GetUserAchivementInfo(MAX_STAGE_LEVEL), nullptr);
    ASSERT_NE(achievements.GetUserAchivementInfo(MAX_SKILL_COUNT), nullptr);
    ASSERT_NE(achievements.GetUserAchivementInfo(ACC_GACHA_DOLL_COUNT), nullptr);
    EXPECT_EQ(achievements.GetUserAchivementInfo(MAX_SKILL_COUNT)->Id, 1);
    EXPECT_TRUE(Reloaded()->Records().achievementMap.Contains(ACC_GACHA_DOLL_COUNT));
}

// An equal value, a lower value and a negative addition must all leave the counter at 12 and mark
// nothing for saving. Adding to a type without an entry is ignored as well, and its value reads as
// 0.
TEST_F(AchievementRulesTest, ACounterOnlyRises) {
    achievements.SetAchievementValue(MAX_SKILL_COUNT, 12);
    ExpectNoChange([&] {
        achievements.SetAchievementValue(MAX_SKILL_COUNT, 12);
        achievements.SetAchievementValue(MAX_SKILL_COUNT, 11);
        achievements.AddAchievementValue(MAX_SKILL_COUNT, -5);
        achievements.AddAchievementValue(MAX_STAGE_LEVEL, 5);
    });
    EXPECT_EQ(achievements.GetAchievementValue(MAX_SKILL_COUNT), 12);
    EXPECT_EQ(achievements.GetAchievementValue(MAX_STAGE_LEVEL), 0);
}

// One call claims every level that the counters have passed, not just the current one. The skill
// counter at 25 pays levels 1 and 2, and the doll counter at 3 pays its only level.
TEST_F(AchievementRulesTest, ClaimingAllPaysEachLevelItsOwnReward) {
    achievements.SetAchievementValue(MAX_SKILL_COUNT, 25);
    achievements.SetAchievementValue(ACC_GACHA_DOLL_COUNT, 3);

    int64_t rewardId = 0;
    Decimal total;
    std::map<AchievementType, int64_t> targets;
    ExpectChangesMarked(
        [&] { EXPECT_TRUE(achievements.ReceiveAchievementRewardAll(rewardId, total, targets)); });

    EXPECT_EQ(rewardId, GEM);
    // The total adds amounts across items: 5 gems and 7 gold from the skill levels plus 1 gem from
    // the dolls make 13, while the id names only the gems. The counts below show what was really
    // granted.
    EXPECT_EQ(total, 13);
    EXPECT_EQ(CountOf(GEM), 6);
    EXPECT_EQ(CountOf(GOLD), 7);
    // For each type the map holds the highest target paid, so 20 stands for both skill levels.
    EXPECT_EQ(targets,
              (std::map<AchievementType, int64_t>{{MAX_SKILL_COUNT, 20}, {ACC_GACHA_DOLL_COUNT, 1}}));
    EXPECT_EQ(achievements.GetUserAchivementInfo(MAX_SKILL_COUNT)->Id, 3);
    EXPECT_TRUE(achievements.IsAchievementDone(ACC_GACHA_DOLL_COUNT));
    EXPECT_FALSE(achievements.CanReceiveAnyAchievementReward());
    ExpectNoChange([&] { EXPECT_FALSE(achievements.ReceiveAchievementRewardAll(rewardId, total, targets)); });
}

// DONE is not final: it only means that the table had no further level at the time. The counter
// keeps its 5, so the new level with target 4 can be claimed right after the refresh.
TEST_F(AchievementRulesTest, ALevelAddedLaterReopensADoneAchievement) {
    achievements.SetAchievementValue(ACC_GACHA_DOLL_COUNT, 5);
    int64_t rewardId = 0;
    Decimal count;
    int64_t target = 0;
    ASSERT_TRUE(achievements.ReceiveAchievementReward(ACC_GACHA_DOLL_COUNT, rewardId, count, target));
    ASSERT_TRUE(achievements.IsAchievementDone(ACC_GACHA_DOLL_COUNT));

    PutRows(
        TableManager::AchievementInfoTable(),
        {{.Id = 12, .Level = 2, .AchievementType = ACC_GACHA_DOLL_COUNT, .TargetValue = 4, .RewardId = GEM}});
    achievements.RefreshAchievementValue();

    EXPECT_FALSE(achievements.IsAchievementDone(ACC_GACHA_DOLL_COUNT));
    EXPECT_EQ(achievements.GetUserAchivementInfo(ACC_GACHA_DOLL_COUNT)->Id, 12);
    EXPECT_TRUE(achievements.CanReceiveAchievementReward(ACC_GACHA_DOLL_COUNT));
}

TEST_F(AchievementRulesTest, AnEntryOnAnotherTypesRowIsRebuiltFromItsCounter) {
    // A reference into the player's records. The checks after each refresh read through it, so the
    // refresh has to repair this entry in place.
    UserAchievementInfo& entry = *achievements.GetUserAchivementInfo(MAX_SKILL_COUNT);
    entry.AchievementValue = 35;
    // Row 11 belongs to the doll type, so the id no longer fits the entry and only the counter can
    // tell the level. At 35 the last target, 30, is passed, and the entry ends as DONE on row 3.
    entry.Id = 11;

    achievements.RefreshAchievementValue();

    EXPECT_EQ(entry.Id, 3);
    EXPECT_EQ(entry.State, AchievementStateType::DONE);

    // A counter on a level's very target has passed that level.
    entry.AchievementValue = 20;
    // The state is still DONE from the step above, so this also shows that a rebuild can reopen an
    // entry when its counter is below the last target.
    entry.Id = 11;
    achievements.RefreshAchievementValue();
    EXPECT_EQ(entry.Id, 3);
    EXPECT_EQ(entry.State, AchievementStateType::ACTIVE);
}

}  // namespace
}  // namespace ember
