/*
 * Exercises the potion upgrade rules on a small table built by the fixture, so that expected
 * counts and prices can be worked out by hand. A group's record holds a run of gains fixed in
 * advance: a try reads the gain at the current try count, adds it to the level and takes the
 * price. The tests therefore steer an upgrade by writing the run, the count or the level straight
 * into the record before calling the rules. Checks and upgrades report a refusal through an error
 * argument, and a refused call must leave the records unchanged.
 */
#include <numeric>

#include "player/records/PlayerRecords.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/rows/AideRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum StatType;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int64_t RED_POTION = GameVariables::UpgradePotionCostId;
constexpr int64_t BLUE_GEM = GameVariables::ResetPotionCostId;
constexpr int MAX_LEVEL = GameVariables::MaxPotionUpgradeLevel;

// Groups 1 and 2 belong to aide 1, group 3 to the closed aide 2. Each level of each order is a row, worth
// its level in the order's stat; the bonus order 7 gives ADD_HP.
class PotionRulesTest : public PlayerTest {
protected:
    PotionRulesTest() {
        // Both tables are emptied before rows are put in, so the counts below, such as 70 rows for
        // a full group, come from these rows alone.
        ReplaceRows(TableManager::AideInfoTable(), {});
        PutRows(TableManager::AideInfoTable(), {{.Id = 1}, {.Id = 2}});
        state.Aides().InitAideData();

        ReplaceRows(TableManager::PotionInfoTable(), {});
        for (const int group : {1, 2, 3}) {
            for (int level = 1; level <= 10; ++level) {
                for (int order = 1; order <= 7; ++order) {
                    PutRows(TableManager::PotionInfoTable(),
                            {{.Id = PotionRules::GetPotionDataId(group, order, level),
                              .AideId = group == 3 ? 2 : 1,
                              .GroupNo = group,
                              .Order = order,
                              .Level = level,
                              .StatType = order == 7 ? ADD_HP : ADD_STR,
                              .StatValue = 1}});
                }
            }
        }
        // Group 1 needs its record from the start, because the tests edit it in place through
        // Group.
        potions.AddPotionData(1);
    }

    UserPotionGroupInfoData& Group(int groupNo) { return records.potionGroupInfoMap.At(groupNo); }

    PotionRules& potions = state.Potions();
    CanUpgradePotionErrorType upgradeError{};
    CanResetPotionErrorType resetError{};
};

TEST_F(PotionRulesTest, ARunFallsShortUnlessItIsLucky) {
    // Each total is tried thirty times because the gains may differ from run to run, so only
    // bounds that hold for each run are checked.
    for (const int totalTries : {0, 300}) {
        for (int run = 0; run < 30; ++run) {
            const std::vector<int> gains = PotionRules::GetPotionUpgradeResult(totalTries);
            ASSERT_EQ(gains.size(), GameVariables::MaxUpgradePotionTryCount);
            // A full group needs 60 levels, so a run that adds up to the lower bound of 50 ends 10
            // short.
            EXPECT_GE(std::accumulate(gains.begin(), gains.end(), 0), 50);
            EXPECT_THAT(gains,
                        testing::Each(testing::AllOf(testing::Ge(-1), testing::Le(10), testing::Ne(0))));
        }
    }
}

