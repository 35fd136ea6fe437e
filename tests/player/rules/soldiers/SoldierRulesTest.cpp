/*
 * Checks the rules for soldiers: the two pieces of equipment each one wears, the soul stones that
 * decide how much of those pieces' stats reach the player, and the trait board that is filled by
 * paid rolls. The fixture replaces the soldier tables with small regular ones, so expected sums
 * can be worked out by hand. Stones join the two rule classes: they open the next soldier, scale
 * the equipment, and are asked for by each pass over the trait board. Stat totals change only on
 * an update call, so tests that write records directly call it before they read. Several cases put
 * damaged values into the records and expect them to count once, or not at all.
 */
#include <functional>
#include <vector>

#include "player/records/PlayerRecords.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SoldierRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum StatType;
using testing::ElementsAre;
using testing::Field;

constexpr int64_t SUMMON_COST_ID = GameVariables::GachaSoulStoneCostId;
constexpr int64_t TRAIT_COST_ID = GameVariables::AddSoldierTraitCostId;
constexpr int64_t SWORD = 8101;
constexpr int64_t AXE = 8102;
constexpr int64_t HELMET = 8103;
constexpr int64_t BOOTS = 8104;
constexpr int STONES = 10;

// Four soldiers, each with ten stones: orders 1 to 4 of grade 1, then one of each grade 2 to 6, and a
// last of grade 6. A soldier wears a weapon on the left and a helmet on the right.
class SoldierRulesTest : public PlayerTest {
protected:
    // The three soldier tables are emptied first, since openings, stone sets and price rules
    // depend on which soldiers and stones exist. Items are only added to their table, because the
    // tests look them up by id.
    SoldierRulesTest() {
        ReplaceRows(TableManager::SoldierInfoTable(), {});
        ReplaceRows(TableManager::SoulStoneInfoTable(), {});
        ReplaceRows(TableManager::SoldierTraitInfoTable(), {});
        for (int64_t soldierId = 1; soldierId <= 4; ++soldierId) {
            PutRows(TableManager::SoldierInfoTable(), {{.Id = soldierId,
                                                        .ItemType1 = ItemType::WEAPON,
                                                        .ItemType2 = ItemType::HELMET,
                                                        .StatType1 = ADD_STR,
                                                        .StatType2 = ADD_DEX,
                                                        .IsShow = true}});
            for (int order = 1; order <= STONES; ++order) {
                // Only the first order has a chance, so every summon for a soldier yields its
                // order 1 stone and the random draw has a known result. Each stone gives 1 HP,
                // which makes the HP total a count of the stones that were accepted.
                PutRows(TableManager::SoulStoneInfoTable(),
                        {{.Id = SoldierRules::GetSoulStoneId(soldierId, order),
                          .SoldierId = soldierId,
                          .Grade = std::clamp(order - 3, 1, 6),
                          .Order = order,
                          .StatType1 = ADD_HP,
                          .StatValue1 = 1,
                          .Chance = order == 1 ? 1 : 0}});
            }
            for (int order = 1; order <= 25; ++order) {
                // Orders 1 to 16 are the cells that rolls fill and give ADD_LUK; orders 17 to 25
                // give MOD_STR, so the two groups can be told apart in the totals. The value
                // columns follow the grade: 1 at grade 1, 2 at grade 2.
                PutRows(TableManager::SoldierTraitInfoTable(), {{.Id = soldierId * 100 + order,
                                                                 .SoldierId = static_cast<int>(soldierId),
                                                                 .Order = order,
                                                                 .StatType = order > 16 ? MOD_STR : ADD_LUK,
                                                                 .StatValue1 = 1,
                                                                 .StatValue2 = 2}});
            }
        }
        PutRows(TableManager::ItemInfoTable(), {{.Id = SWORD, .Type = ItemType::WEAPON},
                                                {.Id = AXE, .Type = ItemType::WEAPON},
                                                {.Id = HELMET, .Type = ItemType::HELMET},
                                                {.Id = BOOTS, .Type = ItemType::BOOTS}});
        for (const int64_t itemId : {SWORD, AXE, HELMET, BOOTS}) {
            // The key of each owned piece equals its item id, which is why the tests can pass
            // SWORD where a key is wanted.
            records.equipmentMap.Add(itemId, UserEquipmentInfo(itemId, itemId, 0, 0));
        }
        // This is soldier 1, whose record the tests use without adding it.
        soldiers.AddSoldier(GameVariables::DefaultSoldierId);
    }

