/*
 * Checks the life of an equipment piece: how it is made, worn, listed, sorted, valued and removed.
 * Most tests add pieces through the rules and then compare two views of the result, the saved
 * records and the stat totals, which have to stay in step. Some write to the records directly to
 * build states that a save could hold but the rules would not produce. Others reload the player or
 * take a snapshot to see what the same records give there.
 */
#include <limits>

#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentServices.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tests/player/rules/equipment/EquipmentTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using enum EquipmentSortOrderType;

// Keeps the item ids of the acquisitions announced, in order, so that a test can also see which
// pieces were added silently.
class Announcements final : public EquipmentServices {
public:
    void ShowItemAcquisition(int64_t itemId) override { shown.push_back(itemId); }

    std::vector<int64_t> shown;
};

class EquipmentRulesTest : public EquipmentTest {
protected:
    EquipmentRules& equipment = state.Equipment();
};

TEST_F(EquipmentRulesTest, ANewPieceRollsItsSocketsAndGainsOneAtEachOpeningUpgrade) {
    struct Case {
        int upgrade;
        double draw;
        size_t sockets;
    };
    // The draw settles the first 0 to 3 sockets and the upgrade adds fixed ones: +9 brings two
    // more, +11 a third. So a +9 piece has 0 + 2 sockets at the lowest draw and 3 + 2 at the
    // highest. An empty socket is stored as 0.
    for (const Case& test : {Case{0, 0.0, 0}, Case{0, 0.999, 3}, Case{9, 0.0, 2}, Case{9, 0.999, 5},
                             Case{11, 0.0, 3}, Case{11, 0.999, 6}}) {
        DrawAlways(test.draw);
        const int64_t dbKey = AddPiece(WEAPON_1, test.upgrade);
        EXPECT_EQ(Piece(dbKey).CraftingStatIdList, std::vector<int64_t>(test.sockets, 0)) << test.upgrade;
    }
}

TEST_F(EquipmentRulesTest, ANewPieceIsSavedWithItsHighestUpgrade) {
    ExpectChangesMarked([&] { AddPiece(WEAPON_1, 7); });

    // The highest upgrade is kept by item id, not by piece key.
    EXPECT_EQ(records.maxEquipmentUpgradeValueMap.At(WEAPON_1), 7);
    EXPECT_EQ(Reloaded()->Equipment().GetTotalEquipmentCount(), 1);
}

TEST_F(EquipmentRulesTest, OnlyTheSixthGradeIsAnnouncedAndTheBestGradesComeLocked) {
    auto& announced = services.Install<EquipmentServices, Announcements>();
    PutRows(TableManager::ItemInfoTable(), {{.Id = 10107, .Type = ItemType::WEAPON, .Grade = 7}});

    const UserEquipmentInfo* sixth = equipment.AddEquipment(WEAPON_6, 0, LogSourceType::store);
    const UserEquipmentInfo* seventh = equipment.AddEquipment(10107, 0, LogSourceType::store);
    // The last argument silences the announcement but not the lock: this piece still comes locked.
    const UserEquipmentInfo* quiet = equipment.AddEquipment(WEAPON_6, 0, LogSourceType::store, false);
    const UserEquipmentInfo* fifth = equipment.AddEquipment(WEAPON_5, 0, LogSourceType::store);

    EXPECT_THAT(announced.shown, ElementsAre(WEAPON_6));
    // These pointers are read after further pieces were added, so the map has to keep its entries
    // in place as it grows.
    EXPECT_TRUE(sixth->IsLocked && seventh->IsLocked && quiet->IsLocked);
    EXPECT_FALSE(fifth->IsLocked);
}

