/*
 * Checks the making of items from recipes and the upgrading of equipment, one piece at a time or
 * in bulk. Results depend on random draws, so the fixture fixes each draw to one value and the
 * expected numbers can be worked out by hand. A test usually puts in a recipe or a list of pieces,
 * gives an exact amount of materials, runs one operation, and then compares the pieces and what is
 * left of the materials. In the bulk results, summons holds the pieces that reached the target,
 * and upgrades counts, by level, how many pieces rose to it.
 */
#include "core/options/OptionType.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "tables/rows/ItemRows.h"
#include "tests/player/rules/equipment/EquipmentTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

constexpr int64_t ORE = 441;
constexpr int64_t WEAPON_2 = 10102;
constexpr int64_t STONE = GameVariables::UpgradeStoneItemId;
constexpr int64_t POWDER = GameVariables::MystericPowderId;

/// Every spread of a bulk upgrade is then 1.01, and no new piece comes at +7.
constexpr double STEADY = 0.6;
/// Every spread is then 0.97, which leaves some pieces past each share.
constexpr double LOW_SPREAD = 0.2;

// Builds on the equipment fixture and fixes the draw at STEADY. A test that needs pieces to fall
// short calls DrawAlways again with LOW_SPREAD.
class ManufactureRulesTest : public EquipmentTest {
protected:
    ManufactureRulesTest() { DrawAlways(STEADY); }

    // The id is overwritten, so a recipe passed in always makes WEAPON_3, and a second call
    // replaces the recipe before it.
    void UseRecipe(ManufactureInfoData recipe) {
        recipe.Id = WEAPON_3;
        PutRows(TableManager::ManufactureInfoTable(), {recipe});
    }

    // The pointers lead to the player's own pieces. A piece that breaks is removed, so its pointer
    // must not be read after a bulk upgrade; take the key beforehand or read only pieces known to
    // have survived.
    std::vector<UserEquipmentInfo*> Pieces(int count, int upgrade) {
        std::vector<UserEquipmentInfo*> pieces;
        for (int made = 0; made < count; ++made) {
            pieces.push_back(&Piece(AddPiece(WEAPON_1, upgrade)));
        }
        return pieces;
    }

    ManufactureRules& manufacture = state.Manufacture();
    std::vector<SummonData> summons;
};

// Two pieces take 2 x 10 of the 25 ore and 2 x 1000 gold, which leaves 5 ore and no gold. That is
// too little for one more, and the refused attempt may not spend the 5 that remain.
TEST_F(ManufactureRulesTest, AManufactureSpendsItsMaterialsAndMakesThePieces) {
    UseRecipe({.MatId1 = ORE, .MatValue1 = 10, .MatId2 = GOLD, .MatValue2 = 1000});
    Give(ORE, 25);
    Give(GOLD, 2000);

    ExpectChangesMarked([&] { EXPECT_TRUE(manufacture.ManufactureItem(WEAPON_3, 2, summons)); });
    EXPECT_EQ(CountOf(ORE), 5);
    EXPECT_EQ(CountOf(GOLD), 0);
    ASSERT_EQ(summons.size(), 2u);
    EXPECT_EQ(Piece(summons[0].DBKey).ItemId, WEAPON_3);
    EXPECT_EQ(summons[1].Upgrade, 0);
    ExpectNoChange([&] { EXPECT_FALSE(manufacture.ManufactureItem(WEAPON_3, 1, summons)); });
}

// The locked piece was added first, so a search that ignored locks would come upon it before the
// worn one. Taking the worn piece must also empty its weapon slot, or the slot would point at a
// piece that is gone. After that only the locked piece is left, and the recipe fails.
TEST_F(ManufactureRulesTest, PiecesAsMaterialAreTakenEvenWhenWornButNeverWhenLocked) {
    UseRecipe({.MatId1 = WEAPON_2, .MatValue1 = 1, .MatUpgrade1 = 4});
    const int64_t locked = AddPiece(WEAPON_2, 4);
    const int64_t worn = AddPiece(WEAPON_2, 4);
    state.Crafting().SetEquipmentLock(locked, true);
    state.Equipment().EquipEquipment(worn);

    EXPECT_TRUE(manufacture.ManufactureItem(WEAPON_3, 1, summons));
    EXPECT_FALSE(state.Equipment().HasEquipment(worn));
    EXPECT_FALSE(records.equippedEquipmentMap.Contains(ItemType::WEAPON));
    EXPECT_TRUE(state.Equipment().HasEquipment(locked));
    EXPECT_FALSE(manufacture.ManufactureItem(WEAPON_3, 1, summons));
}