    // An entry means that the stone is held, and its number counts the spares beyond that one, so
    // 0 is a held stone without spares. The soldier must already be there. Nothing else happens on
    // this path: no soldier opens and no stat is updated until a rule is called.
    void Hold(int64_t soldierId, int firstOrder, int lastOrder) {
        for (int order = firstOrder; order <= lastOrder; ++order) {
            records.soldierInfoMap.At(soldierId).SoulStoneCountMap.Set(
                SoldierRules::GetSoulStoneId(soldierId, order), 0);
        }
    }

    SoldierRules& soldiers = state.Soldiers();
    SoulStoneRules& stones = state.SoulStones();
    CanEquipSoldierEquipmentErrorType equipError{};
    CanGachaSoulStoneErrorType gachaError{};
    CanComposeSoulStoneErrorType composeError{};
    CanAddSoldierTraitErrorType traitError{};
};

TEST_F(SoldierRulesTest, APieceGoesIntoTheSlotOfItsPart) {
    ExpectChangesMarked([&] { EXPECT_TRUE(soldiers.EquipSoldierEquipment(1, SWORD, equipError)); });
    EXPECT_TRUE(soldiers.EquipSoldierEquipment(1, HELMET, equipError));
    // The axe goes into the same left slot and pushes the sword out, which is then free again.
    EXPECT_TRUE(soldiers.EquipSoldierEquipment(1, AXE, equipError));
    EXPECT_EQ(records.soldierInfoMap.At(1).LeftEquipmentDBKey, AXE);
    EXPECT_EQ(records.soldierInfoMap.At(1).RightEquipmentDBKey, HELMET);
    EXPECT_FALSE(soldiers.IsEquippedSolderEquipment(SWORD));

    soldiers.AddSoldier(2);
    // The three refusals differ: the axe is worn by soldier 1, boots fit neither slot, and 12345
    // is no piece the player owns.
    ExpectNoChange([&] { EXPECT_FALSE(soldiers.EquipSoldierEquipment(2, AXE, equipError)); });
    EXPECT_EQ(equipError, CanEquipSoldierEquipmentErrorType::IS_ALREADY_EQUIPPED);
    EXPECT_FALSE(soldiers.CanEquipSoldierEquipment(2, BOOTS, equipError));
    EXPECT_EQ(equipError, CanEquipSoldierEquipmentErrorType::IS_NOT_SOLDIER_EQUIPMENT_PART);
    EXPECT_FALSE(soldiers.CanEquipSoldierEquipment(2, 12345, equipError));
    EXPECT_EQ(equipError, CanEquipSoldierEquipmentErrorType::DONT_HAVE_EQUIPMENT);
    // The list names the soldiers to leave out. With 2 excluded the answer is what soldier 1
    // wears, in ascending order of the keys.
    EXPECT_THAT(soldiers.GetEquippedSoldierEquipmentDBKeySet(std::vector<int64_t>{2}),
                ElementsAre(AXE, HELMET));

    EXPECT_TRUE(soldiers.UnequipSoldierEquipment(AXE));
    // The piece is found by its key alone, and a second removal finds nobody wearing it.
    EXPECT_FALSE(soldiers.UnequipSoldierEquipment(AXE));
}

