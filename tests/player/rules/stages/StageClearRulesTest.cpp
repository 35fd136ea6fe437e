/*
 * Plays a small made-up stage through StageClearRules, by a first clear or by a sweep, and
 * compares the items, experience, cleared stages and promotion with figures worked out by hand.
 * MakeStage writes the table rows that the rules read, and each test picks the theme type because
 * the rewards depend on it. Sweep then books an earlier clear and runs the sweep. Levels, passes
 * and buffs go into the shared player before the call whose result they change. The last test asks
 * StageRewardRules directly about time spent away.
 */
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/stages/StageClearRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum ThemeContentsType;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int64_t THEME = 900000;
constexpr int64_t STAGE = 900011;
constexpr int64_t NORMAL = 900021;  // The id of the normal monster, its drops and its arrangement.
constexpr int64_t BOSS = 900022;
constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t MEAT = GameVariables::MonsterMeatId;
constexpr int64_t HEART = GameVariables::BossHeartId3;

struct Passes : PassBuffServices {
    float GetVipBuffValue(vantel::BuffType) const override { return 0.25f; }
    float GetSeasonPassBuffValue(vantel::SeasonPassType, vantel::BuffType) const override { return 2.5f; }
};

/// A season pass whose buff does not fit in a count.
struct BoundlessPasses : PassBuffServices {
    float GetVipBuffValue(vantel::BuffType) const override { return 0; }
    float GetSeasonPassBuffValue(vantel::SeasonPassType, vantel::BuffType) const override {
        // Converting infinity to an integer is undefined in C++, so the rules have to bound the
        // buff before they turn it into a count.
        return std::numeric_limits<float>::infinity();
    }
};

class StageClearRulesTest : public PlayerTest {
protected:
    /// Two rounds of five monsters, and then a boss. Each kill drops its item for certain.
    static void MakeStage(ThemeContentsType type, int dropGold = 0) {
        PutRows(TableManager::ThemeInfoTable(), {{.Id = THEME, .ThemeContentsType = type}});
        // The five entries of 1 are the normal monsters; the 0 and the 2 add no kill. The last of
        // the stage's three rounds belongs to the boss, so a sweep counts 2 × 5 = 10 normal kills
        // and one boss.
        PutRows(TableManager::StageArrangeInfoTable(), {{.Id = NORMAL, .Arranges = {1, 0, 1, 1, 2, 1, 1}}});
        // The fraction of 2.9 is dropped before the level's 200 percent applies: a normal kill
        // gives 2 × 2 = 4, where rounding last would give 5. The boss gives 10 × 2 = 20.
        PutRows(TableManager::MonsterInfoTable(),
                {{.Id = NORMAL, .BaseExp = 2.9}, {.Id = BOSS, .BaseExp = 10}});
        PutRows(TableManager::MonsterLevelInfoTable(), {{.Level = 1, .ModExp = 200}});
        // Minimum and maximum are equal in both rows, so the counts don't vary between runs and
        // the tests can ask for exact sums.
        PutRows(
            TableManager::DropInfoTable(),
            {{.Id = NORMAL, .GroupNo = NORMAL, .ItemId = MEAT, .MinCount = 1, .MaxCount = 1, .Chance = 101},
             {.Id = BOSS, .GroupNo = BOSS, .ItemId = HEART, .MinCount = 3, .MaxCount = 3, .Chance = 101}});
        PutRows(TableManager::StageInfoTable(), {{.Id = STAGE,
                                                  .ThemeId = THEME,
                                                  .StageNo = 2,
                                                  .IsBossStage = true,
                                                  .Round = 3,
                                                  .MonsterLv = 1,
                                                  .DropGold = dropGold,
                                                  .DropItemGroupNo = NORMAL,
                                                  .BossDropItemGroupNo = BOSS,
                                                  .ArrangementIds = {NORMAL},
                                                  .MonsterIds = {NORMAL},
                                                  .BossId = BOSS}});
    }

    // Sweeps STAGE as a player who has cleared it before. The clear goes straight into the record,
    // so that no reward of ClearStage mixes with those of the sweep.
    SweepResult Sweep() {
        records.userStageInfo.ClearStageSet.Add(STAGE);
        std::optional<SweepResult> result;
        ExpectChangesMarked([&] { result = clears.AutoPlayStage(STAGE); });
        // A refused sweep leaves the optional empty, and value() then throws, so the test fails
        // here and not at some later figure.
        return result.value();
    }

    StageClearRules& clears = state.StageClears();
    StageRewardRules& rewards = state.StageRewards();
};

TEST_F(StageClearRulesTest, ASweepNeedsAnEarlierClearAndATicket) {
    MakeStage(MATERIAL_DUNGEON);
    ExpectNoChange([&] {
        EXPECT_FALSE(clears.AutoPlayStage(STAGE));
        EXPECT_FALSE(clears.ClearStage(STAGE + 1));
    });

    clears.ClearStage(STAGE);
    // The clear alone isn't enough for CanAutoPlayStage, which also wants the ticket.
    // AutoPlayStage itself insists on the clear: Sweep gets its result without giving a ticket.
    EXPECT_FALSE(clears.CanAutoPlayStage(STAGE));
    Give(GameVariables::AutoClearTickerId, 1);
    EXPECT_TRUE(clears.CanAutoPlayStage(STAGE));
}

