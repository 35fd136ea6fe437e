/*
 * Checks the rune collection, where owning runes earns points, points buy levels, and each level
 * pays gold and raises a stat. In these rows leaving level n costs 5 + n points and each level
 * gained pays 100 gold. Most tests save an entry through Hold and then ask for the affordable
 * levels, the reward or the level-up itself. The rest save extreme numbers, or an entry whose rune
 * has no collection row, and expect neither overflow nor pay.
 */
#include "player/records/PlayerRecords.h"
#include "tests/player/rules/runes/RuneTest.h"

namespace ember {
namespace {

class RuneCollectionRulesTest : public RuneTest {
protected:
    // Writes the entry directly and doesn't rebuild the collection stat, which
    // LevelUpRuneCollectionLevel brings up to date.
    void Hold(int64_t runeId, int level, int points) {
        records.runeCollectionMap.Set(runeId, {.RuneId = runeId, .CurLevel = level, .CurExp = points});
    }
};

TEST_F(RuneCollectionRulesTest, TheFirstRuneOpensAnEntryWithOneLevelsPoints) {
    ExpectChangesMarked([&] { collection.AddRuneCollection(COPPER_EARRING); });
    EXPECT_TRUE(collection.HasRuneCollection(COPPER_EARRING));
    EXPECT_EQ(collection.GetUserRuneCollectionLevel(COPPER_EARRING), 0);
    EXPECT_EQ(collection.GetUserRuneCollectionExp(COPPER_EARRING), 5);
    EXPECT_TRUE(collection.CanLevelUpRuneCollectionLevel(COPPER_EARRING));

    // A first rune gives 5 points, the price of leaving level 0; a further one gives a single
    // point.
    collection.AddRuneCollection(COPPER_EARRING);
    EXPECT_EQ(collection.GetUserRuneCollectionExp(COPPER_EARRING), 6);
    EXPECT_EQ(collection.GetUserRuneCollectionExp(JADE_RING), 0);
    EXPECT_FALSE(collection.CanLevelUpRuneCollectionLevel(JADE_RING));
}

TEST_F(RuneCollectionRulesTest, PointsPayForAsManyLevelsAsTheyCover) {
    int remain = -1;
    // Levels 3 and 4 cost 8 + 9 = 17 of the 20 points, so two levels are covered and 3 points
    // remain.
    Hold(COPPER_EARRING, 3, 20);
    EXPECT_EQ(collection.GetRuneCollectionLevelUpCount(COPPER_EARRING, remain), 2);
    EXPECT_EQ(remain, 3);
    EXPECT_EQ(collection.GetTotalRuneCollectionRewardValue(COPPER_EARRING), 200);

    // Without an entry the out value is still written, so the 3 from the call above doesn't
    // linger.
    EXPECT_EQ(collection.GetRuneCollectionLevelUpCount(JADE_RING, remain), 0);
    EXPECT_EQ(remain, 0);
    Hold(JADE_RING, 0, 5);  // Without a row.
    EXPECT_EQ(collection.GetTotalRuneCollectionRewardValue(JADE_RING), 0);
    EXPECT_EQ(collection.TotalRuneCollectionRewardValue(), 200);
}

TEST_F(RuneCollectionRulesTest, ALevelUpPaysTheRewardAndTheStat) {
    // Pays for levels 0, 1 and 2 and leaves one point over.
    Hold(COPPER_EARRING, 0, 5 + 6 + 7 + 1);
    int64_t rewardId = 0;
    Decimal reward;
    ExpectChangesMarked(
        [&] { EXPECT_TRUE(collection.LevelUpRuneCollectionLevel(COPPER_EARRING, rewardId, reward)); });

    EXPECT_EQ(rewardId, GOLD);
    EXPECT_EQ(reward, 300);
    EXPECT_EQ(CountOf(GOLD), 300);
    EXPECT_EQ(collection.GetUserRuneCollectionLevel(COPPER_EARRING), 3);
    EXPECT_EQ(collection.GetUserRuneCollectionExp(COPPER_EARRING), 1);
    // The first level gives 1 and each further one 0.5, so level 3 gives 2.
    EXPECT_EQ(collection.GetRuneCollectionTotalStat(StatType::FINAL_DMG), 1 + 0.5 * 2);

    ExpectNoChange(
        [&] { EXPECT_FALSE(collection.LevelUpRuneCollectionLevel(COPPER_EARRING, rewardId, reward)); });
    // A refused level-up clears the reward, so the earlier 300 can't be paid out again.
    EXPECT_EQ(reward, 0);

    auto reloaded = Reloaded();
    reloaded->RuneCollection().UpdateRuneCollectionStat();
    EXPECT_EQ(reloaded->StatsOf(StatSource::RUNE_COLLECTION), state.StatsOf(StatSource::RUNE_COLLECTION));
}

TEST_F(RuneCollectionRulesTest, SavedLevelsAndPointsBelowNothingPayForNothing) {
    int remain = -1;
    // Taken as saved, a level this far below zero would make the price negative and let zero
    // points pay for it. Reading it as level 0 keeps the price at 5.
    for (const auto& [level, points] : std::vector<std::pair<int, int>>{{-1'000'000'000, 0}, {0, INT_MIN}}) {
        Hold(COPPER_EARRING, level, points);
        EXPECT_FALSE(collection.CanLevelUpRuneCollectionLevel(COPPER_EARRING)) << level;
        EXPECT_EQ(collection.GetRuneCollectionLevelUpCount(COPPER_EARRING, remain), 0) << level;
        EXPECT_EQ(collection.GetTotalRuneCollectionRewardValue(COPPER_EARRING), 0) << level;
    }

    // The level counts as 0, so 11 points buy exactly two levels and the entry ends at 2.
    Hold(COPPER_EARRING, INT_MIN, 5 + 6);
    int64_t rewardId = 0;
    Decimal reward;
    EXPECT_TRUE(collection.LevelUpRuneCollectionLevel(COPPER_EARRING, rewardId, reward));
    EXPECT_EQ(reward, 200);
    EXPECT_EQ(collection.GetUserRuneCollectionLevel(COPPER_EARRING), 2);

    Hold(COPPER_EARRING, INT_MAX, INT_MAX);
    // The price stops at INT_MAX instead of overflowing. The saved points would cover it, but the
    // level has no room to rise.
    EXPECT_EQ(RuneCollectionRules::GetUserRuneCollectionMaxExp(INT_MAX), INT_MAX);
    EXPECT_EQ(collection.GetRuneCollectionLevelUpCount(COPPER_EARRING, remain), 0);
}

TEST_F(RuneCollectionRulesTest, SavedPointsAtTheTopStayThere) {
    Hold(COPPER_EARRING, 0, std::numeric_limits<int>::max());
    // The added point must not wrap the total round to a negative number.
    collection.AddRuneCollection(COPPER_EARRING);
    EXPECT_EQ(collection.GetUserRuneCollectionExp(COPPER_EARRING), std::numeric_limits<int>::max());
}

TEST_F(RuneCollectionRulesTest, AllEntriesLevelUpTogether) {
    int64_t rewardId = 0;
    Decimal reward;
    ExpectNoChange([&] { EXPECT_FALSE(collection.LevelUpRuneCollectionLevelAll(rewardId, reward)); });
    EXPECT_EQ(rewardId, 0);
    EXPECT_EQ(reward, 0);

    // The jade ring has points enough but no row, so the reward of 100 comes from the earring
    // alone.
    Hold(JADE_RING, 0, 5);
    Hold(COPPER_EARRING, 0, 5);
    EXPECT_TRUE(collection.LevelUpRuneCollectionLevelAll(rewardId, reward));
    EXPECT_EQ(rewardId, GOLD);
    EXPECT_EQ(reward, 100);
}

TEST_F(RuneCollectionRulesTest, AnEntryAtLevelZeroGivesNoStat) {
    EXPECT_EQ(RuneCollectionRules::GetRuneCollectionStatData(COPPER_EARRING, 0),
              (StatData{StatType::FINAL_DMG, 1}));
    EXPECT_EQ(RuneCollectionRules::GetRuneCollectionStatData(JADE_RING, 4), StatData());

    collection.AddRuneCollection(COPPER_EARRING);
    // The row function gives 1 for level 0, yet an entry that has not gained a level is left out
    // of the total.
    EXPECT_EQ(collection.GetRuneCollectionTotalStatMap(), StatMap());
}

}  // namespace
}  // namespace ember
