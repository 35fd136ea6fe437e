/*
 * Tests the popup that plans as many pieces of equipment as the player's materials allow and makes
 * them in one press. A test stocks the fixture's player, opens the popup, then checks the plan and
 * its costs, the notices, or what the player holds after a run. Recipes are found in the shipped
 * tables by their shape and not by id, and an id of 0 means that none fits. Stock is given before
 * Open, since tests read the plan straight after it. Automatic upgrades are on until a test turns
 * them off, and while on they make a run ask for gold and stones too.
 */
#include <functional>
#include <vector>

#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/crafting/UICraftAllPopup.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t STONES = GameVariables::UpgradeStoneItemId;
constexpr int COPIES = 3;

class UICraftAllPopupTest : public UITest {
protected:
    // The recipe searches below read these tables, so they have to be in place before a helper
    // runs. Members are initialised ahead of this body, so `player` is created before the call.
    UICraftAllPopupTest() { UseShippedTables(); }

    /// The first piece of equipment that is made of items alone, and enough of them for `copies`.
    int64_t GiveMaterialsOfOnePiece(int copies) {
        // The first match in table order wins, so tests work with the returned id and not with a
        // fixed one.
        for (const auto& [id, row] : TableManager::ManufactureInfoTable()) {
            const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(id);
            if (!row.Show || !item || !IsEquipmentItemType(item->Type) || !IsMadeOfItems(id)) {
                continue;
            }
            for (const ManufactureRules::Material& m : ManufactureRules::GetManufactureMaterials(id)) {
                if (m.itemId != 0) {
                    // SetItem replaces the count: an entry of 5 with 3 copies leaves the player
                    // with 15, whatever was there before.
                    player->Items().SetItem(m.itemId, Decimal(m.count * copies));
                }
            }
            return id;
        }
        return 0;
    }

    // A recipe whose entries all have an id of 0 gives false as well, since no stock would limit
    // how many copies it makes.
    bool IsMadeOfItems(int64_t id) const {
        bool any = false;
        for (const ManufactureRules::Material& m : ManufactureRules::GetManufactureMaterials(id)) {
            if (m.itemId != 0) {
                any = true;
                if (player->Equipment().IsEquipmentItemType(m.itemId)) {
                    return false;
                }
            }
        }
        return any;
    }

    /// The first shown recipe of equipment that takes a piece of equipment, and that material.
    std::pair<int64_t, ManufactureRules::Material> RecipeOfAPiece() const {
        // Without a match the pair comes back value-initialised, so a test has to check its id
        // against 0 before using the material.
        for (const auto& [id, row] : TableManager::ManufactureInfoTable()) {
            if (!row.Show || !player->Equipment().IsEquipmentItemType(id)) {
                continue;
            }
            for (const ManufactureRules::Material& m : ManufactureRules::GetManufactureMaterials(id)) {
                if (m.itemId != 0 && player->Equipment().IsEquipmentItemType(m.itemId)) {
                    return {id, m};
                }
            }
        }
        return {};
    }

    /// The items of the recipe, enough for `copies`, and no piece.
    void GiveItemMaterials(int64_t id, int copies) {
        // Pieces among the materials are left to the test, which adds them with AddPiece at the
        // upgrade level it wants.
        for (const ManufactureRules::Material& m : ManufactureRules::GetManufactureMaterials(id)) {
            if (m.itemId != 0 && !player->Equipment().IsEquipmentItemType(m.itemId)) {
                player->Items().SetItem(m.itemId, Decimal(m.count * copies));
            }
        }
    }

    // Adds to the present count, where the helpers above replace it: stock for 3 copies becomes
    // stock for 4.
    void DropMaterialsOfACopy(int64_t id) {
        for (const ManufactureRules::Material& m : ManufactureRules::GetManufactureMaterials(id)) {
            if (m.itemId != 0) {
                player->Items().AddItemCount(m.itemId, Decimal(m.count), LogSourceType::item_use);
            }
        }
    }