TEST_F(StageClearRulesTest, ASweepGrantsTheDropsAndExperienceOfEveryKill) {
    MakeStage(MATERIAL_DUNGEON);
    const SweepResult result = Sweep();

    EXPECT_EQ(result.dropItemResultMap, (DropItemMap{{MEAT, 10}, {HEART, 3}}));
    EXPECT_EQ(result.totalExp, 10 * 4 + 20);
    EXPECT_EQ(CountOf(MEAT), 10);
}

TEST_F(StageClearRulesTest, TheSeasonPassMultipliesOnlyTheHeartsOfAThemeBoss) {
    services.Install<PassBuffServices, Passes>();
    MakeStage(THEME_BOSS);
    Sweep();

    // The buff of 2.5 is cut to 2 and added to the drop itself, so 3 hearts become 3 × (1 + 2) =
    // 9. The meat of the normal monsters keeps its plain count.
    EXPECT_EQ(CountOf(HEART), 9);
    EXPECT_EQ(CountOf(MEAT), 10);
}

TEST_F(StageClearRulesTest, ASeasonPassBuffTooLargeForACountMultipliesTheHeartsByTheMost) {
    services.Install<PassBuffServices, BoundlessPasses>();
    MakeStage(THEME_BOSS);
    Sweep();

    // The buff stops at the largest int and the drop itself adds 1, so the factor is 2147483648
    // and the count 6442450944. The sum is done in int64_t because adding 1 to the largest int
    // would overflow.
    EXPECT_EQ(CountOf(HEART), Decimal(3 * (int64_t{std::numeric_limits<int>::max()} + 1)));
}

TEST_F(StageClearRulesTest, GoldGrowsWithTheLevelInItsDungeonAndOutgrowsThirtyTwoBits) {
    constexpr int GOLD_PER_KILL = 2'000'000'000;
    // Ten normal kills with 25 percent on top, doubled at level 1000, make 50,000,000,000. The
    // gold of one kill still fits in an int, but with the 25 percent it is 2,500,000,000 and no
    // longer does.
    constexpr double EXPECTED = 10 * 1.25 * GOLD_PER_KILL * 2;
    records.userStatInfo.Level = 1000;
    MakeStage(GOLD_DUNGEON, GOLD_PER_KILL);
    Sweep();

    EXPECT_THAT(CountOf(GOLD).ToDouble(), AllOf(Ge(0.95 * EXPECTED), Le(1.05 * EXPECTED)));
}

TEST_F(StageClearRulesTest, AnAdventureBossAlsoClearsTheStageBeforeIt) {
    MakeStage(ADVENTURE);
    ExpectChangesMarked([&] { EXPECT_TRUE(clears.ClearStage(STAGE)); });
    // Nothing but the boss stage was cleared by hand, so the id just below it can only come from
    // the same call.
    EXPECT_THAT(records.userStageInfo.ClearStageSet, testing::IsSupersetOf({STAGE - 1, STAGE}));
}

TEST_F(StageClearRulesTest, APromotionStagePromotes) {
    MakeStage(PROMOTION);
    ExpectChangesMarked([&] { clears.ClearStage(STAGE); });

    // The record holds the id of a promotion row, not its number, so the row is looked up first.
    // The number 2 matches the StageNo of the cleared stage.
    const PromotionInfoData& promotion = TableManager::PromotionInfoTable()[records.userStatInfo.Promotion];
    EXPECT_EQ(promotion.PromotionNo, 2);
    EXPECT_EQ(state.Character().GetAppearanceType(), promotion.PromotionType);
}

TEST_F(StageClearRulesTest, EveryKindOfShippedStageCanBeClearedAndSwept) {
    for (const auto& [themeId, stages] : TableManager::CachedStageInfoTable()) {
        ExpectChangesMarked([&] {
            // The clear has to come first, since a sweep refuses a stage that was never cleared.
            EXPECT_TRUE(clears.ClearStage(stages.front()->Id));
            EXPECT_TRUE(clears.AutoPlayStage(stages.front()->Id));
        });
    }
}

TEST_F(StageClearRulesTest, TimeAwayEarnsThePassesButNotThePotions) {
    EXPECT_EQ(rewards.GetTotalDropGoldAmount(100, false), 125);

    // A purchase at the current server time makes the monthly pass active for all the checks
    // below.
    records.userSubDataInfo.MonthlyPassBoughtTimeTick = services.ServerTimeTick();
    services.Install<PassBuffServices, Passes>();
    using enum BuffEffectType;
    for (const BuffEffectType buff :
         {POTION_GOLD_AMOUNT_UP, AD_GOLD_AMOUNT_UP, POTION_EXP_UP, POTION_ITEM_CHANCE_UP}) {
        state.Buffs().AddBuffEffect(buff);
    }

    // The pass adds 50 percent to each figure. Gold is 800 × 1.25 × 1.5 = 1500, experience is 100
    // plus 50 for the pass and 25 for the VIP buff, and the drop chance is 10 × 1.5 = 15. The
    // potion and ad buffs are active but must not show.
    EXPECT_EQ(rewards.GetTotalDropGoldAmount(800, true), 1500);
    EXPECT_EQ(rewards.GetTotalMonsterExp(100, 100, true), 175);
    EXPECT_FLOAT_EQ(rewards.GetTotalDropItemChance(10, true), 15);

    // With the flag off, the same inputs must yield more, which proves that the buffs added above
    // really were running and were left out for time away.
    EXPECT_GT(rewards.GetTotalDropGoldAmount(800, false), 1500);
    EXPECT_GT(rewards.GetTotalMonsterExp(100, 100, false), 175);
    EXPECT_GT(rewards.GetTotalDropItemChance(10, false), 15);
}

}  // namespace
}  // namespace ember
