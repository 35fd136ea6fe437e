#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/boss_dolls/UIBossDollInfoPanel.h"
#include "screens/dolls/UIDollView.h"
#include "screens/dolls/UIDollViewBossDollSlot.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr BossDollType DOLL = BossDollType::UNCOMMON;

class UIBossDollInfoPanelTest : public UITest {
protected:
    UIBossDollInfoPanelTest() {
        const auto shared = SharedTables();
        vantel::VantelStaticData::Get().SetShared(shared);
        LoadShippedTables();
        user.Contents().SetContentsLockData(*shared->contentsLock);
        view = Ref(Show("<UIDollView/>")->GetComponent<UIDollView>());
        view->Show();
        view->OnTabBtnClick(static_cast<int>(UIDollView::TabType::BOSS));
    }

    int64_t Heart() const { return BossDollRules::GetBossDollLevelUpMaterialId(DOLL); }
    Decimal Hearts() const { return user.Items().GetItemCount(Heart()); }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIDollView> view;
};

TEST_F(UIBossDollInfoPanelTest, ABossDollIsAcquiredForOneHeartAndNotWithout) {
    ASSERT_EQ(view->DollViewBossDollSlotList.size(), 4);
    UIDollViewBossDollSlot& card = *view->DollViewBossDollSlotList.front();
    card.OnAcquireBtnClick();
    EXPECT_FALSE(user.BossDolls().HasBossDoll(DOLL));

    user.Items().SetItem(Heart(), 1);
    card.OnAcquireBtnClick();
    EXPECT_TRUE(user.BossDolls().HasBossDoll(DOLL));
    EXPECT_EQ(Hearts(), 0);
}

TEST_F(UIBossDollInfoPanelTest, ALevelIsBoughtWithHeartsAndRefusedWithoutThem) {
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
    panel->SetUI(DOLL);
    const int level = user.BossDolls().GetBossDollLevel(DOLL);

    Tap("LevelUpBtn", &Shown("levelUpRow"));
    EXPECT_EQ(user.BossDolls().GetBossDollLevel(DOLL), level);

    const int cost = user.BossDolls().GetBossDollLevelUpCost(DOLL);
    user.Items().SetItem(Heart(), cost);
    Tap("LevelUpBtn", &Shown("levelUpRow"));
    EXPECT_EQ(user.BossDolls().GetBossDollLevel(DOLL), level + 1);
    EXPECT_EQ(Hearts(), 0);
}

}  // namespace
}  // namespace ember