TEST_F(EquipmentRulesTest, ATakenKeyOrAnUnknownItemGivesNoPiece) {
    records.equipmentMap.Add(1, UserEquipmentInfo(1, WEAPON_1, 0, 0));

    // The first key that the player hands out is 1, which the record above already holds, so the
    // new piece is refused rather than written over the old one.
    EXPECT_EQ(equipment.AddEquipment(WEAPON_1, 0, LogSourceType::store), nullptr);
    equipment.AddEquipment(UserEquipmentInfo(99, 777, 0, 0), LogSourceType::none);
    // The overload that takes a ready piece follows the same rule: key 1 keeps its WEAPON_1 and
    // the WEAPON_3 is dropped.
    ExpectNoChange(
        [&] { equipment.AddEquipment(UserEquipmentInfo(1, WEAPON_3, 5, 2), LogSourceType::none); });
    EXPECT_EQ(equipment.GetTotalEquipmentCount(), 1);
    EXPECT_EQ(Piece(1).ItemId, WEAPON_1);
}

TEST_F(EquipmentRulesTest, WearingAPieceFillsItsSlotAndTheStats) {
    const int64_t first = AddPiece(WEAPON_1);
    const int64_t second = AddPiece(WEAPON_3);

    ExpectChangesMarked([&] { equipment.EquipEquipment(first); });
    const double firstPower = equipment.GetEquipmentTotalStat(StatType::ADD_MAX_POWER);
    equipment.EquipEquipment(second);

    EXPECT_GT(firstPower, 0);
    EXPECT_GT(equipment.GetEquipmentTotalStat(StatType::ADD_MAX_POWER), firstPower);
    EXPECT_FALSE(equipment.IsEquippedEquipment(first));
    EXPECT_EQ(equipment.GetEquippedEquipmentInfo(ItemType::WEAPON)->DBKey, second);

    // Wearing the piece that is already in its slot has to return early, without marking anything
    // to be saved.
    services.marks.clear();
    equipment.EquipEquipment(second);
    EXPECT_TRUE(services.marks.empty());
}

TEST_F(EquipmentRulesTest, APieceThatTheSaveWearsInTwoSlotsGivesOnce) {
    const int64_t piece = AddPiece(WEAPON_1);
    equipment.EquipEquipment(piece);
    const double once = equipment.GetEquipmentTotalStat(StatType::ADD_MAX_POWER);
    // Written straight into the records, because EquipEquipment takes just a key and puts the
    // piece in the slot of its own type.
    records.equippedEquipmentMap.Set(ItemType::HELMET, piece);
    // A second weapon in a slot that no equipment has.
    records.equippedEquipmentMap.Set(ItemType::MATERIAL, AddPiece(WEAPON_1));

    // The total is built anew from the slots: the weapon counts once although two slots name it,
    // and the MATERIAL slot gives nothing.
    equipment.UpdateEquipmentTotalStat();
    EXPECT_EQ(equipment.GetEquipmentTotalStat(StatType::ADD_MAX_POWER), once);
}

TEST_F(EquipmentRulesTest, TheStatsKeptUpEqualThoseAfterAReload) {
    // The high draw gives the weapon its full number of sockets, so that the crafting below has
    // one to fill.
    DrawAlways(0.999);
    const int64_t weapon = AddPiece(WEAPON_3, 9);
    const int64_t helmet = AddPiece(HELMET_1, 2);
    equipment.EquipEquipment(weapon);
    equipment.EquipEquipment(helmet);
    Give(GameVariables::MonsterEyeId, 100);
    ASSERT_TRUE(state.Crafting().CraftEquipmentOption(weapon));

    const auto reloaded = Reloaded();
    RebuildStatSources(*reloaded);
    // The left side is computed from the saved records alone, the right side was adjusted step by
    // step by wearing and crafting. A step that forgets to update the stats shows up as a
    // difference here.
    EXPECT_EQ(reloaded->StatsOf(StatSource::EQUIPMENT), state.StatsOf(StatSource::EQUIPMENT));
    // Two empty maps would be equal too, so this makes sure that there was something to compare.
    EXPECT_NE(state.StatsOf(StatSource::EQUIPMENT), StatMap());
}

