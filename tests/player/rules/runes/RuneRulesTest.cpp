/*
 * Checks how runes are made and upgraded, what stats and power they give, and the tables of
 * chances, prices and shares behind that. CanUpgradeRune weighs lock, price and top level, while
 * UpgradeRune rolls the chance and changes the rune without asking for gold. Each even level adds
 * an option until the rune has five, and after that raises one it has. Upgrades are random past
 * +0, so the cases either start at +0, where the chance is 100, or repeat the call until it
 * succeeds.
 */
#include "player/rules/stats/TotalStatRules.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tests/player/rules/runes/RuneTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RuneRulesTest : public RuneTest {};

TEST_F(RuneRulesTest, ANewRuneStartsWithOneOptionLessThanItsGrade) {
    // The grades give 0, 1, 4 and 5 options. Their kinds and levels are rolled, so only the count
    // and the range of the levels can be checked.
    for (const auto& [runeId, grade] :
         {std::pair{COPPER_EARRING, 1}, {JADE_RING, 2}, {SUNGOLD_RING, 5}, {HEARTFIRE_RING, 6}}) {
        int64_t dbKey = 0;
        ExpectChangesMarked([&] { dbKey = Own(runeId); });

        const UserRuneInfo& rune = RuneOf(dbKey);
        EXPECT_EQ(rune.StatLevelMap.Count(), grade - 1) << runeId;
        EXPECT_TRUE(rune.IsNew);
        EXPECT_EQ(rune.Upgrade, 0);
        for (const auto& [type, level] : rune.StatLevelMap) {
            EXPECT_GE(level, 1);
            EXPECT_LE(level, RuneRules::GetRuneStatInterval(grade));
        }
    }
    EXPECT_EQ(equipment.GetTotalRuneCount(), 4);

    // 999 has no row in the rune table, so nothing is added.
    ExpectNoChange([&] { runes.AddRune(999, 3); });
}

TEST_F(RuneRulesTest, ARuneCanBeMadeUpgraded) {
    const int64_t dbKey = Own(COPPER_EARRING, 10);

    EXPECT_EQ(RuneOf(dbKey).Upgrade, 10);
    EXPECT_EQ(RuneOf(dbKey).StatLevelMap.Count(), 5);  // One new option on each even level.
    // One more than the same rune has at +9, as the tenth level adds a point to the collection.
    EXPECT_EQ(collection.GetUserRuneCollectionExp(COPPER_EARRING), 6);

    // An upgrade past the top is held at the top.
    EXPECT_EQ(RuneOf(Own(COPPER_EARRING, 40)).Upgrade, GameVariables::MaxRuneUpgradeLevel);

    const auto snapshot = Snapshot();
    // A snapshot takes no notice of the wanted upgrade and makes the rune at +0.
    snapshot->Runes().AddRune(COPPER_EARRING, 10);
    EXPECT_EQ(snapshot->Records().runeMap.Values().back().Upgrade, 0);
}

TEST_F(RuneRulesTest, TheTablesOfGradesAndLevels) {
    EXPECT_EQ(RuneRules::GetRuneStatInterval(1), 1);
    EXPECT_EQ(RuneRules::GetRuneStatInterval(3), 2);
    EXPECT_EQ(RuneRules::GetRuneStatInterval(6), 5);
    // Grades go up to 6; one past that has no interval.
    EXPECT_EQ(RuneRules::GetRuneStatInterval(7), 0);

    EXPECT_EQ(RuneRules::GetRuneUpgradeChance(0), 100);
    EXPECT_EQ(RuneRules::GetRuneUpgradeChance(2), 50);
    EXPECT_EQ(RuneRules::GetRuneUpgradeChance(3), 25);
    EXPECT_EQ(RuneRules::GetRuneUpgradeChance(10), 10);
    EXPECT_EQ(RuneRules::GetRuneUpgradeChance(20), 5);
    EXPECT_EQ(RuneRules::GetRuneUpgradeChance(29), 3);
    // There is no step beyond +30 and none below +0, so the chance is 0 at either end.
    EXPECT_EQ(RuneRules::GetRuneUpgradeChance(30), 0);
    EXPECT_EQ(RuneRules::GetRuneUpgradeChance(-1), 0);

    // The price grows by the same amount per level: 8000 x (0 + 1) and 8000 x (29 + 1).
    EXPECT_EQ(RuneRules::GetRuneUpgradeCost(SUNGOLD_RING, 0), 8000);
    EXPECT_EQ(RuneRules::GetRuneUpgradeCost(SUNGOLD_RING, 29), 240000);
    // An unknown rune gets the highest price an int can hold, not a free upgrade.
    EXPECT_EQ(RuneRules::GetRuneUpgradeCost(999, 0), std::numeric_limits<int>::max());
    // The type gives 30000 and the level is added to it.
    EXPECT_EQ(RuneRules::GetRuneStatIdByStatType(StatType::ADD_DEX, 7), 30007);
}

