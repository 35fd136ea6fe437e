/*
 * Checks the popup that sets how many soul stone draws to make for one soldier and pays for them.
 * The amount held of the cost item sets the highest count, and the chosen count has to follow that
 * amount while the popup is open. Each test sets the amount before opening, then changes the
 * count, confirms or alters the amount, and compares count, texts and what is left.
 */
#include <functional>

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
// The price is derived from this id: 3 * 100 + 1000 = 1300 for one draw.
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
    // 5,000 / 1,300 is 3 draws with 1,100 left over, so the top is rounded down.
    Ref<UIGachaSoulStoneConfirmPopup> popup = Open(5'000);
    EXPECT_EQ(popup->GetMaxGachaCount(), 3);
    EXPECT_EQ(popup->CurCount(), 1);

    // 999 jumps to the top and 0 below jumps to 1. 10 and -1 are steps that stop at those bounds.
    // 7 is ignored: as a step from 1 it would have ended at 3, but the count stays at 1.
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
    // 1,299 is one short of a draw. The top becomes 0 but the count does not go below 1, hence the
    // text "1 / 0".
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
    // Asks the panel stack and not whether the node is active, since the results of a draw lie
    // over the popup.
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

TEST_F(UIGachaSoulStoneConfirmPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"its price drops in the fight behind it",
         [&] { player->Items().AddItemCount(COST_ID, 2 * ONE_DRAW, LogSourceType::item_use); }},
        {"its price is spent elsewhere", [&] { player->Items().SetItem(COST_ID, 0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each case starts with exactly one draw payable; the changes then raise the top to 3 or
        // lower it to 0.
        player->Items().SetItem(COST_ID, ONE_DRAW);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Ref<UIGachaSoulStoneConfirmPopup> popup = PushPanel<UIGachaSoulStoneConfirmPopup>();
                popup->SetUI(SOLDIER);
                return *popup;
            },
            change.make);
    }
}

TEST_F(UIGachaSoulStoneConfirmPopupTest, TheChosenCountOutlastsADropAndShrinksToWhatCanBePaid) {
    Ref<UIGachaSoulStoneConfirmPopup> popup = Open(3 * ONE_DRAW);
    popup->OnCountBtnClick(999);
    ASSERT_EQ(popup->CurCount(), 3);

    // 3,900 and 1,300 more pay for 4 draws, which raises the top and leaves the count at 3.
    // Cutting the amount to 2,600 then pulls the count down to 2.
    player->Items().AddItemCount(COST_ID, ONE_DRAW, LogSourceType::item_use);
    Step();
    EXPECT_EQ(popup->CurCount(), 3);
    EXPECT_TRUE(IsTextShown("3 / 4"));

    player->Items().SetItem(COST_ID, 2 * ONE_DRAW);
    Step();
    EXPECT_EQ(popup->CurCount(), 2);
    EXPECT_TRUE(IsTextShown("2 / 2"));
}

}  // namespace
}  // namespace ember
