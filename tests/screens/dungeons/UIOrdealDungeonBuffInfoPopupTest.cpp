#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "screens/dungeons/UIOrdealDungeonBuffInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GEM = GameVariables::BlueGemItemId;

/// Two buff levels that the first and second clears open.
class UIOrdealDungeonBuffInfoPopupTest : public UITest {
protected:
    UIOrdealDungeonBuffInfoPopupTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
        ReplaceRows(TableManager::OrdealDungeonBuffInfoTable(), {});
        PutRows(TableManager::OrdealDungeonBuffInfoTable(), {{.Id = 1,
                                                              .ActivateCondition = 1,
                                                              .CostId = GEM,
                                                              .CostValue = 10,
                                                              .StatType = StatType::ADD_STR,
                                                              .StatValue = 5},
                                                             {.Id = 2,
                                                              .ActivateCondition = 2,
                                                              .CostId = GEM,
                                                              .CostValue = 20,
                                                              .StatType = StatType::ADD_STR,
                                                              .StatValue = 7}});
        user->DatabaseTool_GetUserData().userSubDataInfo.OrdealDungeonAccClearCount = 2;
    }

    Ref<UIOrdealDungeonBuffInfoPopup> Open() {
        Ref<UIOrdealDungeonBuffInfoPopup> popup = PushPanel<UIOrdealDungeonBuffInfoPopup>();
        popup->SetUI(true);
        Step();
        return popup;
    }

    static bool IsPriceShown(std::string_view button) {
        const Node* price = Shown(button).FindDescendant("price");
        return price && price->ActiveInHierarchy();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

// Once every level is bought there is nothing left to pay for, so no button may still name a price.
TEST_F(UIOrdealDungeonBuffInfoPopupTest, WithEveryLevelBoughtTheButtonsNameNoPrice) {
    user->Items().SetItem(GEM, 30);
    Ref<UIOrdealDungeonBuffInfoPopup> popup = Open();
    EXPECT_EQ(WordsOf("cost", &Shown("_uiButtonMultipleAcquireBuff")), "30");
    ASSERT_TRUE(IsPriceShown("AcquireBuffBtn"));

    popup->OnClickMultipleAcquireBuff();
    Step();
    ASSERT_EQ(user->OrdealDungeon().GetOrdealDungeonBuffId(), 2);
    EXPECT_FALSE(IsPriceShown("AcquireBuffBtn"));
    EXPECT_FALSE(IsPriceShown("_uiButtonMultipleAcquireBuff"));
}

// A level still to buy shows its price again, as after a table that grew with an update.
TEST_F(UIOrdealDungeonBuffInfoPopupTest, ALevelLeftToBuyNamesItsPrice) {
    user->Items().SetItem(GEM, 10);
    Ref<UIOrdealDungeonBuffInfoPopup> popup = Open();
    popup->OnAddBuffClick();
    Step();
    ASSERT_EQ(user->OrdealDungeon().GetOrdealDungeonBuffId(), 1);
    EXPECT_TRUE(IsPriceShown("AcquireBuffBtn"));
    EXPECT_EQ(WordsOf("cost", &Shown("AcquireBuffBtn")), "20");
    EXPECT_EQ(WordsOf("cost", &Shown("_uiButtonMultipleAcquireBuff")), "20");
}

}  // namespace
}  // namespace ember
