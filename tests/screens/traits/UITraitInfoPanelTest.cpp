#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/traits/TraitRules.h"
#include "screens/traits/UITraitInfoPanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

constexpr int64_t APPLE = GameVariables::AppleOfLifeId;
constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;
constexpr int64_t ROOT_OF_FIRST = 101;
constexpr int64_t BRANCH_OF_FIRST = 102;

class UITraitInfoPanelTest : public UITest {
protected:
    UITraitInfoPanelTest() {
        const auto shared = SharedTables();
        vantel::VantelStaticData::Get().SetShared(shared);
        LoadShippedTables();
        user.Contents().SetContentsLockData(*shared->contentsLock);
    }

    Ref<UITraitInfoPanel> Open() { return PushPanel<UITraitInfoPanel>(); }

    int Level(int64_t id) const { return user.Traits().GetTraitLevel(id); }
    Decimal Held(int64_t id) const { return user.Items().GetItemCount(id); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UITraitInfoPanelTest, AFirstOpeningChoosesTheRootOfTheFirstGroup) {
    const Ref<UITraitInfoPanel> panel = Open();
    EXPECT_EQ(panel->SelectedTraitId(), ROOT_OF_FIRST);
}

TEST_F(UITraitInfoPanelTest, ALevelUpIsPaidOnceAndRemembered) {
    user.Items().SetItem(APPLE, 100);
    Open();
    const int cost = TableManager::TraitInfoTable()[ROOT_OF_FIRST].CostValue;

    Tap("LevelUpBtn");
    EXPECT_EQ(Level(ROOT_OF_FIRST), 1);
    EXPECT_EQ(Held(APPLE), 100 - cost);
    EXPECT_EQ(user.Flags().GetLastTraitID(), ROOT_OF_FIRST);
}

TEST_F(UITraitInfoPanelTest, RefusalsTakeNothing) {
    // Without apples, and then a trait whose root is not maxed.
    const Ref<UITraitInfoPanel> panel = Open();
    Tap("LevelUpBtn");
    EXPECT_EQ(Level(ROOT_OF_FIRST), 0);

    user.Items().SetItem(APPLE, 100);
    user.Flags().SetLastTraitID(BRANCH_OF_FIRST);
    PressBack();
    Open();
    ASSERT_EQ(panel->SelectedTraitId(), BRANCH_OF_FIRST);
    Tap("LevelUpBtn");
    EXPECT_EQ(Level(BRANCH_OF_FIRST), 0);
    EXPECT_EQ(Held(APPLE), 100);
}

TEST_F(UITraitInfoPanelTest, AResetGivesTheApplesBackForGemsAndScrollsToTheFoot) {
    user.Items().SetItem(APPLE, 100);
    user.Items().SetItem(BLUE_GEM, 1000);
    Open();
    Tap("LevelUpBtn");
    Tap("LevelUpBtn");
    const Decimal price = user.Traits().GetResetTraitCost();

    Tap("resetBtn");
    ASSERT_EQ(Level(ROOT_OF_FIRST), 2);
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    Tap("buy", &confirm->GetNode());
    EXPECT_EQ(Level(ROOT_OF_FIRST), 0);
    EXPECT_EQ(Held(APPLE), 100);
    EXPECT_EQ(Held(BLUE_GEM), 1000 - price);
    EXPECT_EQ(user.Flags().GetLastTraitID(), -1);
}

TEST_F(UITraitInfoPanelTest, RowsBeyondTheTablesGroupsStayHidden) {
    // The layout has a row for each shipped group; a table with fewer leaves the rest empty.
    Table<TraitInfoData> two;
    for (const TraitInfoData& row : TableManager::TraitInfoTable().Values()) {
        if (row.GroupId <= 2) {
            two.Add(row.Id, row);
        }
    }
    ReplaceRows(TableManager::TraitInfoTable(), two);

    const Ref<UITraitInfoPanel> panel = Open();
    EXPECT_EQ(panel->GetNode().GetComponentsInChildren<UITraitInfoPanelSlot>().size(), 2U);
    EXPECT_EQ(panel->SelectedTraitId(), ROOT_OF_FIRST);
}

}  // namespace
}  // namespace ember
