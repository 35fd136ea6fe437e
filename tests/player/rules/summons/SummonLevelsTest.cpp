/*
 * Checks how summon experience turns into levels and how levels read from a save are kept within
 * the range of the tables. Some tests go through AddGachaExp and SetGachaLevel, others write
 * straight into the player's records, as a loaded save would, and then read through the rules.
 * Each summon type has its own level and experience.
 */
#include <limits>

#include "player/records/PlayerRecords.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/GameVariables.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using SummonLevelsTest = PlayerTest;

TEST_F(SummonLevelsTest, ExperienceRaisesOneLevelAtATimeAndEndsAtTheTop) {
    SummonRules& summons = state.Summons();

    // The first level costs 400, so 1300 leaves 900 at level 1.
    ExpectChangesMarked([&] { summons.AddGachaExp(GachaType::DOLL, 1300); });
    EXPECT_EQ(summons.GetGachaLevel(GachaType::DOLL), 1);
    EXPECT_EQ(summons.GetGachaExp(GachaType::DOLL), 900);
    EXPECT_EQ(summons.GetGachaLevel(GachaType::RUNE), 0);

    summons.SetGachaLevel(GachaType::DOLL, 9);
    summons.AddGachaExp(GachaType::DOLL, 204'800);
    EXPECT_EQ(summons.GetGachaLevel(GachaType::DOLL), 10);
    // At the top level no experience is kept. From there neither more experience nor setting a
    // lower level changes anything.
    EXPECT_EQ(summons.GetGachaExp(GachaType::DOLL), 0);

    ExpectNoChange([&] {
        summons.AddGachaExp(GachaType::DOLL, 1);
        summons.SetGachaLevel(GachaType::DOLL, 3);
    });
}

TEST_F(SummonLevelsTest, TheExperienceOfASaveAtItsTopStillRaisesTheLevel) {
    SummonRules& summons = state.Summons();
    records.userSubDataInfo.DollGachaExp = std::numeric_limits<int>::max();
    // Stored and added experience together are one more than an int can hold. The call must still
    // raise the level, and by one only, however much is left over.
    summons.AddGachaExp(GachaType::DOLL, 1);
    EXPECT_EQ(summons.GetGachaLevel(GachaType::DOLL), 1);
    // Subtracting before adding keeps this expected value itself within int.
    EXPECT_EQ(summons.GetGachaExp(GachaType::DOLL), std::numeric_limits<int>::max() - 400 + 1);
}

// A save is outside input: a level or a taken reward that the tables lack reads as the nearest that they
// give.
TEST_F(SummonLevelsTest, SavedLevelsAreHeldToTheLevelsThatTheTablesGive) {
    SummonRules& summons = state.Summons();
    constexpr int TOP = GameVariables::MaxGachaLevel;
    summons.SetGachaLevel(GachaType::DOLL, TOP);
    // The stat of a valid top level is the yardstick for the levels beyond it below.
    const double topStat = summons.GetGachaLevelStat(GachaType::DOLL);

    UserSubInfo& saved = records.userSubDataInfo;
    for (const int level : {TOP + 1, std::numeric_limits<int>::max()}) {
        // Written past SetGachaLevel, since only the records can hold such a level.
        saved.DollGachaLevel = level;
        saved.RewardDollGachaLevel = level;
        EXPECT_EQ(summons.GetGachaLevel(GachaType::DOLL), TOP) << level;
        EXPECT_EQ(summons.GetGachaRewardLevel(GachaType::DOLL), TOP) << level;
        EXPECT_EQ(summons.GetGachaLevelStat(GachaType::DOLL), topStat) << level;
    }
    for (const int level : {-1, std::numeric_limits<int>::min()}) {
        saved.DollGachaLevel = level;
        saved.RewardDollGachaLevel = level;
        EXPECT_EQ(summons.GetGachaLevel(GachaType::DOLL), 0) << level;
        EXPECT_EQ(summons.GetGachaRewardLevel(GachaType::DOLL), 0) << level;
        EXPECT_EQ(summons.GetGachaLevelStat(GachaType::DOLL), 0) << level;
    }
}

}  // namespace
}  // namespace ember