TEST_F(RuneRulesTest, AnUpgradeIsCheckedInOrder) {
    using enum CanUpgradeRuneErrorType;

    CanUpgradeRuneErrorType error{};
    EXPECT_FALSE(runes.CanUpgradeRune(77, error));
    EXPECT_EQ(error, DONT_HAVE_RUNE);

    const int64_t dbKey = Own(SUNGOLD_RING);
    EXPECT_FALSE(runes.CanUpgradeRune(dbKey, error));
    EXPECT_EQ(error, NOT_ENOUGH_COST);

    Give(GOLD, 8000);
    EXPECT_TRUE(runes.CanUpgradeRune(dbKey, error));
    EXPECT_EQ(error, NONE);

    // The gold for the step is still there, since the check spends nothing, so the lock alone is
    // what refuses.
    equipment.LockUserRune(dbKey, true);
    EXPECT_FALSE(runes.CanUpgradeRune(dbKey, error));
    EXPECT_EQ(error, IS_LOCKED);

    // The price comes before the maximum.
    equipment.LockUserRune(dbKey, false);
    RuneOf(dbKey).Upgrade = GameVariables::MaxRuneUpgradeLevel;
    EXPECT_FALSE(runes.CanUpgradeRune(dbKey, error));
    EXPECT_EQ(error, NOT_ENOUGH_COST);
    // At +30 the price is still worked out, as 8000 x 31 = 248,000. It has to be covered before
    // the top level shows up as the reason.
    Give(GOLD, 1'000'000);
    EXPECT_FALSE(runes.CanUpgradeRune(dbKey, error));
    EXPECT_EQ(error, IS_MAX_LEVEL);
    EXPECT_TRUE(runes.IsMaxRuneLevel(dbKey));

    RuneStatChange change;
    ExpectNoChange([&] { EXPECT_FALSE(runes.UpgradeRune(dbKey, change)); });
}

TEST_F(RuneRulesTest, ASavedUpgradeOutsideTheTableReadsAsItsEnds) {
    constexpr int TOP = GameVariables::MaxRuneUpgradeLevel;
    const int64_t dbKey = OwnFull(SUNGOLD_RING, {});
    // Pairs of the saved upgrade and the one it must be read as. The outermost ints are there
    // because adding to them without a limit first would overflow.
    const std::pair<int, int> cases[] = {{-1, 0}, {INT_MIN, 0}, {TOP + 1, TOP}, {INT_MAX, TOP}};
    for (const auto& [saved, held] : cases) {
        RuneOf(dbKey).Upgrade = saved;
        // Main stat alone, as the rune has no options: 50 and 2 for each level, so 50 for a saved
        // -1 and 110 for anything above the top.
        EXPECT_THAT(runes.GetRuneStatDataList(dbKey, true, false),
                    ElementsAre(StatData{MAIN_STAT, 50 + 2.0 * held}))
            << saved;
        EXPECT_EQ(RuneRules::GetRuneUpgradeCost(SUNGOLD_RING, saved), 8000 * (held + 1)) << saved;
    }

    RuneOf(dbKey).Upgrade = INT_MIN;
    RuneStatChange change;
    // Read as +0, where the chance is 100, so this cannot fail by the roll. The result is +1, not
    // one more than the saved value.
    EXPECT_TRUE(runes.UpgradeRune(dbKey, change));
    EXPECT_EQ(RuneOf(dbKey).Upgrade, 1);
}

