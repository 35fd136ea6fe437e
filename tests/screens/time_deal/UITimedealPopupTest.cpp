/*
 * Tests the time deal popup from loading its list to buying, with the backend's answers set by
 * each test. The usual path is to register an answer, push the popup and step until the answer
 * arrives; buying then goes through a card's button and a separate confirm popup, which sends the
 * purchase. Beyond that, the tests cover tab dots, level locks, the turn of the day, and refused,
 * stalled or late answers. Answers must be registered before the step that sends the request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/options/OptionManager.h"
#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/store/UITimedealProductSlot.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "screens/time_deal/UITimedealPopup.h"
#include "screens/time_deal/UITimedealTabSlot.h"
#include "sdk/web/Req.h"
#include "session/mail/MailRedDot.h"
#include "tables/GameVariables.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr const char* DEALS_URL = "/timedeal/7/purchasable";
constexpr const char* PURCHASE_URL = "/timedeal/7/purchase/shop";
constexpr double ANSWER_SECONDS = 1;
// Equal to the priceCurrencyAmount written in Deal, so the fixture's player can pay for exactly
// one purchase.
constexpr int PRICE = 100;

class UITimedealPopupTest : public PanelSessionTest<UITimedealPopup> {
protected:
    UITimedealPopupTest() {
        Make<OptionManager>();
        // Turned on because tests here look at the dots as drawn.
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        user->Items().SetItem(GameVariables::GemItemId, PRICE);
    }

    // Deals with the same tab name share a tab. With a sellCount of 2 and none bought, a card
    // reads "Daily 2/2"; that word comes from the sale and not from the tab, as a deal in the
    // Weekly tab reads "Daily" too.
    static std::string Deal(int id, const std::string& tab) {
        return R"({"id": )" + std::to_string(id) + R"(, "nameLmk": 952111, "localizedTabNames": ["", ")" +
               tab + R"(", ")" + tab +
               R"("], "priceCurrencyId": 102, "priceCurrencyAmount": 100,
            "sellStartTimeIsoString": "2000-01-01T00:00:00Z", "sellEndTimeIsoString": "2099-01-01T00:00:00Z",
            "sellType": 1, "sellCount": 2, "currentPurchasedCount": 0, "mailBundles": [], "quantityPerPurchase": 1})";
    }

    /// By default one deal of two a day for red gems.
    void Open(const std::string& deals = Deal(1, "Daily")) {
        network->Answer(DEALS_URL, R"({"products": [)" + deals + "]}");
        PushPanel<UITimedealPopup>();
        StepSeconds(ANSWER_SECONDS);
    }

    /// Whether the red dot of each tab in view is shown, in the strip's order.
    static std::vector<bool> TabDots() {
        std::vector<bool> dots;
        for (const UITimedealTabSlot* tab : Popup().GetNode().GetComponentsInChildren<UITimedealTabSlot>()) {
            // The popup may hold more tab slots than it shows, so those out of view are left out
            // and the result has one entry for each visible tab.
            if (tab->ActiveInHierarchy()) {
                const Node& dot = *tab->GetNode().FindDescendant("_reddot");
                // The node must be in view and its flag on, since either alone would not mean that
                // the player sees a dot.
                dots.push_back(dot.ActiveInHierarchy() && dot.GetComponent<UIReddot>()->IsRedDotOn());
            }
        }
        return dots;
    }

    /// Whether each tab in view is drawn chosen, in the strip's order.
    static std::vector<bool> TabsChosen() {
        std::vector<bool> chosen;
        for (const UITimedealTabSlot* tab : Popup().GetNode().GetComponentsInChildren<UITimedealTabSlot>()) {
            if (tab->ActiveInHierarchy()) {
                chosen.push_back(tab->GetComponent<UITabButton>()->TabOnObj->ActiveSelf());
            }
        }
        return chosen;
    }

    void TapTab(int index) {
        Popup()
            .GetNode()
            .GetComponentsInChildren<UITimedealTabSlot>()[index]
            ->GetComponent<Button>()
            ->clicked.Emit();
        Step();
    }

    /// Buys one of the deal at that place of the list.
    void Buy(int index) {
        network->Answer(PURCHASE_URL, R"({"successCode": 0})");
        const auto* card = Below("_redgemProductSlotsScrollView")
                               ->GetComponent<UIReuseScrollView>()
                               ->GetItem<UITimedealProductSlot>(index);
        // A failed assertion leaves only this helper, not the test that called it, so the caller
        // checks the number of purchases sent.
        ASSERT_NE(card, nullptr);
        // This tap only opens the confirm popup; the purchase is sent by the second one, on its
        // buy button.
        card->GetNode().FindDescendant("button")->GetComponent<Button>()->clicked.Emit();
        Step();
        ASSERT_NE(ConfirmPopup(), nullptr);
        ConfirmPopup()->FindDescendant("_buttonBuy")->GetComponent<Button>()->clicked.Emit();
        StepSeconds(ANSWER_SECONDS);
    }

    void Tap(std::string_view path) {
        Below(path)->GetComponent<Button>()->clicked.Emit();
        Step();
    }

    // Gives null while no confirm popup is found, so callers check the result before using it.
    static const Node* ConfirmPopup() {
        const auto* popup = Node::FindComponent<UIVantelPackageConfirmPopup>();
        return popup ? &popup->GetNode() : nullptr;
    }
};

TEST_F(UITimedealPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterItsPriceIsSpentElsewhere) {
    // The first callback opens the popup and the second changes the state beneath it. With no gems
    // left the price of 100 can no longer be paid, which the open popup must show just as a new
    // one would.
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Open();
            return Popup();
        },
        [&] { user->Items().SetItem(GameVariables::GemItemId, 0); });
}

TEST_F(UITimedealPopupTest, ABoughtDealCountsAndRaisesTheMailDot) {
    Open();
    EXPECT_EQ(TextOf("_textPurchaseCondition"), "Daily 2/2");
    EXPECT_FALSE(IsShown("_mailRedDot"));

    network->Answer(PURCHASE_URL, R"({"successCode": 0})");
    ASSERT_NE(Below("button"), nullptr);
    Tap("button");
    ASSERT_NE(ConfirmPopup(), nullptr);
    ConfirmPopup()->FindDescendant("_buttonBuy")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(PURCHASE_URL).size(), 1U);
    // One of the two allowed purchases is used, so 2 less 1 remain.
    EXPECT_EQ(TextOf("_textPurchaseCondition"), "Daily 1/2");
    EXPECT_TRUE(IsShown("_mailRedDot")) << "the goods wait in the mailbox";
}

// The server may refuse a deal (sold out meanwhile, its sale over): the player is told, and nothing is
// counted.
TEST_F(UITimedealPopupTest, ARefusedPurchaseSaysSoAndCountsNothing) {
    Open();
    // The refusal is carried by the successCode in the body, so the popup must read the body and
    // not rely on having got an answer.
    network->Answer(PURCHASE_URL, R"({"successCode": 1})");
    Tap("button");
    ASSERT_NE(ConfirmPopup(), nullptr);
    ConfirmPopup()->FindDescendant("_buttonBuy")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);

    ASSERT_EQ(network->Sent(PURCHASE_URL).size(), 1U);
    EXPECT_EQ(TextOf("_textPurchaseCondition"), "Daily 2/2");
    // The player still holds the full price, so nothing was taken for the refused deal.
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), PRICE);
    EXPECT_EQ(LastNotice(), "The purchase did not go through.") << "the Buy tap went unanswered";
}

// The mail button's dot tells whether mail waits, as after a start of the game, and goes once the mailbox is
// emptied elsewhere.
TEST_F(UITimedealPopupTest, TheMailDotShowsWhetherMailWaits) {
    MailRedDot::NeedRedDot = true;
    Open();
    EXPECT_TRUE(IsShown("_mailRedDot"));
    MailRedDot::NeedRedDot = false;
    // Tells the open popup that state has changed, so that it reads the flag again on the next
    // step.
    StateChanges::Note();
    Step();
    EXPECT_FALSE(IsShown("_mailRedDot"));
}

TEST_F(UITimedealPopupTest, ATabOfDealsNotYetLookedAtShowsItsDotUntilOpened) {
    Open(Deal(1, "Daily") + "," + Deal(2, "Weekly"));
    EXPECT_EQ(TabDots(), (std::vector<bool>{false, true})) << "the first tab is open";

    Popup().GetNode().GetComponentsInChildren<UITimedealTabSlot>()[1]->GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_EQ(TabDots(), (std::vector<bool>{false, false}));

    PopPanel();
    // Which deals were looked at must outlast the popup being closed, as the same ids come back
    // here.
    Open(Deal(1, "Daily") + "," + Deal(2, "Weekly"));
    EXPECT_EQ(TabDots(), (std::vector<bool>{false, false})) << "the same deals, looked at already";
    PopPanel();
    // Deal 3 is new and shares the Weekly tab with deal 2, so one unseen deal is enough to light
    // that tab again.
    Open(Deal(1, "Daily") + "," + Deal(2, "Weekly") + "," + Deal(3, "Weekly"));
    EXPECT_EQ(TabDots(), (std::vector<bool>{false, true})) << "a new deal in the tab";
}

// The server's deals of a day end at its turn: the open popup asks for the new day's, as opening it again
// would, and stays on the tab chosen.
TEST_F(UITimedealPopupTest, AtTheDaysTurnTheOpenPopupShowsTheNewDaysDealsOnTheTabChosen) {
    // Sets the server's clock before its timer starts, so that the later jump is seen as a change
    // of date.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    TimeManager::Instance().StartInitTimer();
    const std::string bought = R"("currentPurchasedCount": 0)";
    // Swaps the purchase count in the weekly deal only. Given a count of 2 the deal reads "0/2";
    // given the text it looks for, it replaces that with itself and the deal stays unbought.
    const auto deals = [&](const std::string& purchased) {
        std::string weekly = Deal(2, "Weekly");
        weekly.replace(weekly.find(bought), bought.size(), purchased);
        return Deal(1, "Daily") + "," + weekly;
    };
    Open(deals(R"("currentPurchasedCount": 2)"));
    Popup().GetNode().GetComponentsInChildren<UITimedealTabSlot>()[1]->GetComponent<Button>()->clicked.Emit();
    Step();
    ASSERT_EQ(TextOf("_textPurchaseCondition"), "Daily 0/2");

    // The new day's answer is in place before the date moves, because the popup asks again by
    // itself once it notices.
    network->Answer(DEALS_URL, R"({"products": [)" + deals(bought) + "]}");
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
    // The clock looks at the date every few seconds while midnight is far.
    StepSeconds(6);
    // Compared by the id of the second tab, the one tapped above; falling back to the first tab on
    // reload would fail here.
    EXPECT_EQ(Popup().CurrentTabId(), Popup().TabDtoDic().Values()[1].id) << "the tab chosen stays";
    EXPECT_EQ(TextOf("_textPurchaseCondition"), "Daily 2/2");
}

// With no deals to show, a refused list says so and leaves the player where they opened the popup.
TEST_F(UITimedealPopupTest, ARefusedListSaysSoAndGoesBack) {
    // A refusal can come as an error status or as a normal status with a refusing body, and both
    // must end with the same notice and a closed popup.
    for (const int status : {500, 200}) {
        network->Answer(DEALS_URL, R"({"successCode": 1})", status);
        PushPanel<UITimedealPopup>();
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(LastNotice(), "The deals could not be loaded.") << status;
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << status;
    }
}

// A refusal that comes after the popup was closed and opened again leaves the new opening alone.
TEST_F(UITimedealPopupTest, ARefusalForAnEarlierOpeningLeavesTheNewOneAsItIs) {
    // Leaves the first opening's request waiting, so that it can fail only after the popup has
    // been opened again.
    network->Stall(DEALS_URL);
    PushPanel<UITimedealPopup>();
    Step();
    PopPanel();
    Step();
    Open();
    // Waiting the full timeout lets the first request fail while the second opening already shows
    // its deals; neither the retry button nor a closed popup may result.
    StepSeconds(vantel::Req::TIMEOUT_SECONDS);
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_FALSE(IsShown("_buttonRetry"));
}

TEST_F(UITimedealPopupTest, TheLastDealsStayHiddenWhileTheNewOnesLoad) {
    // The first opening fills the popup with deals, so that there is something left over which the
    // second could wrongly show.
    Open();
    PopPanel();
    network->Stall(DEALS_URL);
    PushPanel<UITimedealPopup>();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(IsShown("_goLoading"));
    EXPECT_FALSE(IsShown("_goWrap")) << "they may be gone, or sold out, by now";
}

TEST_F(UITimedealPopupTest, OnlyTheChosenTabIsDrawnChosen) {
    Open(Deal(1, "Daily") + "," + Deal(2, "Weekly"));
    EXPECT_EQ(TabsChosen(), (std::vector<bool>{true, false}));
    TapTab(1);
    EXPECT_EQ(TabsChosen(), (std::vector<bool>{false, true}));
}

TEST_F(UITimedealPopupTest, ADealOpensFromTheLevelItAsksFor) {
    constexpr int MIN_LEVEL = 10;
    struct Case {
        int level;
        bool locked;
    };
    // Levels 9, 10 and 11 surround the limit of 10, which is itself enough. The locked case runs
    // first, before any confirm popup has been opened.
    for (const Case& c : {Case{MIN_LEVEL - 1, true}, Case{MIN_LEVEL, false}, Case{MIN_LEVEL + 1, false}}) {
        SCOPED_TRACE(c.level);
        user->Character().SetUserLevel(c.level);
        std::string deal = Deal(1, "Daily");
        // Replacing zero characters inserts the level limit just before the mail bundles and
        // removes nothing.
        deal.replace(deal.find("\"mailBundles\""), 0, "\"minLevel\": " + std::to_string(MIN_LEVEL) + ", ");
        Open(deal);
        EXPECT_EQ(IsShown("_goMinLevelLock"), c.locked);
        Tap("button");
        EXPECT_EQ(ConfirmPopup() != nullptr && ConfirmPopup()->ActiveInHierarchy(), !c.locked);
        // An unlocked case leaves the confirm popup above the deals, so the number of panels to
        // close differs from case to case.
        while (UIPanelStackManager::Instance().Contains(Popup())) {
            PopPanel();
        }
        Step();
    }
}

TEST_F(UITimedealPopupTest, ABuyKeepsTheListWhereThePlayerScrolledIt) {
    constexpr int DEALS = 12;
    std::string deals = Deal(1, "Daily");
    for (int id = 2; id <= DEALS; ++id) {
        deals += "," + Deal(id, "Daily");
    }
    Open(deals);
    auto& scroll = *Below("_redgemProductSlotsScrollView")->GetComponent<ScrollView>();
    // Moves to the end of the list, which puts the last card in view for the purchase below.
    scroll.SetVerticalNormalizedPosition(0);
    Step();
    const Vector2 scrolled = scroll.ContentPosition();
    ASSERT_GT(scrolled.y, 0) << "the list is longer than its view";

    Buy(DEALS - 1);
    // Proves that the purchase was really sent; otherwise the unchanged position would only show
    // that nothing had happened.
    ASSERT_EQ(network->Sent(PURCHASE_URL).size(), 1U);
    EXPECT_EQ(scroll.ContentPosition(), scrolled);
}

}  // namespace
}  // namespace ember
