/*
 * Checks how phantoms are drawn, levelled, awakened and turned into stats. The fixture replaces
 * both phantom tables with a few rows of known grade, chance and passives, so the expected stats
 * can be worked out from them. Records hold the saved state, and the stats are a sum worked out
 * from it: a test that edits a record directly calls UpdatePhantomStat before it reads them, just
 * as the list of phantoms open to a draw needs UpdateActivatedPhantomList.
 */
#include <limits>

#include "core/options/OptionType.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/rows/PhantomRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum StatType;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int64_t GOLD = GameVariables::LevelUpPhantomCostId;
constexpr int64_t AWAKE_MATERIAL = GameVariables::AwakePhantomCostId;
constexpr int64_t COMMON = 1;  // Grade 1, drawn from summon level 1.
constexpr int64_t RARE = 2;    // Grade 3, drawn from summon level 2.
constexpr int64_t MYTH = 3;    // Grade 6.
// Has a thousand times COMMON's chance but is not shown, so a draw that let it in would almost
// surely be noticed.
constexpr int64_t HIDDEN = 4;
constexpr int64_t UNKNOWN = 99;
constexpr auto HAMMER = static_cast<StatType>(4400);

class PhantomRulesTest : public PlayerTest {
protected:
    PhantomRulesTest() {
        ReplaceRows(TableManager::PhantomInfoTable(), {});
        PutRows(TableManager::PhantomInfoTable(),
                {{.Id = COMMON,
                  .Grade = 1,
                  .ActivateLevel = 1,
                  .StatType1 = ADD_STR,
                  .StatValue1 = 10,
                  .GachaChance = 1,
                  .PassiveStatType1 = ADD_HP,
                  .PassiveStatType2 = HAMMER,
                  .IsShow = true},
                 {.Id = RARE,
                  .Grade = 3,
                  .ActivateLevel = 2,
                  .StatType1 = ADD_DEX,
                  .StatValue1 = 4,
                  .GachaChance = 1,
                  .PassiveStatType1 = ADD_HP,
                  .IsShow = true},
                 {.Id = MYTH, .Grade = 6, .ActivateLevel = 50, .PassiveStatType1 = ADD_HP, .IsShow = true},
                 {.Id = HIDDEN, .Grade = 1, .GachaChance = 1000}});

        // Twelve passives of each type, worth their own index.
        ReplaceRows(TableManager::PhantomPassiveInfoTable(), {});
        // The value equals the index, so a stat total tells which passive was counted: id 106
        // gives 6 and id 201 gives 1.
        for (int index = 0; index < 12; ++index) {
            PutRows(TableManager::PhantomPassiveInfoTable(),
                    {{.Id = 100 + index, .StatType = ADD_HP, .StatValue = static_cast<double>(index)},
                     {.Id = 200 + index, .StatType = HAMMER, .StatValue = static_cast<double>(index)}});
        }
        records.phantomGroupData.GachaLevel = 1;
        // Comes after the rows and the summon level, because the list is built from both.
        phantoms.UpdateActivatedPhantomList();
    }

    PhantomRules& phantoms = state.Phantoms();
    CanGachaPhantomErrorType gachaError{};
    CanLevelUpPhantomErrorType levelError{};
    CanAwakePhantomErrorType awakeError{};
};

TEST_F(PhantomRulesTest, AFirstCopyStartsAtItsGradesLevelAndTheNextAreSpares) {
    ExpectChangesMarked([&] { phantoms.AddPhantom(RARE); });
    EXPECT_EQ(phantoms.GetPhantomLevel(RARE), 5);
    phantoms.AddPhantom(RARE);
    EXPECT_EQ(phantoms.GetPhantomCount(RARE), 1);
    EXPECT_EQ(phantoms.GetPhantomLevel(RARE), 5);

    ExpectNoChange([&] { phantoms.AddPhantom(HIDDEN); });
    EXPECT_FALSE(phantoms.HasPhantom(HIDDEN));
}