TEST_F(ManufactureRulesTest, ASpareMaterialPieceIsTakenBeforeThoseInUse) {
    UseRecipe({.MatId1 = WEAPON_2, .MatValue1 = 1, .MatUpgrade1 = 4});
    // The worn and the shown weapons came first, the worn one with a crafted option; a plain copy waits in
    // the bag.
    const int64_t worn = AddPiece(WEAPON_2, 4);
    Piece(worn).CraftingStatIdList = {1};
    state.Equipment().EquipEquipment(worn);
    const int64_t shown = AddPiece(WEAPON_2, 4);
    records.showcaseEquipmentMap.Set(WEAPON_2, shown);
    // Added last on purpose: simply taking the first match would pick the worn piece instead.
    const int64_t spare = AddPiece(WEAPON_2, 4);

    EXPECT_TRUE(manufacture.ManufactureItem(WEAPON_3, 1, summons));
    EXPECT_FALSE(state.Equipment().HasEquipment(spare));
    EXPECT_TRUE(state.Equipment().HasEquipment(worn));
    EXPECT_TRUE(state.Equipment().HasEquipment(shown));
    EXPECT_EQ(records.equippedEquipmentMap.ValueOr(ItemType::WEAPON), worn);
}

TEST_F(ManufactureRulesTest, TwoSlotsOfOneMaterialMustBeCoveredTogetherBeforeAnythingIsSpent) {
    UseRecipe({.MatId1 = ORE, .MatValue1 = 5, .MatId2 = ORE, .MatValue2 = 5});
    // Seven ore cover either slot of 5 alone but not the 10 that both need. Checking each slot by
    // itself would pass, and the second would then come up short after the first was paid.
    Give(ORE, 7);
    ExpectNoChange([&] { EXPECT_FALSE(manufacture.ManufactureItem(WEAPON_3, 1, summons)); });

    UseRecipe({.MatId1 = WEAPON_2,
               .MatValue1 = 1,
               .MatUpgrade1 = 4,
               .MatId2 = WEAPON_2,
               .MatValue2 = 1,
               .MatUpgrade2 = 4});
    // The same trap with equipment: one piece would satisfy both slots if it were counted twice.
    const int64_t only = AddPiece(WEAPON_2, 4);
    ExpectNoChange([&] { EXPECT_FALSE(manufacture.ManufactureItem(WEAPON_3, 1, summons)); });
    EXPECT_TRUE(state.Equipment().HasEquipment(only));

    AddPiece(WEAPON_2, 4);
    EXPECT_TRUE(manufacture.ManufactureItem(WEAPON_3, 1, summons));
    EXPECT_EQ(manufacture.GetEquipmentCountById_NoOptimization(WEAPON_2), 0);
}

// Three limits are met in turn. Seven ore at 3 each make 2 pieces. Then the bag is filled and the
// answer is 0, although the ore would still allow 2. Last, 5000 ore at 1 each run into the fixed
// limit for normal items.
TEST_F(ManufactureRulesTest, TheMostThatCanBeMadeIsBoundByMaterialsAndRoom) {
    UseRecipe({.MatId1 = ORE, .MatValue1 = 3});
    Give(ORE, 7);
    EXPECT_EQ(manufacture.GetMaxManufactureCount(WEAPON_3, false), 2);

    services.options[OptionType::MAX_EQUIPMENT_COUNT] = 0;
    records.equipmentMap.Clear();
    // The pieces go straight into the map under keys 1 to the default maximum, which leaves no
    // room at all.
    for (int64_t dbKey = 1; dbKey <= GameVariables::DefaultMaxEquipmentCount; ++dbKey) {
        records.equipmentMap.Add(dbKey, UserEquipmentInfo(dbKey, WEAPON_1, 0, 0));
    }
    EXPECT_EQ(manufacture.GetMaxManufactureCount(WEAPON_3, true), 0);

    PutRows(TableManager::ManufactureInfoTable(), {{.Id = ORE + 1, .MatId1 = ORE, .MatValue1 = 1}});
    Give(ORE, 5000);
    EXPECT_EQ(manufacture.GetMaxManufactureCount(ORE + 1), GameVariables::MaxNormalItemManufactureCount);
}

