/*
 * Checks SpecialRelicRules on two pages of six relics: rolling a page's gains, spending tries,
 * resetting a page and pricing both. Each page keeps a list of twenty rolled gains, and a try
 * takes the next one, deals its levels to the page's relics and counts itself as used. A relic
 * stops at level 15, so a page is complete at 90, which also opens the following page. Tests
 * overwrite the first gain or the saved levels through Page to make the random part predictable,
 * and some save values out of range to see that they are clamped.
 */
#include <numeric>

#include "player/records/PlayerRecords.h"
#include "player/rules/relics/SpecialRelicRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/RelicRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr int64_t TRY_ITEM = GameVariables::UpgradeSpecialRelicCostId;
constexpr int64_t RESET_ITEM = GameVariables::ResetSpecialRelicCostId;

/// Two pages of six relics; relic n of page p has the id 10p + n.
class SpecialRelicRulesTest : public PlayerTest {
protected:
    SpecialRelicRulesTest() {
        Table<SpecialRelicInfoData> rows;
        for (const int page : {1, 2}) {
            for (int order = 1; order <= 6; ++order) {
                const int64_t id = 10 * page + order;
                rows.Add(id, {.Id = id,
                              .PageNo = page,
                              .Order = order,
                              .StatType = StatType::ADD_POWER,
                              .StatValue = 3,
                              .AddStatValue = 2});
            }
        }
        // The rows have to be in place before the rolls below are made, because a page that the
        // table doesn't know gets an empty roll.
        ReplaceRows(TableManager::SpecialRelicInfoTable(), rows);
        Edit(shared.specialRelicCostData,
             [](auto& prices) { prices = {{.id = 1, .costValue = 300}, {.id = 2, .costValue = 500}}; });
        for (const int page : {1, 2}) {
            records.specialRelicDatabase.dataMap.Set(
                page, {.CachedResultList = relics.MakeSpecialRelicResultList(page)});
        }
    }

    // Gives the saved page itself, so tests can edit it in place. The result is dereferenced
    // without a check, so pageNo must be a page that the fixture saved, 1 or 2.
    UserSpecialRelicData& Page(int pageNo) { return *relics.GetSpecialRelicData(pageNo); }

    SpecialRelicRules& relics = state.SpecialRelics();
};

TEST_F(SpecialRelicRulesTest, ARollGivesTwentyGainsThatFallShortOrComplete) {
    // Rolls are random, so the bounds are checked over many of them. The sum is at least 81 of the
    // 90 levels a page can hold, so a full run of tries may still leave the page incomplete.
    for (int roll = 0; roll < 50; ++roll) {
        const std::vector<int> gains = relics.MakeSpecialRelicResultList(1);
        ASSERT_EQ(gains.size(), 20);
        EXPECT_THAT(gains, Each(AllOf(Ge(1), Le(6))));
        EXPECT_GE(std::accumulate(gains.begin(), gains.end(), 0), 81);
    }
    EXPECT_TRUE(relics.MakeSpecialRelicResultList(9).empty());
}

TEST_F(SpecialRelicRulesTest, ATryDealsItsLevelsFromTheFirstRelic) {
    // Slot 0 belongs to no relic; slots 1 to 6 are the relics by their order on the page. The
    // first two are full, so the seven levels go to the other four as 2, 2, 2 and 1.
    Page(1).RelicLevels = {0, 15, 15, 3, 3, 3, 3};
    // A roll gives 1 to 6, so 7 is set by hand.
    Page(1).CachedResultList[0] = 7;
    Give(TRY_ITEM, 300);

    CanUpgradeSpecialRelicErrorType error{};
    ExpectChangesMarked([&] { EXPECT_TRUE(relics.UpgradeSpecialRelic(1, error)); });
    EXPECT_THAT(Page(1).RelicLevels, ElementsAre(0, 15, 15, 5, 5, 5, 4));
    EXPECT_EQ(CountOf(TRY_ITEM), 0);
    EXPECT_EQ(relics.GetRemainSpecialRelicUpgradeCount(1), 19);
    EXPECT_EQ(relics.GetSpecialRelicLevel(13), 5);
    // The first level gives 3 and each further one 2: level 15 gives 3 + 14 * 2 = 31, level 5
    // gives 11 and level 4 gives 9.
    EXPECT_EQ(relics.GetSpecialRelicStatValue(StatType::ADD_POWER), 2 * 31 + 3 * 11 + 9);

    auto reloaded = Reloaded();
    reloaded->SpecialRelics().UpdateSpecialRelicStat();
    EXPECT_EQ(reloaded->StatsOf(StatSource::SPECIAL_RELIC), state.StatsOf(StatSource::SPECIAL_RELIC));
}