TEST_F(PhantomRulesTest, TheSummonLevelOpensMorePhantoms) {
    SummonData result;
    // Level 1 takes 3,000 draws, so one fewer leaves the experience at 2,999. These draws can give
    // COMMON alone, since RARE waits for summon level 2, MYTH for level 50, and HIDDEN is not
    // shown.
    for (int draw = 0; draw < PhantomRules::GetMaxPhantomGachaExp(1) - 1; ++draw) {
        ASSERT_TRUE(phantoms.GachaPhantom(result, gachaError));
        ASSERT_EQ(result.Id, COMMON);
    }
    EXPECT_EQ(phantoms.GetPhatomGachaExp(), 2999);

    EXPECT_TRUE(phantoms.GachaPhantom(result, gachaError));
    EXPECT_EQ(phantoms.GetPhantomGachaLevel(), 2);
    EXPECT_EQ(phantoms.GetPhatomGachaExp(), 0);
    EXPECT_TRUE(phantoms.IsActivatedPhantom(RARE));
    EXPECT_EQ(PhantomRules::GetMaxPhantomGachaExp(20), 36'000);

    records.phantomGroupData.GachaLevel = GameVariables::MaxPhantomGachaLevel;
    EXPECT_TRUE(phantoms.GachaPhantom(result, gachaError));
    EXPECT_EQ(phantoms.GetPhatomGachaExp(), 0);
}

TEST_F(PhantomRulesTest, ASavedExperienceAtTheTopOfItsCountStillRaisesTheLevel) {
    records.phantomGroupData.GachaLevel = 1;
    records.phantomGroupData.GachaExp = std::numeric_limits<int>::max();
    // Adding one to the largest int would overflow. The level rises by one only, and the surplus
    // is dropped, not carried over.
    phantoms.IncreasePhantomGachaExp();
    EXPECT_EQ(phantoms.GetPhantomGachaLevel(), 2);
    EXPECT_EQ(phantoms.GetPhatomGachaExp(), 0);
}

TEST_F(PhantomRulesTest, WithNothingToDrawTheSummonChangesNothing) {
    ReplaceRows(TableManager::PhantomInfoTable(), {});
    phantoms.UpdateActivatedPhantomList();
    // Filled in beforehand so that the comparison with an empty SummonData shows that a failed
    // draw clears it.
    SummonData result(SummonItemType::PHANTOM, 1, 1, 0);
    ExpectNoChange([&] { EXPECT_FALSE(phantoms.GachaPhantom(result, gachaError)); });
    EXPECT_EQ(gachaError, CanGachaPhantomErrorType::UNKNOWN_ERROR);
    EXPECT_EQ(result, SummonData());
}

TEST_F(PhantomRulesTest, LevelsTakeSparesAndGold) {
    EXPECT_EQ(PhantomRules::GetLevelUpPhantomMaterialValue(COMMON, 1), 1);
    EXPECT_EQ(PhantomRules::GetLevelUpPhantomMaterialValue(COMMON, 3), 4);
    EXPECT_EQ(PhantomRules::GetLevelUpPhantomMaterialValue(COMMON, 20), 10'000);
    EXPECT_EQ(PhantomRules::GetLevelUpPhantomCost(COMMON, 3), 2'000'000);
    EXPECT_EQ(PhantomRules::GetLevelUpPhantomCost(RARE, 5), 6'000'000);
    // An id without a row costs the largest int, so it does not come out as free.
    EXPECT_EQ(PhantomRules::GetLevelUpPhantomCost(UNKNOWN, 1), std::numeric_limits<int>::max());

    phantoms.AddPhantom(COMMON);
    Give(GOLD, 1'000'000);
    // The gold already covers the price, as the same sum pays below; what is missing is a spare,
    // since the first copy is the phantom itself.
    ExpectNoChange([&] { EXPECT_FALSE(phantoms.LevelUpPhantom(COMMON, levelError)); });
    EXPECT_EQ(levelError, CanLevelUpPhantomErrorType::NOT_ENOUGH_MATERIAL);

    phantoms.AddPhantom(COMMON);
    ExpectChangesMarked([&] { EXPECT_TRUE(phantoms.LevelUpPhantom(COMMON, levelError)); });
    EXPECT_EQ(phantoms.GetPhantomLevel(COMMON), 2);
    EXPECT_EQ(phantoms.GetPhantomCount(COMMON), 0);
    EXPECT_EQ(phantoms.GetPhantomStatValue(ADD_STR), 25);
}

TEST_F(PhantomRulesTest, APhantomThatTheSaveListsUnderASecondIdGivesOnce) {
    phantoms.AddPhantom(COMMON);
    const double once = phantoms.GetPhantomStatValue(ADD_STR);
    // The key is new but the entry still carries the Id of COMMON, so counting by key would double
    // the stat.
    records.phantomGroupData.PhantomMap.Add(UNKNOWN, records.phantomGroupData.PhantomMap.At(COMMON));

    phantoms.UpdatePhantomStat();
    EXPECT_EQ(phantoms.GetPhantomStatValue(ADD_STR), once);
}

TEST_F(PhantomRulesTest, AwakeningNeedsLevelsFirst) {
    phantoms.AddPhantom(MYTH);
    Give(AWAKE_MATERIAL, 1'000'000);
    // The second awakening needs level 6, three levels for each awakening, so 5 is one short; the
    // material is ample and cannot be the reason.
    records.phantomGroupData.PhantomMap.At(MYTH).Level = 5;
    records.phantomGroupData.PhantomMap.At(MYTH).AwakeLevel = 1;
    EXPECT_FALSE(phantoms.CanAwakePhantom(MYTH, awakeError));
    EXPECT_EQ(awakeError, CanAwakePhantomErrorType::NOT_ENOUGH_LEVEL);
    EXPECT_EQ(PhantomRules::GetAwakePhantomCostValue(MYTH, 1), 37'500);

    records.phantomGroupData.PhantomMap.At(MYTH).Level = 6;
    ExpectChangesMarked([&] { EXPECT_TRUE(phantoms.AwakePhantom(MYTH, awakeError)); });

    records.phantomGroupData.PhantomMap.At(MYTH).Level = GameVariables::MaxPhantomLevel;
    records.phantomGroupData.PhantomMap.At(MYTH).AwakeLevel = GameVariables::MaxPhantomAwakeLevel;
    EXPECT_FALSE(phantoms.CanAwakePhantom(MYTH, awakeError));
    EXPECT_EQ(awakeError, CanAwakePhantomErrorType::MAX_AWAKE_LEVEL);
}

// The fifth awakening comes at level 15; there is no sixth, so no level is still wanting for it.
TEST_F(PhantomRulesTest, AFullyAwakenedPhantomIsRefusedAsFullBelowLevelEighteen) {
    phantoms.AddPhantom(MYTH);
    Give(AWAKE_MATERIAL, 1'000'000);
    // Level 16 is past the 15 of the fifth awakening and short of the 18 that a sixth would need,
    // so a check of the level before the limit would give NOT_ENOUGH_LEVEL.
    records.phantomGroupData.PhantomMap.At(MYTH).Level = 16;
    records.phantomGroupData.PhantomMap.At(MYTH).AwakeLevel = GameVariables::MaxPhantomAwakeLevel;
    EXPECT_FALSE(phantoms.CanAwakePhantom(MYTH, awakeError));
    EXPECT_EQ(awakeError, CanAwakePhantomErrorType::MAX_AWAKE_LEVEL);
}

TEST_F(PhantomRulesTest, AHigherGradeTakesItsPassivesFurtherAlong) {
    // MYTH starts at index 6, RARE at 2 and COMMON at 0. The second type of COMMON takes the next
    // index in its own run of ids, hence 201 and not 200.
    EXPECT_THAT(phantoms.GetPhantomPassiveIdList(MYTH), ElementsAre(106));
    EXPECT_THAT(phantoms.GetPhantomPassiveIdList(RARE), ElementsAre(102));
    EXPECT_THAT(phantoms.GetPhantomPassiveIdList(COMMON), ElementsAre(100, 201));
    EXPECT_TRUE(phantoms.GetPhantomPassiveIdList(UNKNOWN).empty());
}

TEST_F(PhantomRulesTest, EachAwakeningCountsOnePassive) {
    phantoms.AddPhantom(MYTH);
    EXPECT_EQ(phantoms.GetPhantomStatValue(ADD_HP), 0);

    records.phantomGroupData.PhantomMap.At(MYTH).AwakeLevel = 2;
    phantoms.UpdatePhantomStat();
    // AwakeLevel 2 allows two passives but MYTH has one, id 106 with value 6, so the second
    // awakening adds nothing.
    EXPECT_EQ(phantoms.GetPhantomStatValue(ADD_HP), 6);
}

TEST_F(PhantomRulesTest, NormalAttackPassivesCountOnlyWithTheOption) {
    phantoms.AddPhantom(COMMON);
    // HAMMER is the second passive of COMMON, so it takes two awakenings to count it.
    records.phantomGroupData.PhantomMap.At(COMMON).AwakeLevel = 2;
    services.SetOption(OptionType::TURN_ON_PHANTOM_SKILL, 0);
    phantoms.UpdatePhantomStat();
    EXPECT_EQ(phantoms.GetPhantomStatValue(HAMMER), 0);

    services.SetOption(OptionType::TURN_ON_PHANTOM_SKILL, 1);
    phantoms.UpdatePhantomStat();
    EXPECT_EQ(phantoms.GetPhantomStatValue(HAMMER), 1);
}

TEST_F(PhantomRulesTest, APhantomThatTheTableLacksDropsNoneAfterIt) {
    phantoms.AddPhantom(COMMON);
    // Added between two known phantoms, so a loop that stopped at the missing row would lose the
    // ADD_DEX of RARE.
    records.phantomGroupData.PhantomMap.Add(UNKNOWN, {.Id = UNKNOWN, .Level = 3});
    records.phantomGroupData.PhantomMap.Add(RARE, {.Id = RARE, .Level = 1});
    phantoms.UpdatePhantomStat();
    EXPECT_EQ(phantoms.GetPhantomStatValue(ADD_STR), 10);
    EXPECT_EQ(phantoms.GetPhantomStatValue(ADD_DEX), 4);
}

TEST_F(PhantomRulesTest, ASavedLevelPastTheTopCountsTheStatsOfTheTop) {
    constexpr int TOP = GameVariables::MaxPhantomLevel;
    const double atTop = PhantomRules::GetPhantomStatDataList(COMMON, TOP).front().Value;
    // One past the top, a large level and the largest int; the last would overflow an int if it
    // were multiplied before being capped.
    for (const int saved : {TOP + 1, 1'000'000, std::numeric_limits<int>::max()}) {
        records.phantomGroupData.PhantomMap.Set(COMMON, {.Id = COMMON, .Level = saved});
        phantoms.UpdatePhantomStat();
        EXPECT_EQ(phantoms.GetPhantomStatValue(ADD_STR), atTop) << saved;
        EXPECT_EQ(phantoms.GetPhantomLevel(COMMON), TOP) << saved;
    }
}

TEST_F(PhantomRulesTest, StatsGrowByHalfASeriesStep) {
    // Level 0 counts as level 1. Each level adds 5 more than the one before: 10 + 15 + 20 = 45 at
    // level 3. MYTH has no base stat, so its list is empty.
    EXPECT_THAT(PhantomRules::GetPhantomStatDataList(COMMON, 0), ElementsAre(FieldsAre(ADD_STR, 10)));
    EXPECT_THAT(PhantomRules::GetPhantomStatDataList(COMMON, 3), ElementsAre(FieldsAre(ADD_STR, 45)));
    EXPECT_TRUE(PhantomRules::GetPhantomStatDataList(MYTH, 3).empty());
}

/// A save may hold any level; a phantom gives no more than at the top level that it can reach.
TEST_F(PhantomRulesTest, ASavedLevelPastTheTopCountsAsTheTop) {
    // The closed sum of the level steps: at level 3 it gives 10 * (1 + 0.5 * 2 / 2) * 3 = 45. The
    // leading 0.5 makes the division a floating one, so an even top level loses no half.
    constexpr double TOP_LEVEL_STR =
        10 * (1 + 0.5 * (GameVariables::MaxPhantomLevel - 1) / 2) * GameVariables::MaxPhantomLevel;
    records.phantomGroupData.PhantomMap.Add(COMMON, {.Id = COMMON, .Level = 1'000'000});
    phantoms.UpdatePhantomStat();
    EXPECT_DOUBLE_EQ(phantoms.GetPhantomStatValue(ADD_STR), TOP_LEVEL_STR);
}

TEST_F(PhantomRulesTest, ASnapshotAndAReloadCountTheSameStats) {
    phantoms.AddPhantom(COMMON);
    phantoms.AddPhantom(MYTH);
    // Without an awakening MYTH adds nothing, and the copies would be compared on the stats of
    // COMMON alone.
    records.phantomGroupData.PhantomMap.At(MYTH).AwakeLevel = 1;
    phantoms.UpdatePhantomStat();

    for (const auto& copy : {Snapshot(), Reloaded()}) {
        RebuildStatSources(*copy);
        EXPECT_EQ(copy->StatsOf(StatSource::PHANTOM), state.StatsOf(StatSource::PHANTOM));
    }
}

}  // namespace
}  // namespace ember