// Each piece pays one stone and one share of gold for each level that it rises. The 10 + 30 + 90
// pieces that rise pay 30 + 60 + 90 = 180 stones, so 820 are left.
TEST_F(ManufactureRulesTest, ABulkUpgradeHandsOutTheLevelsByTheirShareInListOrder) {
    const std::vector<UserEquipmentInfo*> pieces = Pieces(270, 4);
    const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(WEAPON_1);
    Give(STONE, 1000);
    Give(GOLD, Decimal(1000) * cost);
    // Read before the upgrade, while the pointer is certain to be valid. The first in the list is
    // among those that reach +7.
    const int64_t firstKey = pieces.front()->DBKey;

    const ManufactureRules::BulkResult result = manufacture.AutoUpgrade(WEAPON_1, 4, 7, pieces);

    // 10 survive at +7, 30 break at +6 and 90 at +5; the rest break at once, for nothing.
    EXPECT_EQ(result.summons.size(), 10u);
    // Counts pile up towards the lower levels: the 10 at +7 also passed +6 and +5, so +6 shows 10
    // + 30 = 40 and +5 shows 40 + 90 = 130.
    EXPECT_THAT(result.upgrades, ElementsAre(0, 0, 0, 0, 0, 130, 40, 10));
    EXPECT_FALSE(result.isNotEnoughCost);
    EXPECT_EQ(Piece(firstKey).Upgrade, 7);
    EXPECT_EQ(state.Equipment().GetTotalEquipmentCount(), 10);
    const int spentStones = 10 * 3 + 30 * 2 + 90 * 1;
    EXPECT_EQ(CountOf(STONE), 1000 - spentStones);
    EXPECT_EQ(CountOf(GOLD), Decimal(1000 - spentStones) * cost);
    // Powder comes from each of the 260 broken pieces, including the 140 that broke before rising
    // at all.
    EXPECT_EQ(CountOf(POWDER),
              260 * EquipmentUpgradeRules::GetMystericPowderCountByEquipmentUpgradeFail(WEAPON_1));
}

// The levels that a piece had were paid for when it rose to them.
TEST_F(ManufactureRulesTest, ABulkUpgradePaysAndCountsOnlyTheLevelsThatThePiecesRise) {
    const std::vector<UserEquipmentInfo*> pieces = Pieces(3, 10);
    const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(WEAPON_1);
    // Eleven stones would just pay for a climb from 0 to +11. If the ten old levels were charged
    // again, none would be left; the 10 that remain show that one level was paid for.
    Give(STONE, 11);
    Give(GOLD, Decimal(11) * cost);

    const ManufactureRules::BulkResult result = manufacture.AutoUpgrade(WEAPON_1, 10, 11, pieces);

    ASSERT_EQ(result.summons.size(), 1u);
    EXPECT_THAT(result.upgrades, testing::Each(testing::Le(1)));
    EXPECT_EQ(CountOf(STONE), 10);
    EXPECT_EQ(CountOf(GOLD), Decimal(10) * cost);
    // The mission counts the single level gained, while the record of the highest upgrade holds
    // the level reached.
    EXPECT_EQ(state.DayMissions().GetDayMissionValue(MissionType::ENCHANT_EQUIPMENT), 1);
    EXPECT_EQ(records.maxEquipmentUpgradeValueMap.ValueOr(WEAPON_1), 11);
}

// The first piece takes 3 stones and the next two take 2 each, which uses up all 7. Of the 27
// pieces, 1 is at +7, 10 stay at +4 and 16 are gone, so 11 remain.
TEST_F(ManufactureRulesTest, PiecesThatCannotBePaidForStayAsTheyWere) {
    const std::vector<UserEquipmentInfo*> pieces = Pieces(27, 4);
    Give(STONE, 7);
    Give(GOLD, 1'000'000);

    const ManufactureRules::BulkResult result = manufacture.AutoUpgrade(WEAPON_1, 4, 7, pieces);

    // The first takes +7 and the next two break at +6; the next ten would reach a level, but stay; the rest
    // break at once.
    EXPECT_TRUE(result.isNotEnoughCost);
    EXPECT_EQ(state.Equipment().GetTotalEquipmentCount(), 11);
    EXPECT_EQ(CountOf(STONE), 0);
    EXPECT_EQ(Piece(pieces[0]->DBKey).Upgrade, 7);
    // Index 12 is the last of the ten that stay, after the one at +7 and the two that broke.
    EXPECT_EQ(Piece(pieces[12]->DBKey).Upgrade, 4);
}