TEST_F(SoldierRulesTest, EachStoneOfAGradePassesOnAQuarterOfItsStat) {
    EditRow(TableManager::ItemInfoTable(), SWORD, [](ItemInfoData& row) { row.BaseStr = 60; });
    EditRow(TableManager::ItemInfoTable(), HELMET, [](ItemInfoData& row) { row.BaseStr = 40; });
    ASSERT_TRUE(soldiers.EquipSoldierEquipment(1, SWORD, equipError));
    ASSERT_TRUE(soldiers.EquipSoldierEquipment(1, HELMET, equipError));

    Hold(1, 1, 3);
    const auto applied = soldiers.GetSoldierEquipmentStatApplied(1);
    // One entry for each of the six grades, also for those without a held stone. Three of the four
    // grade 1 stones give 3 / 4, applied to the 60 + 40 strength of both pieces together.
    ASSERT_EQ(applied.size(), 6);
    EXPECT_EQ(applied[0].AppliedRatio, 0.75);
    EXPECT_EQ(applied[0].StatValue, 75);
    EXPECT_EQ(applied[1].AppliedRatio, 0);

    // The fourth stone brings the ratio to 1, so the pieces pass on their full 100. The other 10
    // does not come from them.
    Hold(1, 4, 4);
    soldiers.UpdateSoldierTotalStat();
    EXPECT_EQ(soldiers.GetSoldierStatValue(ADD_STR), 100 + 10);

    // A held stone that the table lacks leaves the soldier nothing to pass on.
    records.soldierInfoMap.At(1).SoulStoneCountMap.Set(99'999, 0);
    EXPECT_TRUE(soldiers.GetSoldierEquipmentStatApplied(1).empty());
}

TEST_F(SoldierRulesTest, StonesOfAnotherSoldierInASaveCountForNeither) {
    EditRow(TableManager::ItemInfoTable(), SWORD, [](ItemInfoData& row) { row.BaseStr = 100; });
    ASSERT_TRUE(soldiers.EquipSoldierEquipment(1, SWORD, equipError));
    Hold(1, 1, 4);
    // A damaged save: soldier 2's grade 1 stones, and all its others, held by soldier 1.
    for (int order = 1; order <= STONES; ++order) {
        records.soldierInfoMap.At(1).SoulStoneCountMap.Set(SoldierRules::GetSoulStoneId(2, order), 0);
    }
    soldiers.UpdateSoldierTotalStat();
    // Soldier 1 has its own four stones and ten foreign ones. Counted in, the foreign stones would
    // push the ratio past 1, raise the HP to 14 and complete the set that opens the next soldier.
    EXPECT_EQ(soldiers.GetSoldierStatValue(ADD_STR), 100 + 10);
    EXPECT_EQ(soldiers.GetSoldierStatValue(ADD_HP), 4);
    EXPECT_FALSE(soldiers.HasAllLegendSoulstone(1));
}

// The equipping rules never put one piece in two places, but a damaged save can: the piece then counts once,
// for the player or a doll before any soldier, and for the first soldier that holds it in the slot of its
// kind.
TEST_F(SoldierRulesTest, APieceThatASaveGivesBothSlotsCountsOnce) {
    EditRow(TableManager::ItemInfoTable(), SWORD, [](ItemInfoData& row) { row.BaseStr = 100; });
    // Added before the references below are taken, so that they are not disturbed by a new entry
    // in the map.
    soldiers.AddSoldier(2);
    Hold(1, 1, 4);
    Hold(2, 1, 4);
    // The totals with and without the sword are measured rather than written out, and the two must
    // differ, or the cases below could not tell one outcome from the other.
    soldiers.UpdateSoldierTotalStat();
    const double without = soldiers.GetSoldierStatValue(ADD_STR);
    ASSERT_TRUE(soldiers.EquipSoldierEquipment(1, SWORD, equipError));
    const double once = soldiers.GetSoldierStatValue(ADD_STR);
    ASSERT_GT(once, without);

    UserSoldierInfoData& first = records.soldierInfoMap.At(1);
    UserSoldierInfoData& second = records.soldierInfoMap.At(2);
    // One way to damage a save: the label for the message, the write that does it, and the
    // strength that must come out.
    struct Damage {
        const char* what;
        std::function<void()> give;
        double expected;
    };
    const std::vector<Damage> damages = {
        {"the helmet's slot as well", [&] { first.RightEquipmentDBKey = SWORD; }, once},
        {"another soldier's slot as well", [&] { second.LeftEquipmentDBKey = SWORD; }, once},
        {"the helmet's slot alone",
         [&] {
             first.LeftEquipmentDBKey = 0;
             first.RightEquipmentDBKey = SWORD;
         },
         without},
        {"the player as well", [&] { records.equippedEquipmentMap.Set(ItemType::WEAPON, SWORD); }, without},
        {"a boss doll as well",
         [&] { records.bossDollMap[BossDollType::UNCOMMON].EquippedItemMap.Set(ItemType::WEAPON, SWORD); },
         without},
    };
    for (const Damage& damage : damages) {
        // Takes back whatever the last case wrote, in all the places a case can touch, and leaves
        // the sword with soldier 1 alone. A new case that writes elsewhere needs its reset here as
        // well.
        first.LeftEquipmentDBKey = SWORD;
        first.RightEquipmentDBKey = 0;
        second.LeftEquipmentDBKey = 0;
        records.equippedEquipmentMap.Clear();
        records.bossDollMap.Clear();
        // The damage comes after the reset and before the update, since the total is worked out
        // from the records as they stand at that moment.
        damage.give();
        soldiers.UpdateSoldierTotalStat();
        EXPECT_EQ(soldiers.GetSoldierStatValue(ADD_STR), damage.expected) << "the sword in " << damage.what;
    }
}

TEST_F(SoldierRulesTest, APiecesPowerForASoldierIsKeptUntilThePieceIsGone) {
    EditRow(TableManager::ItemInfoTable(), SWORD, [](ItemInfoData& row) { row.BaseStr = 60; });
    const double power = soldiers.GetEquipPowerBySoldier(1, SWORD, 0);
    EXPECT_GT(power, soldiers.GetEquipPowerBySoldier(1, AXE, 0));

    // The row changes behind the rules' back, so the old power shows that the value came from the
    // cache. The cache must be dropped for a piece once its power can differ or the piece is gone.
    EditRow(TableManager::ItemInfoTable(), SWORD, [](ItemInfoData& row) { row.BaseStr = 6000; });
    EXPECT_EQ(soldiers.GetEquipPowerBySoldier(1, SWORD, 0), power);
    soldiers.RemoveEquipmentPowerCache(SWORD);
    EXPECT_GT(soldiers.GetEquipPowerBySoldier(1, SWORD, 0), power);
}

TEST_F(SoldierRulesTest, EachHeldStoneAddsItsOwnStatsOnce) {
    Hold(1, 1, 4);
    // Thirty spares of one stone change nothing: four stones are held, so the total is 4.
    records.soldierInfoMap.At(1).SoulStoneCountMap.At(1001) = 30;
    soldiers.UpdateSoldierTotalStat();
    EXPECT_EQ(soldiers.GetSoldierStatValue(ADD_HP), 4);
}

TEST_F(SoldierRulesTest, StonesOverTheMostSparesASaveCanHoldKeepTheMost) {
    Hold(1, 1, 4);
    // One below the limit, so adding 5 would overflow. The count stops at the largest int and the
    // call still succeeds.
    records.soldierInfoMap.At(1).SoulStoneCountMap.At(1001) = INT_MAX - 1;
    EXPECT_TRUE(stones.AddSoulStone(1001, 5));
    EXPECT_EQ(soldiers.GetSoulStoneCount(1001), INT_MAX);
}

TEST_F(SoldierRulesTest, ASoldierOpensWhenTheOneBeforeHoldsAllBelowTheTopGrade) {
    // Orders 1 to 5 reach grade 2, which is not enough. Order 6, the grade 3 stone, completes the
    // set that opens the next soldier, while orders 7 to 10 may still be missing.
    Hold(1, 1, 5);
    soldiers.OpenNewSoldier();
    EXPECT_FALSE(soldiers.HasSoldier(2));

    // AddSoulStone opens the next soldier by itself; after Hold, which only writes the record,
    // OpenNewSoldier has to be called.
    ExpectChangesMarked([&] { EXPECT_TRUE(stones.AddSoulStone(1006, 1)); });
    EXPECT_TRUE(soldiers.HasSoldier(2));
    EXPECT_TRUE(soldiers.HasAllLegendSoulstone(1));
    EXPECT_FALSE(soldiers.HasAllSoulstone(1));

    // The soldier whose id is the number of soldiers never opens this way.
    Hold(2, 1, 6);
    soldiers.OpenNewSoldier();
    ASSERT_TRUE(soldiers.HasSoldier(3));
    Hold(3, 1, 6);
    soldiers.OpenNewSoldier();
    EXPECT_FALSE(soldiers.HasSoldier(4));
}

TEST_F(SoldierRulesTest, ASummonIsPaidAndTheFirstCopyOfAStoneIsNoSpare) {
    soldiers.AddSoldier(3);
    // The price depends on the soldier: 1300 a draw for soldier 3, but 1100 for soldier 1, so the
    // purse below covers exactly three draws.
    EXPECT_EQ(SoulStoneRules::GetGachaSoulStoneCostValueOnce(3) * 10, 13'000);
    Give(SUMMON_COST_ID, 3 * 1100);

    OrderedMap<int64_t, int> drawn;
    int64_t costId = 0;
    ExpectChangesMarked([&] { EXPECT_TRUE(stones.GachaSoulStone(1, 3, drawn, gachaError, costId)); });
    EXPECT_EQ(costId, SUMMON_COST_ID);
    // All three draws give order 1. The first makes the stone held and the other two become
    // spares, hence 3 drawn but a count of 2.
    EXPECT_EQ(drawn.ValueOr(1001), 3);
    EXPECT_EQ(soldiers.GetSoulStoneCount(1001), 2);
    EXPECT_EQ(CountOf(SUMMON_COST_ID), 0);

    ExpectNoChange([&] { EXPECT_FALSE(stones.GachaSoulStone(1, 1, drawn, gachaError, costId)); });
    EXPECT_EQ(gachaError, CanGachaSoulStoneErrorType::NOT_ENOUGH_COST);
    // Soldier 4 has not been opened, and this is reported even though the purse is empty as well.
    EXPECT_FALSE(stones.CanGachaSoulStone(4, 1, gachaError));
    EXPECT_EQ(gachaError, CanGachaSoulStoneErrorType::DONT_HAVE_SOLDIER);
}

TEST_F(SoldierRulesTest, FiveSparesComposeIntoOneOfTheNextOrder) {
    soldiers.AddSoldier(2);
    Hold(2, 3, 3);
    // Twelve spares would cover 7, so the refusal comes from the amount itself, which is no
    // multiple of five.
    records.soldierInfoMap.At(2).SoulStoneCountMap.At(2003) = 12;
    int64_t resultId = 0;
    int resultCount = 0;
    ExpectNoChange(
        [&] { EXPECT_FALSE(stones.ComposeSoulStone(2, 2003, 7, resultId, resultCount, composeError)); });
    EXPECT_EQ(composeError, CanComposeSoulStoneErrorType::NOT_ENOUGH_MATERIAL);

    // Ten spares become 10 / 5 = 2 stones of order 4. Soldier 2 did not hold that one yet, so the
    // first is not counted as a spare and the count is 1.
    ExpectChangesMarked(
        [&] { EXPECT_TRUE(stones.ComposeSoulStone(2, 2003, 10, resultId, resultCount, composeError)); });
    EXPECT_EQ(resultId, 2004);
    EXPECT_EQ(resultCount, 2);
    EXPECT_EQ(soldiers.GetSoulStoneCount(2003), 2);
    EXPECT_EQ(soldiers.GetSoulStoneCount(2004), 1);

    // Order 10 is the last, so there is no stone it could be composed into.
    EXPECT_FALSE(stones.CanComposeSoulStone(2, 2010, 5, composeError));
    EXPECT_EQ(composeError, CanComposeSoulStoneErrorType::IS_LAST_SOULSTONE);
}

TEST_F(SoldierRulesTest, TraitRollsFillTheBoardPassByPass) {
    // Sixteen rolls make one pass over the cells, so level 17 has finished the first pass and
    // raised cell 1 to grade 2. Orders 17 to 25 are not rolled themselves and stand at grade 1
    // after the full pass.
    records.soldierInfoMap.At(1).TraitLevel = 17;
    const auto grades = stones.GetSoldierTraitGradeMap(1, false);
    EXPECT_EQ(grades.At(1), 2);
    EXPECT_EQ(grades.At(16), 1);
    EXPECT_EQ(grades.At(17), 1);
    EXPECT_EQ(grades.Count(), 25);

    stones.UpdateSoldierTraitStat();
    // Cell 1 gives 2 at its second grade and the other fifteen give 1 each. The nine further
    // traits give 1 each in MOD_STR.
    EXPECT_EQ(stones.GetSoldierTraitStatValue(ADD_LUK), 2 + 15);
    EXPECT_EQ(stones.GetSoldierTraitStatValue(MOD_STR), 9);

    records.soldierInfoMap.At(1).TraitLevel = 3;
    // Three rolls have not reached cell 4, so its grade is 0. With the flag set it reads as 1, the
    // grade the current pass is filling.
    EXPECT_EQ(stones.GetSoldierTraitGradeMap(1, false).At(4), 0);
    EXPECT_EQ(stones.GetSoldierTraitGradeMap(1, true).At(4), 1);
}

TEST_F(SoldierRulesTest, EachPassAsksForTheNextOfTheLastSixStones) {
    int64_t needed = 0;
    EXPECT_TRUE(stones.GetNeedSoulstoneForSoldierTrait(1, needed));
    // The first pass asks for order 5 and each later one for the next order, so the sixth and
    // last, from level 80 to 95, asks for order 10.
    EXPECT_EQ(needed, 1005);
    EXPECT_EQ(stones.GetSoldierTraitCostValue(1), 350);

    Give(TRAIT_COST_ID, 1'000'000);
    // The purse is ample, so only the missing stone can refuse the roll, and nothing may be spent.
    ExpectNoChange([&] { EXPECT_FALSE(stones.AddSoldierTrait(1, traitError)); });
    EXPECT_EQ(traitError, CanAddSoldierTraitErrorType::DONT_HAVE_SOULSTONE);

    Hold(1, 5, 5);
    ExpectChangesMarked([&] { EXPECT_TRUE(stones.AddSoldierTrait(1, traitError)); });
    EXPECT_EQ(CountOf(TRAIT_COST_ID), 1'000'000 - 350);

    records.soldierInfoMap.At(1).TraitLevel = 95;
    // A roll costs 350 * (level + 1), which makes the last one, from level 95, cost 350 * 96.
    EXPECT_EQ(stones.GetSoldierTraitCostValue(1), 350 * 96);
    EXPECT_TRUE(stones.GetNeedSoulstoneForSoldierTrait(1, needed));
    EXPECT_EQ(needed, 1010);
    Hold(1, 10, 10);
    // This roll leads to level 96, six passes of sixteen cells, after which the board takes no
    // more.
    EXPECT_TRUE(stones.AddSoldierTrait(1, traitError));
    EXPECT_FALSE(stones.CanAddSoldierTrait(1, traitError));
    EXPECT_EQ(traitError, CanAddSoldierTraitErrorType::IS_MAX_TRAIT_LEVEL);
}

// A full board has no next roll to pay for: its refusal says it is full, not that the purse is short.
TEST_F(SoldierRulesTest, AFullBoardIsRefusedAsFullWhateverThePurseHolds) {
    Hold(1, 1, STONES);
    records.soldierInfoMap.At(1).TraitLevel = 96;
    // By the price formula a roll at level 96 would cost 350 * 97, one step more than the purse
    // holds. The test therefore fails if the cost is looked at before the full board.
    Give(TRAIT_COST_ID, 350 * 96);
    EXPECT_FALSE(stones.CanAddSoldierTrait(1, traitError));
    EXPECT_EQ(traitError, CanAddSoldierTraitErrorType::IS_MAX_TRAIT_LEVEL);
}

TEST_F(SoldierRulesTest, ASavedTraitLevelOutsideTheBoardIsNeverPaidBackAndAsksForAStoneOfTheBoard) {
    // Each row pairs a saved level with the price and the stone it must lead to. Negative levels
    // read as 0 and the largest int as 96. Taken literally, level -5 would price the roll at 350 *
    // -4, and paying that would add to the purse.
    const struct {
        int level;
        Decimal cost;
        int64_t needed;
    } cases[] = {
        {-5, 350, 1005},
        {-40, 350, 1005},
        {std::numeric_limits<int>::max(), Decimal(350) * 97, 1010},
    };
    Give(TRAIT_COST_ID, 1'000'000);
    // All stones are held, so the roll further down cannot fail for lack of one.
    Hold(1, 1, STONES);
    for (const auto& [level, cost, needed] : cases) {
        SCOPED_TRACE(level);
        records.soldierInfoMap.At(1).TraitLevel = level;
        EXPECT_EQ(stones.GetSoldierTraitCostValue(1), cost);
        int64_t stone = 0;
        EXPECT_TRUE(stones.GetNeedSoulstoneForSoldierTrait(1, stone));
        EXPECT_EQ(stone, needed);
    }

    // The roll starts from the corrected level 0 and not from -5, so it costs 350 and is not lost
    // in levels below the board.
    records.soldierInfoMap.At(1).TraitLevel = -5;
    EXPECT_TRUE(stones.AddSoldierTrait(1, traitError));
    EXPECT_EQ(CountOf(TRAIT_COST_ID), 1'000'000 - 350);
    EXPECT_EQ(stones.GetSoldierTraitLevel(1), 1) << "the roll fills the first cell";
    EXPECT_EQ(stones.GetSoldierTraitGradeMap(1, false).At(1), 1);
}

TEST_F(SoldierRulesTest, TheRefusalOfAMissingStoneNamesIt) {
    stones.ShowAddSoldierTraitErrorNotice(1, CanAddSoldierTraitErrorType::DONT_HAVE_SOULSTONE);
    // The test stops here if there is no notice or more than one, since the next line reads the
    // first. That line looks for one word and so does not depend on the rest of the text.
    ASSERT_EQ(services.notices.size(), 1);
    EXPECT_THAT(services.notices[0], testing::HasSubstr("color"));
}

TEST_F(SoldierRulesTest, ASnapshotAndAReloadCountTheSameStats) {
    Hold(1, 1, 5);
    records.soldierInfoMap.At(1).TraitLevel = 20;
    // Both totals are brought up to date on the live player first, because the copies are compared
    // with them.
    soldiers.UpdateSoldierTotalStat();
    stones.UpdateSoldierTraitStat();

    for (const auto& copy : {Snapshot(), Reloaded()}) {
        // A copy brings the records, and its stat sources are worked out from them here. Any value
        // kept only in memory on the live player would show up as a difference.
        RebuildStatSources(*copy);
        EXPECT_EQ(copy->StatsOf(StatSource::SOLDIER), state.StatsOf(StatSource::SOLDIER));
        EXPECT_EQ(copy->StatsOf(StatSource::SOLDIER_TRAIT), state.StatsOf(StatSource::SOLDIER_TRAIT));
    }
    // Five held stones give 5 HP, which makes sure that the sources compared above were not simply
    // both empty.
    EXPECT_EQ(soldiers.GetSoldierStatValue(ADD_HP), 5);
}

}  // namespace
}  // namespace ember
