/*
 * Puts pieces of equipment on display in the showcase and checks the stats they give, which pieces
 * are refused and when a better one is found. Display state lives in the save as a map from item
 * id to a piece's key, and the stat totals are worked out from it and from the pieces' upgrade
 * levels. Some tests write that map or a piece directly, to reach states that the normal calls
 * refuse or clean up. They then run the step that reads the save again before looking at the
 * result.
 */
#include <limits>

#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "tables/rows/ItemRows.h"
#include "tests/player/rules/equipment/EquipmentTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using enum CanAddEquipmentToShowcaseErrorType;

// The showcase group that WEAPON_1 belongs to.
constexpr int GROUP = 1;

class ShowcaseRulesTest : public EquipmentTest {
protected:
    ShowcaseRulesTest() {
        // Known numbers replace the row's base stat and three of its further stats. CRI_DMG at
        // levels 5, 7 and 9 uses different values, so a sum tells which levels were counted.
        EditRow(TableManager::ShowcaseInfoTable(), WEAPON_1, [](ShowcaseInfoData& row) {
            row.BaseStatType = StatType::ADD_STR;
            row.BaseStatValue = 10;
            row.AddBaseStatValue = 2;
            row.StatType5 = StatType::CRI_DMG;
            row.StatValue5 = 5;
            row.StatType7 = StatType::CRI_DMG;
            row.StatValue7 = 7;
            row.StatType9 = StatType::CRI_DMG;
            row.StatValue9 = 9;
        });
    }

    // The reason for a refusal is left in error, which the tests read straight after the call.
    bool Show(int64_t dbKey) { return showcase.AddEquipmentToShowcase(dbKey, error); }

    ShowcaseRules& showcase = state.Showcase();
    CanAddEquipmentToShowcaseErrorType error{};
};

// The base stat is 10 plus 2 for the square of the level: at level 8, 10 + 64 * 2 = 138. The stats
// of levels 5 and 7 follow it and that of level 9 is not reached, which makes three entries.
// Passing true lists the unreached ones as well, and an item without a row gives an empty list.
TEST_F(ShowcaseRulesTest, APieceGivesItsBaseStatBySquareAndTheFurtherStatsAtTheirLevels) {
    const std::vector<StatData> stats =
        ShowcaseRules::GetShowcaseEquipmentStatMapByItemId(WEAPON_1, 8, false);

    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0], StatData(StatType::ADD_STR, 138));
    EXPECT_EQ(stats[2], StatData(StatType::CRI_DMG, 7));
    EXPECT_EQ(ShowcaseRules::GetShowcaseEquipmentStatMapByItemId(WEAPON_1, 0, true).size(), 5u);
    EXPECT_TRUE(ShowcaseRules::GetShowcaseEquipmentStatMapByItemId(777, 8, true).empty());
}

