/*
 * Tests sockets, crafted options, locks and disassembly of equipment. A test puts a piece into the
 * records, gives the exact materials, calls the crafting rules and then reads the piece and the
 * item counts back. CraftingStatIdList is the state that most of these steps share: its length is
 * the number of sockets and each entry is an option id, with 0 for an empty socket. Draws are
 * scripted where the outcome depends on chance, and table rows are added or edited where shipped
 * values would not isolate a rule.
 */
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "tables/rows/ItemRows.h"
#include "tests/player/rules/equipment/EquipmentTest.h"

namespace ember {
namespace {

constexpr int64_t SOCKET_MATERIAL = GameVariables::AddSocketMaterialItemId;
constexpr int64_t MONSTER_EYE = GameVariables::MonsterEyeId;
constexpr Decimal SOCKET_GOLD = GameVariables::AddSocketCostValue;

class CraftingRulesTest : public EquipmentTest {
protected:
    /// A piece with that many empty sockets.
    int64_t PieceWithSockets(int64_t itemId, int upgrade, int sockets) {
        const int64_t dbKey = AddPiece(itemId, upgrade);
        // Set directly, without the purchase or upgrade that would normally add sockets, so a test
        // can pair an upgrade level with a socket count of its choice.
        Piece(dbKey).CraftingStatIdList.assign(sockets, 0);
        return dbKey;
    }