// A level up to the safe one is always won, in a bulk upgrade as in a single one, whatever the spread.
TEST_F(ManufactureRulesTest, ABulkUpgradeWithinTheSafeLevelsKeepsEveryPiece) {
    // Five pieces at a spread of 0.97 come to 4.85, short of five, so a piece would be lost if the
    // spread counted within the safe levels.
    DrawAlways(LOW_SPREAD);
    Give(STONE, 1000);
    Give(GOLD, 1'000'000'000);
    for (const int target : {1, GameVariables::SafeEquipmentUpgrade}) {
        SCOPED_TRACE(target);
        // Taken before Pieces adds its five, and read anew on each round because the pieces of the
        // first round are still in the bag.
        const int before = state.Equipment().GetTotalEquipmentCount();
        const ManufactureRules::BulkResult result =
            manufacture.AutoUpgrade(WEAPON_1, 0, target, Pieces(5, 0));
        EXPECT_EQ(result.summons.size(), 5u);
        EXPECT_EQ(state.Equipment().GetTotalEquipmentCount(), before + 5);
    }
}

// Past the safe level the spread still decides: every piece reaches +4, and those beyond the share of +5
// break on that step.
TEST_F(ManufactureRulesTest, ABulkUpgradePastTheSafeLevelsLosesPiecesOnlyOnTheRiskySteps) {
    DrawAlways(LOW_SPREAD);
    Give(STONE, 1000);
    Give(GOLD, 1'000'000'000);

    const ManufactureRules::BulkResult result = manufacture.AutoUpgrade(WEAPON_1, 0, 5, Pieces(5, 0));

    // One of the five gets to +5, and the other four break on that last step after having paid for
    // and counted four levels each.
    EXPECT_EQ(result.summons.size(), 1u);
    EXPECT_THAT(result.upgrades, ElementsAre(0, 5, 5, 5, 5, 1));
}

TEST_F(ManufactureRulesTest, UpgradingAllLeavesPiecesInUseAndLockedOnesAlone) {
    const int64_t worn = AddPiece(WEAPON_1);
    const int64_t locked = AddPiece(WEAPON_1);
    const int64_t shown = AddPiece(WEAPON_1);
    const int64_t free = AddPiece(WEAPON_1);
    // Already at the target of 4, so it is neither upgraded nor counted as processed.
    const int64_t done = AddPiece(WEAPON_1, 4);
    state.Equipment().EquipEquipment(worn);
    state.Crafting().SetEquipmentLock(locked, true);
    records.showcaseEquipmentMap.Set(WEAPON_1, shown);
    Give(STONE, 100);
    Give(GOLD, 1'000'000);

    const ManufactureRules::BulkResult result = manufacture.AutoUpgradeAll(4);

    // Of the five pieces only the free one qualifies. It is sure to survive, because +4 is still a
    // safe level.
    EXPECT_EQ(result.processedCount, 1);
    EXPECT_EQ(Piece(free).Upgrade, 4);
    for (const int64_t untouched : {worn, locked, shown}) {
        EXPECT_EQ(Piece(untouched).Upgrade, 0);
    }
    EXPECT_EQ(Piece(done).Upgrade, 4);
}

TEST_F(ManufactureRulesTest, MakingUpgradedPiecesSpendsTheMaterialsAndTheUpgrades) {
    UseRecipe({.MatId1 = ORE, .MatValue1 = 1});
    Give(ORE, 3);
    Give(STONE, 100);
    Give(GOLD, 1'000'000);
    ManufactureRules::BulkResult result;

    EXPECT_TRUE(manufacture.ManufactureUpgradeItem(WEAPON_3, 3, 3, result));
    EXPECT_EQ(CountOf(ORE), 0);
    ASSERT_EQ(result.summons.size(), 3u);
    EXPECT_EQ(Piece(result.summons[0].DBKey).Upgrade, 3);
    // Each of the three pieces rises through +1, +2 and +3, so each of these levels counts 3.
    // Index 0 stays 0, because starting there is not a rise.
    EXPECT_THAT(result.upgrades, ElementsAre(0, 3, 3, 3));
    EXPECT_FALSE(manufacture.ManufactureUpgradeItem(WEAPON_3, 0, 3, result));
}

TEST_F(ManufactureRulesTest, TheSingleUpgradePaysForItself) {
    const int64_t dbKey = AddPiece(WEAPON_1);
    const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(WEAPON_1);
    // Exactly the price of one level, so the first upgrade leaves nothing and the second must be
    // refused without touching the piece.
    Give(STONE, 1);
    Give(GOLD, cost);
    bool isUpgraded = false;

    EXPECT_TRUE(manufacture.UpgradeEquipment(dbKey, isUpgraded));
    EXPECT_TRUE(isUpgraded);
    EXPECT_EQ(CountOf(GOLD), 0);
    EXPECT_EQ(CountOf(STONE), 0);
    ExpectNoChange([&] { EXPECT_FALSE(manufacture.UpgradeEquipment(dbKey, isUpgraded)); });
}

}  // namespace
}  // namespace ember