TEST_F(PotionRulesTest, ATryMovesTheLevelWithinItsBounds) {
    Give(RED_POTION, 10'000);
    // A run of losses on a group at level 0 shows the lower bound: the level cannot fall, so the
    // reported result is 0 and not -1, yet the try is counted and paid.
    Group(1).ResultList = std::vector<int>(15, -1);
    int result = 7;
    ExpectChangesMarked([&] { EXPECT_TRUE(potions.UpgradePotion(1, result, upgradeError)); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Group(1).TryCount, 1);
    EXPECT_EQ(Group(1).TotalTryCount, 1);
    EXPECT_EQ(CountOf(RED_POTION), 10'000 - 100);

    Group(1).Upgrade = 55;
    // One try has been used, so the next one reads index 1. From level 55 a gain of 10 is cut at
    // 60, and the result is the 5 levels really gained.
    Group(1).ResultList[1] = 10;
    EXPECT_TRUE(potions.UpgradePotion(1, result, upgradeError));
    EXPECT_EQ(result, 5);
    EXPECT_TRUE(potions.IsMaxPotionUpgradeLevel(1));
    // Reaching the last level of group 1 is what opens group 2, and the new group comes with its
    // run of 15 gains already drawn.
    EXPECT_TRUE(potions.HasPotionGroup(2));
    EXPECT_EQ(Group(2).ResultList.size(), 15);

    // Thirteen tries and enough potions are left, so only the full level can be the reason for
    // this refusal.
    ExpectNoChange([&] { EXPECT_FALSE(potions.UpgradePotion(1, result, upgradeError)); });
    EXPECT_EQ(upgradeError, CanUpgradePotionErrorType::IS_UPGRADE_ALL);
}

TEST_F(PotionRulesTest, TriesAreRefusedInOrder) {
    int result = 0;
    ExpectNoChange([&] { EXPECT_FALSE(potions.UpgradePotion(1, result, upgradeError)); });
    EXPECT_EQ(upgradeError, CanUpgradePotionErrorType::NOT_ENOUGH_COST);

    Give(RED_POTION, 10'000);
    // All 15 tries are used while the price is held, which leaves the count as the reason.
    Group(1).TryCount = 15;
    EXPECT_FALSE(potions.CanUpgradePotion(1, upgradeError));
    EXPECT_EQ(upgradeError, CanUpgradePotionErrorType::NO_COUNT_LEFT);
    EXPECT_FALSE(potions.CanUpgradePotion(3, upgradeError));
    EXPECT_EQ(upgradeError, CanUpgradePotionErrorType::DONT_HAVE_AIDE);
    // Group 9 has no rows in the table and no open aide either; the table error is the one
    // reported, so the table is looked at before the aide.
    EXPECT_FALSE(potions.CanUpgradePotion(9, upgradeError));
    EXPECT_EQ(upgradeError, CanUpgradePotionErrorType::TABLE_ERROR);
}

TEST_F(PotionRulesTest, AGroupSavedWithoutItsRunGetsOneAtItsFirstTry) {
    Give(RED_POTION, 10'000);
    // An empty run has no gain at index 0, so the upgrade has to draw one before it reads.
    Group(1).ResultList.clear();

    int result = 0;
    EXPECT_TRUE(potions.UpgradePotion(1, result, upgradeError)) << EnumName(upgradeError);
    EXPECT_EQ(Group(1).ResultList.size(), 15);
    EXPECT_EQ(Group(1).TryCount, 1);
}

TEST_F(PotionRulesTest, ThePricesGrowWithTheGroupAndTheTries) {
    // Seven tries already used raise the price of group 5. Group 12 below has no record, and its
    // price must still come out.
    records.potionGroupInfoMap.Add(5, {.GroupNo = 5, .TryCount = 7});
    EXPECT_EQ(potions.GetUpgradePotionCost(5), 190);
    EXPECT_EQ(potions.GetUpgradePotionCost(12), 354);
    // A reset grows with the group too: 3500 here against the 2500 that group 1 pays in the next
    // test.
    EXPECT_EQ(PotionRules::GetResetPotionCost(3), 3500);
}

TEST_F(PotionRulesTest, AResetStartsANewRunAndKeepsTheTriesCounted) {
    Give(BLUE_GEM, 100'000);
    // A fresh group has no level and no used try, so a reset would change nothing and is refused
    // before anything is paid.
    ExpectNoChange([&] { EXPECT_FALSE(potions.ResetPotionUpgrade(1, resetError)); });
    EXPECT_EQ(resetError, CanResetPotionErrorType::DONT_NEED_TO_RESET);

    Group(1).Upgrade = 54;
    Group(1).TryCount = 15;
    Group(1).TotalTryCount = 40;
    ExpectChangesMarked([&] { EXPECT_TRUE(potions.ResetPotionUpgrade(1, resetError)); });
    EXPECT_EQ(Group(1).Upgrade, 0);
    EXPECT_EQ(Group(1).TryCount, 0);
    EXPECT_EQ(Group(1).TotalTryCount, 40);
    EXPECT_EQ(CountOf(BLUE_GEM), 100'000 - 2500);

    // With tries used the group no longer counts as untouched, so the refusal below comes from the
    // full level.
    Group(1).TryCount = 3;
    Group(1).Upgrade = MAX_LEVEL;
    EXPECT_FALSE(potions.CanResetPotionUpgrade(1, resetError));
    EXPECT_EQ(resetError, CanResetPotionErrorType::IS_UPGRADE_ALL);
}

TEST_F(PotionRulesTest, EverySixthLevelAlsoOpensTheBonus) {
    // Levels go round the six ordinary orders, and each full round adds one bonus row: level 6
    // opens 6 + 1 rows, level 7 opens 7 + 1, and the whole group 60 + 10.
    EXPECT_EQ(potions.GetPotionStatDataList(1, 6, false).size(), 7);
    EXPECT_EQ(potions.GetPotionStatDataList(1, 7, false).size(), 8);
    EXPECT_EQ(potions.GetPotionStatDataList(1, 0, true).size(), 70);
    // Thirteen levels are two full rounds and one more: order 1 stands at 3, order 2 at 2, and the
    // bonus order 7 at the 2 rounds completed.
    EXPECT_EQ(PotionRules::GetPotionUpgradeLevel(13, 1), 3);
    EXPECT_EQ(PotionRules::GetPotionUpgradeLevel(13, 2), 2);
    EXPECT_EQ(PotionRules::GetPotionUpgradeLevel(13, 7), 2);
    EXPECT_EQ(PotionRules::GetPotionDataId(2, 3, 0), 2061);

    Group(1).Upgrade = 7;
    potions.UpdatePotionStat();
    EXPECT_EQ(potions.GetPotionStatValue(ADD_STR), 7);
    EXPECT_EQ(potions.GetPotionStatValue(ADD_HP), 1);
}

TEST_F(PotionRulesTest, ASnapshotAndAReloadCountTheSameStats) {
    Give(RED_POTION, 10'000);
    Group(1).ResultList = std::vector<int>(15, 4);
    int result = 0;
    ASSERT_TRUE(potions.UpgradePotion(1, result, upgradeError));

    // The stats are rebuilt from the copied records alone, so a value kept only in the live state
    // would show up as a difference.
    for (const auto& copy : {Snapshot(), Reloaded()}) {
        RebuildStatSources(*copy);
        EXPECT_EQ(copy->StatsOf(StatSource::POTION), state.StatsOf(StatSource::POTION));
    }
    // Two empty stat lists would also compare equal; this makes sure that there was something to
    // compare.
    EXPECT_EQ(potions.GetPotionStatValue(ADD_STR), 4);
}

TEST_F(PotionRulesTest, ASavedTryCountIsReadWithinTheRun) {
    Give(RED_POTION, 10'000);
    Group(1).ResultList = std::vector<int>(15, 2);
    // The first gain differs from the rest, so a result of 4 proves that a negative count was read
    // as index 0.
    Group(1).ResultList[0] = 4;
    int result = 0;
    for (const int saved : {-1, -1'000'000'000, INT_MIN}) {
        Group(1).TryCount = saved;
        Group(1).Upgrade = 0;
        EXPECT_EQ(potions.GetRemainPotionUpgradeTryCount(1), 15) << saved;
        EXPECT_EQ(potions.GetUpgradePotionCost(1), 100) << saved;

        EXPECT_TRUE(potions.UpgradePotion(1, result, upgradeError)) << saved;
        EXPECT_EQ(result, 4) << saved;
        // The count restarts from 0 before it is raised, so even INT_MIN is stored as 1.
        EXPECT_EQ(Group(1).TryCount, 1) << saved;
    }
    EXPECT_EQ(CountOf(RED_POTION), 10'000 - 3 * 100);

    for (const int saved : {15, INT_MAX}) {
        Group(1).TryCount = saved;
        EXPECT_EQ(potions.GetRemainPotionUpgradeTryCount(1), 0) << saved;
        // The price stops at the one for 15 tries, so INT_MAX cannot push it higher or overflow
        // it.
        EXPECT_EQ(potions.GetUpgradePotionCost(1), 130) << saved;
        ExpectNoChange([&] { EXPECT_FALSE(potions.UpgradePotion(1, result, upgradeError)); });
        EXPECT_EQ(upgradeError, CanUpgradePotionErrorType::NO_COUNT_LEFT) << saved;
    }
}

TEST_F(PotionRulesTest, ASavedLevelOutsideTheLevelsOpensWhatTheirEndsOpen) {
    // A level below 0 opens nothing, and a level past the last opens the 70 rows of the full
    // group.
    const std::pair<int, size_t> cases[] = {{-1, 0}, {INT_MIN, 0}, {MAX_LEVEL + 1, 70}, {INT_MAX, 70}};
    for (const auto& [saved, opened] : cases) {
        EXPECT_EQ(potions.GetPotionStatDataList(1, saved, false).size(), opened) << saved;
        Group(1).Upgrade = saved;
        potions.UpdatePotionStat();
        // The bonus order gives 1 for each of the ten full rounds, hence 10 at the upper end.
        EXPECT_EQ(potions.GetPotionStatValue(ADD_HP), opened == 0 ? 0 : 10) << saved;
    }

    Give(RED_POTION, 10'000);
    Group(1).Upgrade = 55;
    // Adding INT_MAX to 55 would overflow an int, so the gain has to be limited to the 5 levels
    // left before it is added.
    Group(1).ResultList = std::vector<int>(15, INT_MAX);
    int result = 0;
    EXPECT_TRUE(potions.UpgradePotion(1, result, upgradeError));
    EXPECT_EQ(result, 5);
    EXPECT_EQ(Group(1).Upgrade, MAX_LEVEL);
}

}  // namespace
}  // namespace ember