TEST_F(RuneRulesTest, EvenLevelsAddAnOptionAndThenRaiseOne) {
    const int64_t dbKey = Own(COPPER_EARRING);
    RuneStatChange change;

    ExpectChangesMarked([&] { EXPECT_TRUE(runes.UpgradeRune(dbKey, change)); });
    // Level 1 is odd, so no option changes and the reported change stays empty.
    EXPECT_EQ(change, RuneStatChange());
    EXPECT_EQ(RuneOf(dbKey).Upgrade, 1);

    RuneOf(dbKey).Upgrade = 0;
    runes.UpgradeRune(dbKey, change);
    RuneOf(dbKey).Upgrade = 1;
    // Past +0 the roll may fail; a failure changes nothing.
    while (!runes.UpgradeRune(dbKey, change)) {
        EXPECT_EQ(RuneOf(dbKey).Upgrade, 1);
    }
    EXPECT_EQ(RuneOf(dbKey).Upgrade, 2);
    EXPECT_NE(change.type, StatType::NONE);
    // A level of 0 before the step marks an option that is new. It starts at 1, the whole interval
    // of grade 1.
    EXPECT_EQ(change.curLevel, 0);
    EXPECT_EQ(change.nextLevel, 1);
    EXPECT_EQ(RuneOf(dbKey).StatLevelMap.At(change.type), 1);

    // A rune of grade 6 starts with five options, so its even levels have no room for a new one
    // and raise one instead.
    const int64_t full = Own(HEARTFIRE_RING);
    RuneOf(full).Upgrade = 1;
    while (!runes.UpgradeRune(full, change)) {
    }
    EXPECT_EQ(RuneOf(full).StatLevelMap.Count(), 5);
    EXPECT_EQ(RuneOf(full).StatLevelMap.At(change.type), change.nextLevel);
    EXPECT_GT(change.nextLevel, change.curLevel);
    // Grade 6 rolls raises of at most 5 levels.
    EXPECT_LE(change.nextLevel - change.curLevel, 5);
}

TEST_F(RuneRulesTest, ARaiseStopsAtTheTopLevel) {
    const int64_t dbKey = OwnFull(HEARTFIRE_RING, {{StatType::ADD_STR, 20},
                                                   {StatType::ADD_DEX, 20},
                                                   {StatType::ADD_ACC, 20},
                                                   {StatType::ADD_EVA, 20},
                                                   {StatType::CRI_DMG, 18}});
    // CRI_DMG is the one option below 20, so a raise has to pick it. Each raise adds at least 1,
    // so from 18 two are enough and the third finds the rune full.
    for (int raise = 0; raise < 3; ++raise) {
        runes.UpgradeRuneStat(dbKey);
    }
    EXPECT_EQ(RuneOf(dbKey).StatLevelMap.At(StatType::CRI_DMG), 20);

    ExpectNoChange([&] { EXPECT_EQ(runes.UpgradeRuneStat(dbKey), RuneStatChange()); });

    // With fewer than five options nothing is raised, even though the one it has is below the top.
    const int64_t partial = Own(JADE_RING);
    EXPECT_EQ(runes.UpgradeRuneStat(partial), RuneStatChange());
}

TEST_F(RuneRulesTest, TheTenthLevelAddsACollectionPoint) {
    const int64_t dbKey = Own(COPPER_EARRING, 9);
    ASSERT_EQ(collection.GetUserRuneCollectionExp(COPPER_EARRING), 5);

    RuneStatChange change;
    // The step from +9 can fail, so it is repeated until the rune is +10.
    while (!runes.UpgradeRune(dbKey, change)) {
    }
    EXPECT_EQ(collection.GetUserRuneCollectionExp(COPPER_EARRING), 6);
}