TEST_F(EquipmentRulesTest, WearingAPieceTakesItOffTheBossDoll) {
    Give(BossDollRules::GetBossDollLevelUpMaterialId(BossDollType::UNCOMMON), 1);
    ASSERT_TRUE(state.BossDolls().AddBossDoll(BossDollType::UNCOMMON));
    const int64_t dbKey = AddPiece(WEAPON_1);
    ASSERT_TRUE(state.BossDollEquipment().EquipBossDollEquipment(BossDollType::UNCOMMON, dbKey));

    // A piece has one wearer at a time. The player takes it over from the doll without a separate
    // call to take it off there.
    equipment.EquipEquipment(dbKey);

    EXPECT_FALSE(state.BossDollEquipment().IsEquippedBossDollEquipment(dbKey));
    EXPECT_THAT(equipment.GetEquippedEquipmentAnyoneDBKeySet().ToVector(), ElementsAre(dbKey));
}

TEST_F(EquipmentRulesTest, RemovingAPieceTakesItOutOfEveryPlace) {
    const int64_t worn = AddPiece(WEAPON_1);
    const int64_t shown = AddPiece(HELMET_1);
    const int64_t other = AddPiece(HELMET_1);
    equipment.EquipEquipment(worn);
    // The showcase maps an item id to one piece. Both helmets share the id, so removing a piece
    // has to compare the key as well.
    records.showcaseEquipmentMap.Set(HELMET_1, shown);

    ExpectChangesMarked([&] {
        equipment.RemoveEquipment(other, LogSourceType::disassemble);
        equipment.RemoveEquipment(worn, LogSourceType::disassemble);
    });
    // The other helmet is gone, but the showcase still names the one it shows.
    EXPECT_TRUE(records.showcaseEquipmentMap.Contains(HELMET_1));
    EXPECT_FALSE(records.equippedEquipmentMap.Contains(ItemType::WEAPON));
    EXPECT_EQ(equipment.GetEquipmentTotalStat(StatType::ADD_MAX_POWER), 0);

    equipment.RemoveEquipment(shown, LogSourceType::disassemble);
    EXPECT_FALSE(records.showcaseEquipmentMap.Contains(HELMET_1));
    // A second removal of the same key finds nothing and must not mark a change.
    ExpectNoChange([&] { equipment.RemoveEquipment(shown, LogSourceType::disassemble); });
}

TEST_F(EquipmentRulesTest, ListsTakeEachPieceOnceForEveryTypeAsked) {
    const int64_t weapon = AddPiece(WEAPON_1);
    const int64_t helmet = AddPiece(HELMET_1);
    const auto keysOf = [](const EquipmentRules::EquipmentList& list) {
        std::vector<int64_t> keys;
        for (const UserEquipmentInfo* piece : list) {
            keys.push_back(piece->DBKey);
        }
        return keys;
    };

    // The types are walked as given, so a type asked for twice gives its pieces twice. Callers
    // that want no repeats must pass distinct types. With no types given, each piece comes once.
    EXPECT_THAT(keysOf(equipment.GetUserEquipmentList({ItemType::WEAPON, ItemType::WEAPON})),
                ElementsAre(weapon, weapon));
    EXPECT_THAT(keysOf(equipment.GetUserEquipmentList()), ElementsAre(weapon, helmet));
}