    // Overwrites both counts, so an amount of gold or stones that a recipe needed and that was set
    // earlier is replaced too.
    void GiveEnoughForTheUpgrades() {
        player->Items().SetItem(GOLD, 1'000'000'000);
        player->Items().SetItem(STONES, 1'000'000);
    }

    // The returned key is how a test finds out later whether a run used up this very piece.
    int64_t AddPiece(int64_t itemId, int upgrade) {
        return player->Equipment().AddEquipment(itemId, upgrade, LogSourceType::item_use)->DBKey;
    }

    UICraftAllPopup& Open() {
        CraftingScreens::OpenCraftAllPopup(nullptr);
        return *UIManagedPanel::Get<UICraftAllPopup>();
    }

    // Made anew for each test, as the framework builds a fresh fixture every time, so no stock
    // carries over.
    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(UICraftAllPopupTest, ThePlanTakesWhatTheMaterialsAllowAndCostsTheTargetUpgrades) {
    ASSERT_NE(GiveMaterialsOfOnePiece(COPIES), 0);
    UICraftAllPopup& popup = Open();

    // Pieces made of the same materials share them: the first in the order takes every copy.
    ASSERT_EQ(popup.CreateList().size(), 1u);
    const auto [piece, copies] = popup.CreateList()[0];
    EXPECT_EQ(copies, COPIES);
    EXPECT_EQ(popup.TargetUpgradeValue(), 10);
    // Ten upgrades a copy at one stone each make 30 stones for 3 copies, and the gold is 30 times
    // the price of one upgrade. The plan states these costs whether or not the player can pay
    // them.
    EXPECT_EQ(popup.TotalUpgradeStone(), Decimal(10 * COPIES));
    EXPECT_EQ(popup.TotalGold(),
              Decimal(10 * COPIES * EquipmentUpgradeRules::GetEquipmentUpgradeCost(piece)));
}

TEST_F(UICraftAllPopupTest, ThePlanMakesNoMoreThanTheInventoryHasRoomFor) {
    constexpr int OWNED = 3;
    // Materials for 10 copies more than there is room for make the room the limit, not the stock.
    // The recipe takes no pieces, so the 3 owned ones keep their places.
    const int room = player->Equipment().GetMaxEquipmentCount() - OWNED;
    const int64_t piece = GiveMaterialsOfOnePiece(room + 10);
    ASSERT_NE(piece, 0);
    for (int i = 0; i < OWNED; ++i) {
        player->Equipment().AddEquipment(piece, 0, LogSourceType::item_use);
    }

    UICraftAllPopup& popup = Open();

    ASSERT_EQ(popup.CreateList().size(), 1u);
    EXPECT_EQ(popup.CreateList()[0].second, room);
}

TEST_F(UICraftAllPopupTest, TooFewStonesForTheUpgradesMakesNothing) {
    GiveMaterialsOfOnePiece(COPIES);
    // Upgrades stay on here and the default target asks for 30 stones, so the press is refused
    // before a piece is made.
    player->Items().SetItem(STONES, 0);
    UICraftAllPopup& popup = Open();
    // A copy, so the comparison after the press is with the plan as it stood before.
    const auto planned = popup.CreateList();
    ASSERT_FALSE(planned.empty());

    Tap("CraftBtn");

    EXPECT_TRUE(IsTextShown("Not enough gold or upgrade stones to upgrade them all."));
    EXPECT_EQ(popup.CreateList(), planned);
    EXPECT_EQ(player->Equipment().GetTotalEquipmentCount(), 0);
}

TEST_F(UICraftAllPopupTest, ARunUsesTheMaterialsSoTheNextPressHasNothingToMake) {
    GiveMaterialsOfOnePiece(COPIES);
    player->Items().SetItem(GOLD, 1'000'000'000);
    player->Items().SetItem(STONES, 1'000'000);
    UICraftAllPopup& popup = Open();
    popup.SetAutoUpgrade(false);

    Tap("CraftBtn");
    EXPECT_TRUE(IsTextShown("Everything was made."));
    EXPECT_TRUE(popup.CreateList().empty());
    EXPECT_EQ(player->Items().GetItemCount(STONES), 1'000'000);

    // Runs on the plan that the first run emptied: with nothing to make, the notice speaks of
    // materials and not of success.
    popup.CraftAllRun();
    EXPECT_TRUE(IsTextShown("Your materials make nothing yet."));
}

TEST_F(UICraftAllPopupTest, PickingATargetPlansItsCostsAgain) {
    GiveMaterialsOfOnePiece(COPIES);
    player->Items().SetItem(STONES, 0);
    UICraftAllPopup& popup = Open();
    ASSERT_EQ(popup.TotalUpgradeStone(), Decimal(10 * COPIES));

    Tap("SelectGradeBtn");
    // The argument 0 picks +0, which takes no upgrades, so stones and gold both fall to 0. The new
    // costs can be read without a step in between.
    popup.OnSelectViewBtnClick(0);

    EXPECT_EQ(WordsOf("SelectGradeBtn"), "Up to +0");
    EXPECT_EQ(popup.TotalUpgradeStone(), Decimal());
    EXPECT_EQ(popup.TotalGold(), Decimal());
    EXPECT_EQ(WordsOf("costStone"), "0");
    // A run to +0 needs no stones.
    Tap("CraftBtn");
    EXPECT_TRUE(IsTextShown("Everything was made."));
    EXPECT_EQ(player->Equipment().GetTotalEquipmentCount(), COPIES);
}

// The index of pieces is otherwise made only as a stage starts: the plan must not count a piece that came
// since, nor one at the level it had then.
TEST_F(UICraftAllPopupTest, ThePlanCountsThePiecesOfTheBagAsItIsNow) {
    const auto [recipe, material] = RecipeOfAPiece();
    ASSERT_NE(recipe, 0);
    GiveItemMaterials(recipe, COPIES);
    GiveEnoughForTheUpgrades();
    const int64_t raised = AddPiece(material.itemId, material.upgrade);
    player->Manufacture().MakeUpgradeMap();
    // Written straight into the record after MakeUpgradeMap, so the index still has this piece at
    // the recipe's level while it now stands one above.
    player->Records().equipmentMap.At(raised).Upgrade = material.upgrade + 1;
    const int64_t dropped1 = AddPiece(material.itemId, material.upgrade);
    const int64_t dropped2 = AddPiece(material.itemId, material.upgrade);

    UICraftAllPopup& popup = Open();
    popup.SetAutoUpgrade(false);
    ASSERT_EQ(popup.CreateList().size(), 1u);
    // The items last for 3 copies, but two pieces alone stand at the level asked for, so they set
    // the limit of 2. The raised one no longer fits and has to survive the run.
    EXPECT_EQ(popup.CreateList()[0], std::make_pair(recipe, int64_t{2}));

    Tap("CraftBtn");
    EXPECT_TRUE(IsTextShown("Everything was made."));
    EXPECT_NE(player->Equipment().GetEquipment(raised), nullptr);
    EXPECT_EQ(player->Equipment().GetEquipment(dropped1), nullptr);
    EXPECT_EQ(player->Equipment().GetEquipment(dropped2), nullptr);
}

TEST_F(UICraftAllPopupTest, ARunThatMakesOnlyPartOfThePlanSaysHowMuch) {
    const int64_t first = GiveMaterialsOfOnePiece(COPIES);
    ASSERT_NE(first, 0);
    const ManufactureRules::Material firstOre = ManufactureRules::GetManufactureMaterials(first)[0];
    // Another piece made of items alone, of another ore.
    int64_t second = 0;
    for (const auto& [id, row] : TableManager::ManufactureInfoTable()) {
        // The first entry is read before the row is checked, so each recipe up to the match needs
        // at least one material.
        const ManufactureRules::Material ore = ManufactureRules::GetManufactureMaterials(id)[0];
        if (row.Show && IsMadeOfItems(id) && player->Equipment().IsEquipmentItemType(id) &&
            ore.itemId != firstOre.itemId) {
            second = id;
            break;
        }
    }
    ASSERT_NE(second, 0);
    GiveItemMaterials(second, 1);
    // Stocking the second recipe may have replaced a count that both use, so the first ore is set
    // back to its amount for 3 copies.
    player->Items().SetItem(firstOre.itemId, Decimal(firstOre.count * COPIES));
    GiveEnoughForTheUpgrades();
    UICraftAllPopup& popup = Open();
    popup.SetAutoUpgrade(false);
    // Three copies of one piece and one of the other are the 4 planned pieces that the notice
    // below counts.
    ASSERT_EQ(popup.CreateList().size(), 2u);

    // The ore of one of them goes while the popup is open.
    player->Items().SetItem(firstOre.itemId, 0);
    Tap("CraftBtn");

    EXPECT_TRUE(IsTextShown("Made 1 of the 4 pieces planned: the materials for the rest ran short."));
    EXPECT_FALSE(IsTextShown("Everything was made."));
    EXPECT_EQ(player->Equipment().GetTotalEquipmentCount(), 1);
}

TEST_F(UICraftAllPopupTest, ARunThatCanMakeNothingOfThePlanSaysSo) {
    const int64_t piece = GiveMaterialsOfOnePiece(COPIES);
    GiveEnoughForTheUpgrades();
    UICraftAllPopup& popup = Open();
    popup.SetAutoUpgrade(false);
    for (const ManufactureRules::Material& m : ManufactureRules::GetManufactureMaterials(piece)) {
        // Gold is left alone, so the refusal comes from the other materials.
        if (m.itemId != GOLD) {
            player->Items().SetItem(m.itemId, 0);
        }
    }

    Tap("CraftBtn");

    EXPECT_TRUE(IsTextShown("Your materials make nothing yet."));
    EXPECT_FALSE(IsTextShown("Everything was made."));
    EXPECT_TRUE(popup.CreateList().empty());
}

TEST_F(UICraftAllPopupTest, TheOpenPlanFollowsTheMaterialsWhateverChangesThem) {
    const int64_t piece = GiveMaterialsOfOnePiece(COPIES);
    ASSERT_NE(piece, 0);
    const ManufactureRules::Material ore = ManufactureRules::GetManufactureMaterials(piece)[0];
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Both changes act on the same player in turn, so the second starts from the stock that the
    // first left.
    const std::vector<Change> changes = {
        {"the materials for another copy drop in the fight behind it", [&] { DropMaterialsOfACopy(piece); }},
        {"the ore is spent elsewhere",
         [&] { player->Items().UseItem(ore.itemId, Decimal(ore.count), LogSourceType::item_use); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The return type is spelled out because a lambda without it would return the popup by
        // value.
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); }, change.make);
    }
}

TEST_F(UICraftAllPopupTest, TheHighestTargetOpensInViewOnceTheFightBehindLiftsTheLevelToIt) {
    // One level below the 1000 at which +11 joins the targets.
    player->Character().SetUserLevel(999);
    UICraftAllPopup& popup = Open();
    popup.OpenSelectView();
    ASSERT_FALSE(IsTextShown("+11"));

    player->Character().SetUserLevel(1000);
    Step();

    // The list was already open when the level rose, and one step brings it up to date. The chosen
    // target stays at +10: a higher one on offer does not replace the choice.
    EXPECT_TRUE(IsTextShown("+11"));
    EXPECT_EQ(popup.TargetUpgradeValue(), 10);
}

TEST_F(UICraftAllPopupTest, TheChosenFilterAndTargetOutlastAChange) {
    const int64_t piece = GiveMaterialsOfOnePiece(COPIES);
    UICraftAllPopup& popup = Open();
    popup.OnMaterialsToggleBtnClick();
    popup.OnSelectViewBtnClick(0);

    DropMaterialsOfACopy(piece);
    Step();

    EXPECT_TRUE(Shown("MaterialsCheckObj").ActiveSelf());
    EXPECT_EQ(FindShown("UnobtainedCheckObj"), nullptr);
    EXPECT_EQ(popup.TargetUpgradeValue(), 0);
    // Planning again for the fourth copy keeps the target of +0, so 4 pieces still cost no stones.
    EXPECT_EQ(popup.TotalUpgradeStone(), Decimal());
    ASSERT_EQ(popup.CreateList().size(), 1u);
    EXPECT_EQ(popup.CreateList()[0].second, COPIES + 1);
}

}  // namespace
}  // namespace ember
