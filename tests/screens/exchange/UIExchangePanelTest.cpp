#include "core/save/SecuredPrefs.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/exchange/UIExchangePanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t SWORD = 601;
constexpr int64_t CROWN = 602;

class UIExchangePanelTest : public UITest {
protected:
    UIExchangePanelTest() {
        SecuredPrefs::Init();
        const auto shared = SharedTables();
        vantel::VantelStaticData::Get().SetShared(shared);
        user.Contents().SetContentsLockData(*shared->contentsLock);
        TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 12, 0, 0));
        PutRows(
            TableManager::ItemInfoTable(),
            {{.Id = SWORD,
              .ResName = "gallery_sword",
              .Type = ItemType::WEAPON,
              .Grade = 2,
              .SellPrice = 100},
             {.Id = CROWN, .ResName = "gallery_helm", .Type = ItemType::HELMET, .Grade = 6, .SellPrice = 100},
             {.Id = GameVariables::BlueGemItemId, .ResName = "icon_bluegem_1", .Type = ItemType::COST}});
    }

    Ref<UIExchangePanel> Open(int tab) {
        Ref<UIExchangePanel> panel = PushPanel<UIExchangePanel>();
        panel->OnTabBtnClick(tab);
        Step();
        return panel;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIExchangePanelTest, OnlySpareHighPiecesOfLowGradeCanBePutUp) {
    const int64_t low = user.Equipment().AddEquipment(SWORD, 4, LogSourceType::item_use)->DBKey;
    const int64_t good = user.Equipment().AddEquipment(SWORD, 5, LogSourceType::item_use)->DBKey;
    user.Equipment().AddEquipment(CROWN, 6, LogSourceType::item_use);
    const int64_t locked = user.Equipment().AddEquipment(SWORD, 6, LogSourceType::item_use)->DBKey;
    user.Crafting().SetEquipmentLock(locked, true);
    const int64_t worn = user.Equipment().AddEquipment(SWORD, 7, LogSourceType::item_use)->DBKey;
    user.Equipment().EquipEquipment(worn);
    Open(1);

    Tap("RegiAllBtn");
    Tap("first");
    const auto& sales = user.Exchange().GetExchangeItemInfoList();
    ASSERT_EQ(sales.size(), 1);
    EXPECT_EQ(sales[0].EquipmentInfo.DBKey, good);
    EXPECT_TRUE(user.Equipment().HasEquipment(low));
}

TEST_F(UIExchangePanelTest, ASaleCanBeTakenBackBeforeItEnds) {
    const int64_t good = user.Equipment().AddEquipment(SWORD, 5, LogSourceType::item_use)->DBKey;
    AddExchangeErrorType error{};
    ASSERT_TRUE(user.Exchange().AddExchangeItem(good, 10, false, error));
    Open(0);
    EXPECT_EQ(WordsOf("CurRegiText"), "(1/10)");

    Tap("ConfirmBtn");
    Tap("first");
    EXPECT_TRUE(user.Exchange().GetExchangeItemInfoList().empty());
    EXPECT_TRUE(user.Equipment().HasEquipment(good));
}

TEST_F(UIExchangePanelTest, CollectingAnEmptySettlementPaysNothing) {
    Open(2);
    Tap("ReceiveAllBtn");
    EXPECT_EQ(user.Items().GetItemCount(GameVariables::BlueGemItemId), 0);
}

}  // namespace
}  // namespace ember