TEST_F(EquipmentRulesTest, SortingFollowsTheKeysThenTheHigherItem) {
    const int64_t low = AddPiece(WEAPON_1, 5);
    const int64_t high = AddPiece(WEAPON_3, 2);
    const int64_t newest = AddPiece(WEAPON_1, 5);
    const int64_t helmet = AddPiece(HELMET_1, 5);
    // A front item id puts the pieces of that item ahead of the others; 0 matches none. The sort
    // keys then apply in turn, the first one that differs deciding.
    const auto sorted = [&](int64_t front, std::vector<EquipmentSortOrderType> keys) {
        EquipmentRules::EquipmentList list = equipment.GetUserEquipmentList();
        equipment.SortEquipmentList(list, front, keys);
        std::vector<int64_t> order;
        for (const UserEquipmentInfo* piece : list) {
            order.push_back(piece->DBKey);
        }
        return order;
    };

    EXPECT_THAT(sorted(0, {DBKEY_DES}), ElementsAre(helmet, newest, high, low));
    EXPECT_THAT(sorted(0, {UPGRADE_DES, DBKEY_ASC}), ElementsAre(low, newest, helmet, high));
    EXPECT_THAT(sorted(HELMET_1, {DBKEY_ASC}), ElementsAre(helmet, low, high, newest));
    // The piece at +2 is the lowest upgrade here; the other three are at +5.
    EXPECT_THAT(sorted(0, {UPGRADE_ASC}).front(), high);
    // With no keys the higher item id wins: 10201 comes before 10103 and 10101.
    EXPECT_EQ(sorted(0, {}).front(), helmet);
}

TEST_F(EquipmentRulesTest, AStatGrowsFromItsValueAtThePlusOne) {
    // The base is the value at +1, so +0 lies one step below it: 10 - 4 = 6.
    EXPECT_EQ(EquipmentRules::GetEquipmentStatValue(0, 10, 4), 6);
    EXPECT_EQ(EquipmentRules::GetEquipmentStatValue(1, 10, 4), 10);
    // 2 - 4 would be negative and is held at 0, while the base of -3 in the next check stays as it
    // is.
    EXPECT_EQ(EquipmentRules::GetEquipmentStatValue(0, 2, 4), 0);
    EXPECT_EQ(EquipmentRules::GetEquipmentStatValue(5, -3, 0), -3);
    // A saved or another player's upgrade beyond the levels that upgrading reaches counts as the nearest.
    EXPECT_EQ(EquipmentRules::GetEquipmentStatValue(std::numeric_limits<int>::min(), 10, 4), 6);
    EXPECT_EQ(EquipmentRules::GetEquipmentStatValue(std::numeric_limits<int>::max(), 10, 4),
              10 + 4 * (GameVariables::MaxEquipmentUpgrade - 1));
    EXPECT_EQ(equipment.GetEquipmentStatValueById(WEAPON_1, 0).size(), 21u);
    EXPECT_TRUE(equipment.GetEquipmentStatValueById(777, 0).empty());
}

TEST_F(EquipmentRulesTest, APiecesPowerIsKeptUntilItGoes) {
    const int64_t weak = AddPiece(WEAPON_1);
    const int64_t strong = AddPiece(WEAPON_5);

    const double weakPower = equipment.GetEquipPower(weak, 0);
    EXPECT_GT(equipment.GetEquipPower(strong, 0), weakPower);
    // The piece itself is at +0. Asking with 4 after asking with 0 has to give a larger power, so
    // a kept result must not be reused for another upgrade.
    EXPECT_GT(equipment.GetEquipPower(weak, 4), weakPower);
}

TEST_F(EquipmentRulesTest, ASnapshotCountsAndListsEveryHighTypeAsEquipment) {
    PutRows(TableManager::ItemInfoTable(), {{.Id = 900, .Type = ItemType::SERVER_RANDOM_BOX}});

    // Put straight into the records, as this type is not equipment to the player's own rules.
    records.equipmentMap.Add(1, UserEquipmentInfo(1, 900, 0, 0));

    EXPECT_FALSE(equipment.IsEquipmentItemType(900));
    EXPECT_TRUE(equipment.IsEquipmentItemType(WEAPON_1));
    EXPECT_TRUE(equipment.GetUserEquipmentList().empty());

    // The snapshot reads the same records but takes a wider range of types as equipment, so the
    // piece that the player's list leaves out appears in it.
    const auto snapshot = Snapshot();
    EXPECT_TRUE(snapshot->Equipment().IsEquipmentItemType(900));
    EXPECT_EQ(snapshot->Equipment().GetUserEquipmentList().size(), 1u);
}

}  // namespace
}  // namespace ember
