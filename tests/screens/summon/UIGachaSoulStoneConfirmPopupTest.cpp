#include "core/save/SecuredPrefs.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "screens/summon/UIGachaSoulStoneConfirmPopup.h"
#include "tables/GameVariables.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t COST_ID = GameVariables::GachaSoulStoneCostId;
constexpr int64_t SOLDIER = 3;
/// One draw for soldier 3.
constexpr int ONE_DRAW = SOLDIER * 100 + 1000;

class UIGachaSoulStoneConfirmPopupTest : public UITest {
protected:
    UIGachaSoulStoneConfirmPopupTest() {
        UseShippedTables();
        SecuredPrefs::Init();
        player->Soldiers().AddSoldier(SOLDIER);
    }

    Ref<UIGachaSoulStoneConfirmPopup> Open(int held) {
        player->Items().SetItem(COST_ID, held);
        Ref<UIGachaSoulStoneConfirmPopup> popup = PushPanel<UIGachaSoulStoneConfirmPopup>();
        popup->SetUI(SOLDIER);
        Step();
        return popup;
    }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(UIGachaSoulStoneConfirmPopupTest, TheCountStaysBetweenOneAndWhatCanBePaid) {
    Ref<UIGachaSoulStoneConfirmPopup> popup = Open(5'000);
    EXPECT_EQ(popup->GetMaxGachaCount(), 3);
    EXPECT_EQ(popup->CurCount(), 1);

    popup->OnCountBtnClick(999);
    popup->OnCountBtnClick(10);
    EXPECT_EQ(popup->CurCount(), 3);
    EXPECT_EQ(popup->GetTotalPrice(), Decimal(3 * ONE_DRAW));

    popup->OnCountBtnClick(0);
    popup->OnCountBtnClick(-1);
    EXPECT_EQ(popup->CurCount(), 1);
    popup->OnCountBtnClick(7);
    EXPECT_EQ(popup->CurCount(), 1);
}

TEST_F(UIGachaSoulStoneConfirmPopupTest, TooLittleToPaySpendsNothingAndLeavesItOpen) {
    Ref<UIGachaSoulStoneConfirmPopup> popup = Open(ONE_DRAW - 1);
    EXPECT_EQ(popup->GetMaxGachaCount(), 0);
    EXPECT_EQ(popup->CurCount(), 1);
    EXPECT_TRUE(IsTextShown("1 / 0"));

    popup->OnConfirmBtnClick();
    Step();

    EXPECT_EQ(player->Items().GetItemCount(COST_ID), Decimal(ONE_DRAW - 1));
    EXPECT_TRUE(popup->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(IsTextShown("You do not have enough to pay for the summon."));
}

TEST_F(UIGachaSoulStoneConfirmPopupTest, ItStaysWhileAnotherDrawCanBePaidAndClosesAfterTheLast) {
    Ref<UIGachaSoulStoneConfirmPopup> popup = Open(2 * ONE_DRAW);
    const auto isOpen = [&] { return UIPanelStackManager::Instance().Contains(*popup); };

    popup->OnConfirmBtnClick();
    Step();
    EXPECT_EQ(player->Items().GetItemCount(COST_ID), Decimal(ONE_DRAW));
    EXPECT_TRUE(isOpen()) << "one more draw can be paid";
    PopPanel();  // The draw's results, over it.
    Step();

    popup->OnConfirmBtnClick();
    Step();
    EXPECT_EQ(player->Items().GetItemCount(COST_ID), Decimal(0));
    EXPECT_FALSE(isOpen()) << "nothing is left to pay with";
}

}  // namespace
}  // namespace ember
