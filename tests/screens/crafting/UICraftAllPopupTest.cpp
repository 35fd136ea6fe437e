#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/crafting/UICraftAllPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t STONES = GameVariables::UpgradeStoneItemId;
constexpr int COPIES = 3;

class UICraftAllPopupTest : public UITest {
protected:
    UICraftAllPopupTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
    }

    /// The first piece of equipment that is made of items alone, and enough of them for `copies`.
    int64_t GiveMaterialsOfOnePiece(int copies) {
        for (const auto& [id, row] : TableManager::ManufactureInfoTable()) {
            const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(id);
            if (!row.Show || !item || !IsEquipmentItemType(item->Type) || !IsMadeOfItems(id)) {
                continue;
            }
            for (const ManufactureRules::Material& m : ManufactureRules::GetManufactureMaterials(id)) {
                if (m.itemId != 0) {
                    player->Items().SetItem(m.itemId, Decimal(m.count * copies));
                }
            }
            return id;
        }
        return 0;
    }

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

    UICraftAllPopup& Open() {
        CraftingScreens::OpenCraftAllPopup(nullptr);
        return *UIManagedPanel::Get<UICraftAllPopup>();
    }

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
    EXPECT_EQ(popup.TotalUpgradeStone(), Decimal(10 * COPIES));
    EXPECT_EQ(popup.TotalGold(),
              Decimal(10 * COPIES * EquipmentUpgradeRules::GetEquipmentUpgradeCost(piece)));
}

TEST_F(UICraftAllPopupTest, ThePlanMakesNoMoreThanTheInventoryHasRoomFor) {
    constexpr int OWNED = 3;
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
    player->Items().SetItem(STONES, 0);
    UICraftAllPopup& popup = Open();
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

    popup.CraftAllRun();
    EXPECT_TRUE(IsTextShown("Your materials make nothing yet."));
}

}  // namespace
}  // namespace ember