TEST_F(RuneRulesTest, ARunesStatsSumItsMainStatOptionsAndInheritedSets) {
    const int64_t dbKey = OwnFull(SUNGOLD_RING, {{StatType::ADD_STR, 4}, {StatType::ADD_DEX, 6}});
    // One set with two ids: ADD_STR at level 10, and one that no row has, which must be passed
    // over.
    RuneOf(dbKey).InheritStatIdList = {{RuneRules::GetRuneStatIdByStatType(StatType::ADD_STR, 10), 999'999}};

    // The flags ask for the main stat and for the inherited sets. The main stat is 50 + 2 x 30 =
    // 110, and ADD_STR is its own 4 with half of the inherited 10, so 9.
    EXPECT_THAT(runes.GetRuneStatDataList(dbKey, true, true),
                ElementsAre(StatData{MAIN_STAT, 50 + 2 * 30}, StatData{StatType::ADD_STR, 4 + 10 * 0.5},
                            StatData{StatType::ADD_DEX, 6}));
    EXPECT_THAT(runes.GetRuneStatDataList(dbKey, false, false),
                ElementsAre(StatData{StatType::ADD_STR, 4}, StatData{StatType::ADD_DEX, 6}));
    EXPECT_THAT(runes.GetRuneStatDataList(77, true, true), IsEmpty());

    // A level that its row does not match counts as nothing.
    RuneOf(dbKey).StatLevelMap.At(StatType::ADD_DEX) = 25;
    EXPECT_THAT(runes.GetRuneStatDataList(dbKey, false, false),
                ElementsAre(StatData{StatType::ADD_STR, 4}, StatData{StatType::ADD_DEX, 0}));
}

TEST_F(RuneRulesTest, SetsPastTheFifteenthCountAtTheServersShare) {
    // Both shares are exact as float and as double, so they can be compared for equality.
    Edit(shared.accessoryInheritUpgradeData, [](auto& rows) {
        rows = {{.breakLevel = 1, .inheritEfficiency = 0.25f, .inheritLevel = 16},
                {.breakLevel = 1, .inheritEfficiency = 0.125f, .inheritLevel = 17}};
    });

    EXPECT_EQ(RuneRules::GetInheritStatRation(1), 0.5);
    EXPECT_EQ(RuneRules::GetInheritStatRation(15), 0.5);
    EXPECT_EQ(RuneRules::GetInheritStatRation(16), 0.25);
    EXPECT_EQ(RuneRules::GetInheritStatRation(17), 0.125);
    // Past the last row its share goes on.
    EXPECT_EQ(RuneRules::GetInheritStatRation(40), 0.125);
}

TEST_F(RuneRulesTest, OnlyWornRunesAddToTheStats) {
    const int64_t worn = OwnFull(SUNGOLD_RING, {{StatType::ADD_STR, 4}});
    const int64_t spare = OwnFull(HEARTFIRE_RING, {{StatType::ADD_STR, 8}});
    ASSERT_TRUE(equipment.EquipRune(worn));

    // 50 + 2 x 30 of the ring that is worn; the spare one adds nothing yet.
    EXPECT_EQ(runes.GetRuneTotalStat(MAIN_STAT), 110);
    EXPECT_EQ(runes.GetRuneTotalStat(StatType::ADD_STR), 4);

    ASSERT_TRUE(equipment.EquipRune(spare));
    EXPECT_EQ(runes.GetRuneTotalStat(StatType::ADD_STR), 12);

    auto reloaded = Reloaded();
    // The reloaded state works its totals out from the saved slots. They must match those that
    // EquipRune kept up to date here.
    reloaded->Runes().UpdateRuneStat();
    EXPECT_EQ(reloaded->StatsOf(StatSource::RUNE), state.StatsOf(StatSource::RUNE));
}

TEST_F(RuneRulesTest, ThePowerOfARuneIsKeptUntilItIsUpgraded) {
    const int64_t weak = OwnFull(COPPER_RING, {});
    const int64_t strong = OwnFull(HEARTFIRE_RING, {{StatType::ADD_STR, 20}});
    RuneOf(weak).Upgrade = 0;

    const double weakPower = runes.GetRunePower(weak, 0);
    EXPECT_LT(weakPower, runes.GetRunePower(strong, 30));

    // Changes the options behind the rules' back. The power must stay as it was first worked out,
    // which shows that it is kept.
    RuneOf(weak).StatLevelMap.Add(StatType::ADD_STR, 20);
    EXPECT_EQ(runes.GetRunePower(weak, 0), weakPower);

    RuneStatChange change;
    // The rune is at +0, so the step is certain to succeed. It drops the kept power, and the new
    // one includes the option added above.
    ASSERT_TRUE(runes.UpgradeRune(weak, change));
    EXPECT_GT(runes.GetRunePower(weak, 0), weakPower);

    EXPECT_EQ(runes.GetRunePower(77, 0), runes.GetRunePower(78, 0));
}

}  // namespace
}  // namespace ember
