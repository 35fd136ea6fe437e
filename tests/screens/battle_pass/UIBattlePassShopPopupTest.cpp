/*
 * Drives the shop popup with scripted server answers and judges it by its texts, the last notice,
 * the requests sent and the player's gem count. Open scripts the pass list and pushes the popup,
 * and Buy taps the product row's button. A test scripts an answer before the step that sends the
 * request, since the answer is read while the steps run. The last two tests change the state under
 * an open shop and compare it with a fresh opening.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_pass/BattlePass.h"
#include "player/rules/items/ItemRules.h"
#include "screens/battle_pass/UIBattlePassShopPopup.h"
#include "screens/items/UIItemSlot.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

constexpr const char* PASS_URL = "/battle-pass/7";
constexpr const char* PURCHASE_URL = "/battle-pass/7/purchase";
// The shipped pass costs 300 red gems, the currency that its shop shows, and may be bought once a month.
constexpr int64_t PRICE_ITEM = 102;
constexpr int PRICE = 300;

/// The shop over the shipped pass and a scripted server.
class UIBattlePassShopPopupTest : public PanelSessionTest<UIBattlePassShopPopup> {
protected:
    // The argument becomes the purchaseCount that the server reports for the product, so Open(1)
    // gives a pass already at its limit of one a month and Open(0) one still for sale. The half
    // second of steps lets the answer arrive and the popup draw before a test reads it.
    void Open(int bought) {
        network->Answer(PASS_URL, R"({"passes": [], "purchases": [{"productId": 990001, "purchaseCount": )" +
                                      std::to_string(bought) + "}]}");
        PushPanel<UIBattlePassShopPopup>();
        StepSeconds(0.5);
    }

    // A missing row ends only this helper, as ASSERT_NE returns from the function it stands in.
    // The single step is enough for a notice or the cost popup to come up.
    void Buy() {
        UIBattlePassProductSlot* row = Node::FindComponent<UIBattlePassProductSlot>();
        ASSERT_NE(row, nullptr);
        row->GetNode().FindDescendant("buy")->GetComponent<Button>()->clicked.Emit();
        Step();
    }

    static Decimal Gems() { return UserInfoManager::Instance().Items().GetItemCount(PRICE_ITEM); }
};

TEST_F(UIBattlePassShopPopupTest, TheAnsweredShopShowsThePassByNameWithNoLoadingLookAndNoEmptySlot) {
    Open(0);
    EXPECT_FALSE(IsShown("_goLoading"));
    EXPECT_TRUE(IsShown("_redgemProductSlotsScrollView"));
    EXPECT_FALSE(IsShown("_goEmptyGuide"));
    EXPECT_TRUE(IsShown("_goTextTitle"));
    EXPECT_NE(TextOf("_textTitle"), "");
    for (const UIItemSlot* icon : Below("rewards")->GetComponentsInChildren<UIItemSlot>()) {
        EXPECT_FALSE(icon->GetNode().ActiveSelf()) << "the shipped pass sends nothing that a slot would show";
    }
}

TEST_F(UIBattlePassShopPopupTest, AShopWhosePassesTheServerRefusesSaysSoAndClosesUnopened) {
    network->Answer(PASS_URL, R"({"successCode": 5})");
    PushPanel<UIBattlePassShopPopup>();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(Popup().ActiveInHierarchy());
}

TEST_F(UIBattlePassShopPopupTest, ASoldOutPassIsRefusedWithItsNotice) {
    Open(1);
    EXPECT_EQ(TextOf("_textPrice"), "300");
    Buy();
    EXPECT_EQ(LastNotice(), "You have reached the purchase limit.");
    EXPECT_EQ(SentTo(PURCHASE_URL), 0u);
}

TEST_F(UIBattlePassShopPopupTest, AConfirmedPurchaseIsPaidOnlyWhenTheServerAcceptsIt) {
    // Exactly one price is held, so the purchase can be afforded and a payment taken too early
    // would show as fewer than 300 gems.
    UserInfoManager::Instance().Items().AddItemCount(PRICE_ITEM, Decimal(PRICE), LogSourceType::battle_pass);
    Open(0);
    network->Answer(PURCHASE_URL, R"({"successCode": 2})");
    Buy();
    // The tap on the row only brings up the cost popup. The purchase goes on from that popup's own
    // buy button.
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    confirm->GetNode().FindDescendant("buy")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "The purchase did not go through.");
    EXPECT_EQ(Gems(), Decimal(PRICE)) << "a refusal costs nothing";
    EXPECT_EQ(Player::BattlePass::GetBattlePassCache(0).PurchaseCount, 0);
}

TEST_F(UIBattlePassShopPopupTest, ItsRedGemsAreBackInTheBarOnceTheGemStoreOpenedOverItCloses) {
    const Node& bar = BuildPopupBar();
    Open(0);
    VisitTheGemStore(bar);
}

TEST_F(UIBattlePassShopPopupTest, TheOpenShopShowsWhatAFreshOpeningWouldAfterAPassIsBoughtElsewhere) {
    // Both lambdas share this count. The change raises the cached one from 0 to 1 and copies it
    // here, so a later opening scripts the same 1 that the open shop reads from the cache.
    int bought = 0;
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Open(bought);
            return Popup();
        },
        [&] {
            // As the answer of a purchase made from another screen reads it in.
            bought = ++Player::BattlePass::GetBattlePassCache(0).PurchaseCount;
            StateChanges::Note();
        });
}

// A pass sold out for the month is offered again once the month turns under the open shop, as a fresh opening
// counts it.
TEST_F(UIBattlePassShopPopupTest, TheOpenShopCountsTheNewMonthsPurchasesOnceTheMonthTurns) {
    // Two seconds before April: the three seconds stepped below end at 00:00:01 on 1 April, past
    // the turn of the month.
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 31, 23, 59, 58));
    Make<TimeManager>()->StartInitTimer();
    int bought = 1;
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Open(bought);
            return Popup();
        },
        [&] {
            bought = 0;
            // The new answer is in place before time moves on, so whatever the shop asks at the
            // turn already reads a count of 0.
            network->Answer(PASS_URL,
                            R"({"passes": [], "purchases": [{"productId": 990001, "purchaseCount": 0}]})");
            StepSeconds(3);
        });
}

}  // namespace
}  // namespace ember