    CraftingRules& crafting = state.Crafting();
    CanAddSocketToEquipmentErrorType socketError{};
    DisassembleEquipmentErrorType disassembleError{};
};

TEST_F(CraftingRulesTest, TheSocketsThatCanBeBoughtGrowWithTheUpgrade) {
    const int64_t dbKey = PieceWithSockets(WEAPON_1, 8, 2);
    EXPECT_EQ(crafting.GetAvailableDefaultSocketCount(dbKey), 2);

    // A draw of 0 makes the upgrade succeed.
    DrawAlways(0);
    Give(GOLD, EquipmentUpgradeRules::GetEquipmentUpgradeCost(WEAPON_1));
    Give(GameVariables::UpgradeStoneItemId, 1);
    UpgradeEquipmentErrorType error{};
    ASSERT_TRUE(state.EquipmentUpgrades().UpgradeEquipment(dbKey, true, error));
    // The upgrade from 8 to 9 adds a socket by itself, yet two can still be bought: sockets held
    // plus sockets for sale go from 2 + 2 to 3 + 2.
    EXPECT_EQ(Piece(dbKey).CraftingStatIdList.size(), 3u);
    EXPECT_EQ(crafting.GetAvailableDefaultSocketCount(dbKey), 2);

    const int64_t full = PieceWithSockets(WEAPON_1, 11, 6);
    EXPECT_TRUE(crafting.IsMaxEquipmentDefaultSocket(full));
    // Adding to a full piece is silently ignored, so the list stays at six.
    crafting.AddEquipmentSocket(Piece(full));
    EXPECT_EQ(Piece(full).CraftingStatIdList.size(), 6u);
}

TEST_F(CraftingRulesTest, ABoughtSocketIsPaidInGoldAndMaterial) {
    const int64_t dbKey = PieceWithSockets(WEAPON_1, 0, 0);
    Give(SOCKET_MATERIAL, 1);
    // Exactly one purchase is covered, so both counts must end at zero.
    Give(GOLD, SOCKET_GOLD);

    ExpectChangesMarked([&] { EXPECT_TRUE(crafting.AddSocketToEquipment(dbKey, socketError)); });
    EXPECT_EQ(Piece(dbKey).CraftingStatIdList, std::vector<int64_t>{0});
    EXPECT_EQ(CountOf(GOLD), 0);
    EXPECT_EQ(CountOf(SOCKET_MATERIAL), 0);

    ExpectNoChange([&] { EXPECT_FALSE(crafting.AddSocketToEquipment(dbKey, socketError)); });
    // Gold has run out as well by now, so this also fixes the order of the checks: missing
    // material is reported before missing gold.
    EXPECT_EQ(socketError, CanAddSocketToEquipmentErrorType::NOT_ENOUGH_MATERIAL);
    crafting.ShowAddSocketToEquipmentErrorNotice(socketError);
    EXPECT_THAT(services.lackingItems, testing::ElementsAre(SOCKET_MATERIAL));
}

TEST_F(CraftingRulesTest, ACraftRollsADifferentTypeIntoEachSocketWithinThePiecesGrade) {
    const int64_t dbKey = PieceWithSockets(WEAPON_3, 0, 3);
    const ItemType type = TableManager::ItemInfoTable()[WEAPON_3].Type;

    // Repeated because the draws are random here; a type used twice or a grade too high might not
    // show in a single craft.
    for (int craft = 0; craft < 20; ++craft) {
        Give(MONSTER_EYE, CraftingRules::GetCraftingCost(WEAPON_3));
        ASSERT_TRUE(crafting.CraftEquipmentOption(dbKey));

        std::set<StatType> types;
        for (const int64_t optionId : Piece(dbKey).CraftingStatIdList) {
            const CraftingStatInfoData& option = TableManager::CraftingStatInfoTable()[optionId];
            EXPECT_LE(option.Grade, 3);
            EXPECT_TRUE(crafting.GetAvailableCraftingStatTypeByItemType(type).Contains(option.StatType));
            types.insert(option.StatType);
        }
        // A set drops duplicates, so three types for three sockets means that no type was drawn
        // twice.
        EXPECT_EQ(types.size(), 3u);
    }
    // Give sets the count instead of adding to it. After twenty crafts one full cost is still
    // there, so CraftEquipmentOption demands the eyes but does not take them.
    EXPECT_EQ(CountOf(MONSTER_EYE), CraftingRules::GetCraftingCost(WEAPON_3)) << "the caller pays";
}

TEST_F(CraftingRulesTest, ACraftedPieceIsWeighedWithItsNewOptions) {
    const int64_t dbKey = PieceWithSockets(WEAPON_3, 0, 3);
    EquipmentRules& equipment = state.Equipment();
    // This first reading fills the power cache with the value of the empty sockets, which crafting
    // then has to discard.
    const double bare = equipment.GetEquipPower(dbKey, 0);

    Give(MONSTER_EYE, CraftingRules::GetCraftingCost(WEAPON_3));
    ASSERT_TRUE(crafting.CraftEquipmentOption(dbKey));
    const double crafted = equipment.GetEquipPower(dbKey, 0);

    // Without the cache the power is computed anew. Equality with the earlier reading proves that
    // it was not a stale value.
    equipment.RemoveEquipmentPowerCache(dbKey);
    EXPECT_EQ(crafted, equipment.GetEquipPower(dbKey, 0));
    EXPECT_GT(crafted, bare);
}

TEST_F(CraftingRulesTest, APieceWithoutSocketsOrEyesIsNotCrafted) {
    const int64_t bare = PieceWithSockets(WEAPON_1, 0, 0);
    const int64_t socketed = PieceWithSockets(WEAPON_1, 0, 1);
    Give(MONSTER_EYE, 0);

    ExpectNoChange([&] {
        EXPECT_FALSE(crafting.CraftEquipmentOption(bare));
        EXPECT_FALSE(crafting.CraftEquipmentOption(socketed));
    });
}

TEST_F(CraftingRulesTest, ACraftWhoseDrawFindsNoOptionLeavesEverySocketAsItWas) {
    // A stat that weapons may roll, with options only above the grade of the piece.
    const ItemType weapon = TableManager::ItemInfoTable()[WEAPON_1].Type;
    // Collects the stats that existing weapon options use, so that the row added below is certain
    // to be the sole option of its stat.
    std::set<StatType> rolled;
    for (const auto& [id, row] : TableManager::CraftingStatInfoTable()) {
        if (std::ranges::find(row.EquipmentTypes, static_cast<int>(weapon)) != row.EquipmentTypes.end()) {
            rolled.insert(row.StatType);
        }
    }
    const StatType unrolled =
        rolled.contains(StatType::MOD_FINAL_DEX) ? StatType::ADD_AGI : StatType::MOD_FINAL_DEX;
    ASSERT_FALSE(rolled.contains(unrolled));
    // Being allowed for weapons puts the stat into the pool, while grade 6 keeps its option out of
    // reach of this piece.
    PutRows(TableManager::CraftingStatInfoTable(), {{.Id = 9901,
                                                     .Grade = 6,
                                                     .EquipmentTypes = {static_cast<int>(weapon)},
                                                     .StatType = unrolled,
                                                     .StatValue = 1,
                                                     .Chance = 1}});
    const int64_t dbKey = PieceWithSockets(WEAPON_1, 0, 2);
    Give(MONSTER_EYE, CraftingRules::GetCraftingCost(WEAPON_1));
    // The first socket takes the first stat and an option of it; the second takes the stat without one.
    const std::vector<StatType> pool = crafting.GetAvailableCraftingStatTypeByItemType(weapon).ToVector();
    const auto at = std::ranges::find(pool, unrolled);
    // The first draw of 0 takes the front of the pool, so the wanted stat must not stand there.
    ASSERT_NE(at, pool.begin());
    // The front stat has left the pool, so the wanted one moves down by one place and the pool is
    // one shorter. Adding 0.5 aims at the middle of its slot, away from rounding at the edges. In
    // a pool of 5 with the stat at index 3 this gives 2.5 / 4 = 0.625, which falls into slot 2 of
    // the remaining 4.
    const double second =
        (static_cast<double>(at - pool.begin() - 1) + 0.5) / static_cast<double>(pool.size() - 1);
    DrawInTurn({0, second, 0});

    // The first socket had a valid option, but a craft is all or nothing: one socket without an
    // option means that none is written.
    ExpectNoChange([&] { EXPECT_FALSE(crafting.CraftEquipmentOption(dbKey)); });
    EXPECT_EQ(Piece(dbKey).CraftingStatIdList, (std::vector<int64_t>{0, 0}));
}

TEST_F(CraftingRulesTest, ALegendOptionCountsOnlyUntilTheFirstEmptySocket) {
    PutRows(TableManager::CraftingStatInfoTable(),
            {{.Id = 9001, .Grade = 5, .StatType = StatType::CRI_DMG, .StatValue = 1}});
    const int64_t dbKey = PieceWithSockets(WEAPON_1, 0, 2);

    // The scan stops at the first 0, so the grade 5 option behind it is not seen.
    Piece(dbKey).CraftingStatIdList = {0, 9001};
    EXPECT_FALSE(crafting.HasLegendCraftingStatValue(dbKey));
    Piece(dbKey).CraftingStatIdList = {9001, 0};
    EXPECT_TRUE(crafting.HasLegendCraftingStatValue(dbKey));
}

TEST_F(CraftingRulesTest, AnOptionGrowsWithTheItemsMultiplierForSomeStats) {
    PutRows(TableManager::ItemInfoTable(),
            {{.Id = 10199, .Type = ItemType::WEAPON, .MultipleCraftingStat = 1.5}});
    PutRows(TableManager::CraftingStatInfoTable(),
            {{.Id = 9001, .StatType = StatType::CRI_DMG, .StatValue = 10},
             {.Id = 9002, .StatType = StatType::CRI_CHANCE, .StatValue = 10}});

    // Critical damage is multiplied, 10 * 1.5 = 15, while critical chance below stays at 10.
    EXPECT_EQ(crafting.GetEquipmentCraftingStat(10199, 9001)->Value, 15);
    EXPECT_EQ(crafting.GetEquipmentCraftingStat(10199, 9002)->Value, 10);
    // Id 0 is an empty socket and yields no stat at all.
    EXPECT_FALSE(crafting.GetEquipmentCraftingStat(10199, 0));
}

TEST_F(CraftingRulesTest, ExpectedCraftsMultiplyTheOddsOfTheBestOptions) {
    // Of the weights 243, 81 and 27 of grades 1 to 3, the best option of a type comes once in 13 crafts.
    EXPECT_EQ(crafting.CraftEquipmentOptionElevateValue(Piece(PieceWithSockets(WEAPON_3, 0, 1))), 13);
    // The sockets multiply: 351 / 27 = 13 for one, 13 * 13 = 169 for two. The first grade weapon
    // below has a single grade to draw from, so its best option is certain and the value is 1;
    // without sockets it is 0.
    EXPECT_EQ(crafting.CraftEquipmentOptionElevateValue(Piece(PieceWithSockets(WEAPON_3, 0, 2))), 169);
    EXPECT_EQ(crafting.CraftEquipmentOptionElevateValue(Piece(PieceWithSockets(WEAPON_1, 0, 1))), 1);
    EXPECT_EQ(crafting.CraftEquipmentOptionElevateValue(Piece(PieceWithSockets(WEAPON_1, 0, 0))), 0);
}

TEST_F(CraftingRulesTest, DisassemblyPaysTwoHundredTimesTheHalfSellPriceOrTheExchangePrice) {
    // An odd price shows the rounding: half of 101 is cut to 50, and 50 * 200 = 10,000, where 50.5
    // would have paid 10,100.
    EditRow(TableManager::ItemInfoTable(), WEAPON_1, [](ItemInfoData& row) { row.SellPrice = 101; });
    const int64_t safe = AddPiece(WEAPON_1, 4);
    const int64_t risky = AddPiece(WEAPON_1, 5);
    // Read before the disassembly, because the price is looked up by the key of a piece that is
    // about to disappear. Upgrade 5 is paid by this price, upgrade 4 still by the sell price.
    const Decimal riskyPrice = state.Exchange().GetUserEquipmentExchangePrice(risky);
    Decimal gold;

    ExpectChangesMarked([&] { EXPECT_TRUE(crafting.DisassembleEquipment(safe, gold, disassembleError)); });
    EXPECT_EQ(gold, 10'000);
    EXPECT_TRUE(crafting.DisassembleEquipment(risky, gold, disassembleError));
    EXPECT_EQ(gold, riskyPrice * 200);
    EXPECT_EQ(CountOf(GOLD), 10'000 + riskyPrice * 200);
}

TEST_F(CraftingRulesTest, LockedPiecesAndThoseInUseAreNotDisassembled) {
    const int64_t locked = AddPiece(WEAPON_1);
    const int64_t shown = AddPiece(HELMET_1);
    crafting.SetEquipmentLock(locked, true);
    // A piece on show counts as in use and is refused with the same error as an equipped one.
    records.showcaseEquipmentMap.Set(HELMET_1, shown);
    Decimal gold;

    ExpectNoChange([&] {
        EXPECT_FALSE(crafting.DisassembleEquipment(locked, gold, disassembleError));
        EXPECT_EQ(disassembleError, DisassembleEquipmentErrorType::LOCKED);
        EXPECT_FALSE(crafting.DisassembleEquipment(shown, gold, disassembleError));
        EXPECT_EQ(disassembleError, DisassembleEquipmentErrorType::IS_EQUIPPED);
        EXPECT_FALSE(crafting.DisassembleEquipment(12345, gold, disassembleError));
        EXPECT_EQ(disassembleError, DisassembleEquipmentErrorType::NOT_EXIST);
    });
    // The lock is part of the save, so it still holds after a reload.
    EXPECT_TRUE(Reloaded()->Crafting().GetEquipmentLock(locked));
}

}  // namespace
}  // namespace ember