// The level is held to 0 through 11 before it is squared. Otherwise -11 would give as much as 11,
// and two billion squared would not fit in an int.
TEST_F(ShowcaseRulesTest, AnUpgradeBeyondTheReachableLevelsCountsAsTheNearestLevel) {
    struct Case {
        int upgrade;
        int counted;
    };
    for (const Case& c : {Case{-11, 0}, Case{12, 11}, Case{2'000'000'000, 11}}) {
        const std::vector<StatData> stats =
            ShowcaseRules::GetShowcaseEquipmentStatMapByItemId(WEAPON_1, c.upgrade, false);
        const std::vector<StatData> reachable =
            ShowcaseRules::GetShowcaseEquipmentStatMapByItemId(WEAPON_1, c.counted, false);
        EXPECT_EQ(stats, reachable) << c.upgrade;
    }
}

// Both pieces are the same item, so the second takes the first one's place. The old piece stays
// owned. CRI_DMG goes from 5 at level 6 to 5 + 7 + 9 = 21 at level 9.
TEST_F(ShowcaseRulesTest, ShowingABetterPieceFreesTheOldOneAndChangesTheStats) {
    const int64_t old = AddPiece(WEAPON_1, 6);
    const int64_t better = AddPiece(WEAPON_1, 9);
    ASSERT_TRUE(Show(old));
    const double before = showcase.GetShowcaseStatValue(StatType::CRI_DMG);

    ExpectChangesMarked([&] { EXPECT_TRUE(Show(better)); });
    EXPECT_FALSE(showcase.IsEquippedShowcaseByDBKey(old));
    EXPECT_TRUE(state.Equipment().HasEquipment(old));
    EXPECT_EQ(before, 5);
    EXPECT_EQ(showcase.GetShowcaseStatValue(StatType::CRI_DMG), 5 + 7 + 9);
    EXPECT_EQ(showcase.GetShowcaseStatValue(StatType::ADD_STR), 10 + 81 * 2);
}

TEST_F(ShowcaseRulesTest, WearingAShownPieceTakesItOffDisplayAsANewStartWould) {
    const int64_t piece = AddPiece(WEAPON_1, 6);
    ASSERT_TRUE(Show(piece));

    ExpectChangesMarked([&] { state.Equipment().EquipEquipment(piece); });
    EXPECT_FALSE(showcase.IsEquippedShowcaseByDBKey(piece));
    EXPECT_EQ(showcase.GetShowcaseStatValue(StatType::CRI_DMG), 0);
    // The stats are built anew from the save and must equal the running state's, so nothing of the
    // worn piece may linger in either.
    const auto reloaded = Reloaded();
    reloaded->LifeCycle().InitUserData();
    EXPECT_EQ(reloaded->StatsOf(StatSource::SHOWCASE), state.StatsOf(StatSource::SHOWCASE));
}

// A save may hold a worn piece on display: a start takes that one off, and leaves a piece that is not worn.
TEST_F(ShowcaseRulesTest, AStartTakesOnlyAWornPieceOffDisplay) {
    const int64_t piece = AddPiece(WEAPON_1);
    ASSERT_TRUE(Show(piece));
    state.LifeCycle().InitUserData();
    EXPECT_TRUE(showcase.IsEquippedShowcaseByDBKey(piece)) << "not worn";

    // Written straight into the save, because EquipEquipment would take the piece off display
    // itself and leave the start nothing to do.
    records.equippedEquipmentMap.Set(ItemType::WEAPON, piece);
    state.LifeCycle().InitUserData();
    EXPECT_FALSE(showcase.IsEquippedShowcaseByDBKey(piece));
}

TEST_F(ShowcaseRulesTest, APieceThatTheSaveShowsUnderASecondItemGivesOnce) {
    // Without a showcase row for WEAPON_3 the second entry might be passed over for that reason
    // alone, and the test would prove nothing.
    ASSERT_TRUE(TableManager::ShowcaseInfoTable().GetValue(WEAPON_3));
    const int64_t piece = AddPiece(WEAPON_1, 9);
    ASSERT_TRUE(Show(piece));
    records.showcaseEquipmentMap.Set(WEAPON_3, piece);

    // The map was changed behind the rules' back, so the totals must be worked out again. One
    // piece at level 9 gives 10 + 81 * 2 = 172, not twice that.
    showcase.UpdateShowcaseStatValue();
    EXPECT_EQ(showcase.GetShowcaseStatValue(StatType::ADD_STR), 10 + 81 * 2);
}

TEST_F(ShowcaseRulesTest, APieceInUseOrWithoutARowIsNotShown) {
    const int64_t worn = AddPiece(WEAPON_1);
    const int64_t shown = AddPiece(WEAPON_1);
    state.Equipment().EquipEquipment(worn);
    ASSERT_TRUE(Show(shown));
    // This item is known as a weapon but has no showcase row, which separates its error from that
    // of the key 999, which nobody owns.
    PutRows(TableManager::ItemInfoTable(), {{.Id = 10199, .Type = ItemType::WEAPON}});
    const int64_t unlisted = AddPiece(10199);

    ExpectNoChange([&] {
        EXPECT_FALSE(Show(worn));
        EXPECT_EQ(error, IS_EQUIPPED_EQUIPMENT);
        EXPECT_FALSE(Show(shown));
        EXPECT_EQ(error, IS_EQUIPPED_EQUIPMENT);
        EXPECT_FALSE(Show(unlisted));
        EXPECT_EQ(error, IS_NOT_SHOWCASE_EQUIPMENT);
        EXPECT_FALSE(Show(999));
        EXPECT_EQ(error, DONT_HAVE_EQUIPMENT);
    });

    // Being on display also protects a piece from being disassembled.
    Decimal gold;
    DisassembleEquipmentErrorType disassembleError{};
    EXPECT_FALSE(state.Crafting().DisassembleEquipment(shown, gold, disassembleError));
}

TEST_F(ShowcaseRulesTest, OnlyHigherFreePiecesCanImproveAGroup) {
    const int64_t shown = AddPiece(WEAPON_1, 7);
    const int64_t same = AddPiece(WEAPON_1, 7);
    ASSERT_TRUE(Show(shown));
    // The upgrade map is made after the pieces are added, and again after the next one, before the
    // rules are asked for improvements.
    state.Manufacture().MakeUpgradeMap();
    OrderedSet<int64_t> better;

    EXPECT_FALSE(showcase.CanUpdateShowcaseEquipment(GROUP, &better));
    // The list of better pieces is optional, and the answer is the same without it.
    EXPECT_FALSE(showcase.CanUpdateShowcaseEquipment(GROUP, nullptr));

    const int64_t higher = AddPiece(WEAPON_1, 8);
    state.Manufacture().MakeUpgradeMap();
    EXPECT_TRUE(showcase.CanUpdateShowcaseEquipment(GROUP, &better));
    EXPECT_THAT(better.ToVector(), ElementsAre(higher));
    // The two free pieces have different keys, so the match above really excludes the one of equal
    // level.
    EXPECT_NE(same, higher);
}

// A save can hold a shown piece below every level; each free piece is then better.
TEST_F(ShowcaseRulesTest, AShownPieceBelowEveryLevelCanBeImprovedByAnyFreePiece) {
    const int64_t shown = AddPiece(WEAPON_1);
    ASSERT_TRUE(Show(shown));
    // Set after the piece is shown, since the case is about a saved level. A free piece at level 0
    // still counts as higher than -3.
    Piece(shown).Upgrade = -3;
    const int64_t free = AddPiece(WEAPON_1);
    state.Manufacture().MakeUpgradeMap();
    OrderedSet<int64_t> better;

    EXPECT_TRUE(showcase.CanUpdateShowcaseEquipment(GROUP, &better));
    EXPECT_THAT(better.ToVector(), ElementsAre(free));
}

TEST_F(ShowcaseRulesTest, AShownPieceSavedFarPastTheTopLevelIsImprovedByNone) {
    const int64_t shown = AddPiece(WEAPON_1);
    ASSERT_TRUE(Show(shown));
    // Looking for levels from one above this would overflow an int, so the saved level must be
    // bounded first. Even a piece at the highest upgrade is then no improvement.
    Piece(shown).Upgrade = std::numeric_limits<int>::max();
    AddPiece(WEAPON_1, GameVariables::MaxEquipmentUpgrade);
    state.Manufacture().MakeUpgradeMap();

    EXPECT_FALSE(showcase.CanUpdateShowcaseEquipment(GROUP, nullptr));
}

// Two free pieces tie at level 7, and the one added first wins. The other is no better than what
// is then shown, so a second call changes nothing.
TEST_F(ShowcaseRulesTest, ShowingAllTakesTheFirstOfTheBestFreePieces) {
    const int64_t low = AddPiece(WEAPON_1, 5);
    ASSERT_TRUE(Show(low));
    const int64_t first = AddPiece(WEAPON_1, 7);
    AddPiece(WEAPON_1, 7);
    std::vector<ItemType> shownTypes;

    EXPECT_TRUE(showcase.AddAllEquipmentToShowcase(GROUP, shownTypes));
    EXPECT_THAT(shownTypes, ElementsAre(ItemType::WEAPON));
    EXPECT_EQ(records.showcaseEquipmentMap.At(WEAPON_1), first);

    ExpectNoChange([&] { EXPECT_FALSE(showcase.AddAllEquipmentToShowcase(GROUP, shownTypes)); });
    // A group without any items has nothing to show and reports false.
    EXPECT_FALSE(showcase.AddAllEquipmentToShowcase(999, shownTypes));
}

}  // namespace
}  // namespace ember