TEST_F(SpecialRelicRulesTest, APageSavedWithoutItsRollGetsOneAtItsFirstTry) {
    // A page without a roll must not be refused or read past its end. The try makes the twenty
    // gains first and then uses one, which leaves 19.
    Page(1).CachedResultList.clear();
    Give(TRY_ITEM, 300);

    CanUpgradeSpecialRelicErrorType error{};
    EXPECT_TRUE(relics.UpgradeSpecialRelic(1, error)) << EnumName(error);
    EXPECT_EQ(Page(1).CachedResultList.size(), 20);
    EXPECT_EQ(relics.GetRemainSpecialRelicUpgradeCount(1), 19);
}

TEST_F(SpecialRelicRulesTest, LevelsPastTheTopAreLost) {
    // The page stands at 88, so two of the six gained levels fit and four are dropped.
    Page(1).RelicLevels = {0, 15, 15, 15, 15, 15, 13};
    Page(1).CachedResultList[0] = 6;
    Give(TRY_ITEM, 300);

    CanUpgradeSpecialRelicErrorType error{};
    ASSERT_TRUE(relics.UpgradeSpecialRelic(1, error));
    EXPECT_EQ(relics.GetSpecialRelicTotalLevel(1), 90);
    EXPECT_TRUE(relics.IsOpenedSpecialRelic(2));

    // The first try spent all 300, yet the error is IS_MAX_LEVEL: a complete page is recognised
    // before the price is checked.
    ExpectNoChange([&] { EXPECT_FALSE(relics.UpgradeSpecialRelic(1, error)); });
    EXPECT_EQ(error, CanUpgradeSpecialRelicErrorType::IS_MAX_LEVEL);
}

TEST_F(SpecialRelicRulesTest, ATryIsCheckedInOrder) {
    using enum CanUpgradeSpecialRelicErrorType;

    CanUpgradeSpecialRelicErrorType error{};
    EXPECT_FALSE(relics.CanUpgradeSpecialRelic(7, error));
    EXPECT_EQ(error, UNKOWN_ERROR);
    EXPECT_FALSE(relics.IsOpenedSpecialRelic(2));
    EXPECT_FALSE(relics.CanUpgradeSpecialRelic(2, error));
    EXPECT_EQ(error, IS_NOT_OPEN);

    // One short of the price of 300.
    Give(TRY_ITEM, 299);
    ExpectNoChange([&] { EXPECT_FALSE(relics.UpgradeSpecialRelic(1, error)); });
    EXPECT_EQ(error, NOT_ENOUGH_COST);

    // The 299 are still too few, so this error shows that the remaining tries are checked before
    // the price.
    Page(1).UsedUpgradeCount = 20;
    EXPECT_FALSE(relics.CanUpgradeSpecialRelic(1, error));
    EXPECT_EQ(error, NOT_ENOUGH_REMAIN_COUNT);
}

TEST_F(SpecialRelicRulesTest, SavedTriesAndLevelsAreReadWithinTheRunAndTheLevels) {
    // Pays for two tries, one in each pass of the loop.
    Give(TRY_ITEM, 600);
    CanUpgradeSpecialRelicErrorType error{};
    for (const int saved : {-1, INT_MIN}) {
        Page(1).UsedUpgradeCount = saved;
        Page(1).RelicLevels = {0, -2'000'000'000, INT_MAX, 0, 0, 0, 0};
        Page(1).CachedResultList[0] = 7;
        // A negative count reads as no tries used. Subtracting INT_MIN from 20 unclamped would
        // overflow.
        EXPECT_EQ(relics.GetRemainSpecialRelicUpgradeCount(1), 20) << saved;
        EXPECT_EQ(relics.GetSpecialRelicLevel(11), 0) << saved;
        EXPECT_EQ(relics.GetSpecialRelicLevel(12), 15) << saved;
        EXPECT_EQ(relics.GetSpecialRelicTotalLevel(1), 15) << saved;

        EXPECT_TRUE(relics.UpgradeSpecialRelic(1, error)) << saved;
        // The count restarts from the clamped 0 instead of adding to the saved number.
        EXPECT_EQ(Page(1).UsedUpgradeCount, 1) << saved;
        EXPECT_THAT(Page(1).RelicLevels, ElementsAre(0, 1, 15, 2, 2, 1, 1)) << saved;
    }
}

TEST_F(SpecialRelicRulesTest, OnlyThePagesSixRelicsCountTowardItsTotal) {
    // Slot 0 and the two slots past the sixth relic are filled but must not count, which leaves 5
    // * 15 + 0 = 75. Counting them would reach 90 and open page 2 too early.
    Page(1).RelicLevels = {15, 15, 15, 15, 15, 15, 0, 15, 15};
    EXPECT_EQ(relics.GetSpecialRelicTotalLevel(1), 75);
    EXPECT_FALSE(relics.IsOpenedSpecialRelic(2));

    Give(TRY_ITEM, 300);
    Page(1).CachedResultList[0] = 1;
    CanUpgradeSpecialRelicErrorType error{};
    EXPECT_TRUE(relics.UpgradeSpecialRelic(1, error));
    EXPECT_EQ(relics.GetSpecialRelicTotalLevel(1), 76);
}

TEST_F(SpecialRelicRulesTest, AResetStartsThePageAgainWithANewRoll) {
    using enum CanResetSpecialRelicErrorType;

    CanResetSpecialRelicErrorType error{};
    EXPECT_FALSE(relics.ResetSpecialRelic(1, error));
    EXPECT_EQ(error, DONT_NEED_TO_RESET);

    // All tries are used and the levels add up to 85, so the page is stuck short of 90 and a reset
    // makes sense.
    Page(1).UsedUpgradeCount = 20;
    Page(1).TotalUpgradeCount = 20;
    Page(1).RelicLevels = {0, 15, 15, 15, 15, 15, 10};
    ExpectNoChange([&] { EXPECT_FALSE(relics.ResetSpecialRelic(1, error)); });
    EXPECT_EQ(error, NOT_ENOUGH_COST);
    relics.ShowResetSpecialRelicErrorNotice(error);
    EXPECT_THAT(services.lackingItems, ElementsAre(RESET_ITEM));

    Give(RESET_ITEM, 10'000);
    ExpectChangesMarked([&] { EXPECT_TRUE(relics.ResetSpecialRelic(1, error)); });
    EXPECT_EQ(CountOf(RESET_ITEM), 0);
    EXPECT_EQ(relics.GetSpecialRelicTotalLevel(1), 0);
    EXPECT_EQ(relics.GetRemainSpecialRelicUpgradeCount(1), 20);
    // The reset clears UsedUpgradeCount and the levels, but this count carries on across resets.
    EXPECT_EQ(Page(1).TotalUpgradeCount, 20);
    EXPECT_EQ(Page(1).CachedResultList.size(), 20);

    // A complete page can't be reset, even with tries used. No reset items are left either, so
    // this check comes before the price.
    Page(1).RelicLevels = {0, 15, 15, 15, 15, 15, 15};
    Page(1).UsedUpgradeCount = 3;
    EXPECT_FALSE(relics.CanResetSpecialRelic(1, error));
    EXPECT_EQ(error, IS_MAX_LEVEL);
}

TEST_F(SpecialRelicRulesTest, PricesComeFromTheServerButOnASnapshot) {
    EXPECT_EQ(relics.GetUpgradeSpecialRelicCost(1), 300);
    // The price list has two entries; a page past its end takes the last price.
    EXPECT_EQ(relics.GetUpgradeSpecialRelicCost(5), 500);
    EXPECT_EQ(Snapshot()->SpecialRelics().GetUpgradeSpecialRelicCost(2), 315);
    EXPECT_EQ(SpecialRelicRules::GetResetSpecialRelicCost(3), 11'000);
    // Level 0 still gives the base value of 3. The step of 2 is not taken off below the first
    // level.
    EXPECT_EQ(SpecialRelicRules::GetSpecialRelicStatData(11, 0), (StatData{StatType::ADD_POWER, 3}));
    EXPECT_EQ(SpecialRelicRules::GetSpecialRelicStatData(99, 4), StatData());
}

}  // namespace
}  // namespace ember
