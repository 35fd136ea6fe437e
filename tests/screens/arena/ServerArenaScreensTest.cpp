/*
 * Runs the server arena's opponent popup against a scripted server and checks what it asks, what
 * it charges and what it tells the player. Open scripts the recommendation, pushes the popup and
 * steps until the answer is in; the tests then script the next answer, press a button and compare
 * the requests sent and the items held. Items change only after the server accepts, so most tests
 * pair a refused answer with a granted one. Loops pop all panels and reset the items between cases
 * because the player and the network log live through the whole test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "screens/arena/UIServerArenaSelectPopup.h"
#include "screens/store/UIPurchaseConfirmPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ArenaRows.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr const char* RECOMMEND_URL = "/server-arena/7/recommend";
constexpr const char* REFRESH_URL = "/server-arena/7/recommend/refresh";
constexpr const char* TICKET_URL = "/server-arena/7/obtain/ticket";
constexpr const char* START_URL = "/server-arena/7/battle/start";
constexpr const char* REFUSED = R"({"successCode": 3})";
constexpr int TICKET = 20239;
constexpr int RED_GEM = 102;
constexpr int GEMS = 500;
constexpr int REFRESH_PRICE = 20;
constexpr int TICKET_PRICE = 30;
constexpr double ANSWER_SECONDS = 1;

/// The day's counters of a recommendation, each with a limit of 3.
std::string Recommend(int freeRefresh, int adTicket, int freeTry) {
    // Only the free refreshes, ad tickets and free tries used are set. The counts of paid
    // refreshes and paid tickets are left out, so a price comes from the first entry of its list.
    // Recommend(3, 0, 0), for example, has used up the free refreshes and makes the next one cost
    // gems.
    return R"({"freeRefreshCountLimit": 3, "currencyRefreshCountLimit": 3, "currencyTicketCountLimit": 3,
        "adTicketCountLimit": 3, "dailyFreeTryCountLimit": 3, "freeRefreshCount": )" +
           std::to_string(freeRefresh) + R"(, "adTicketCount": )" + std::to_string(adTicket) +
           R"(, "dailyFreeTryCount": )" + std::to_string(freeTry) +
           R"(, "opponent": [{"characterId": 5, "nickname": "Wolf5", "stage": 9}]})";
}

/// The opponents' popup over a scripted server, with prices in red gems.
class ServerArenaScreensTest : public SessionTest {
protected:
    ServerArenaScreensTest() {
        // Refreshes cost 20 red gems; the first ticket bought costs 30 and the later ones 60.
        // REFRESH_PRICE and TICKET_PRICE must agree with the first amounts here.
        UseShippedTables(
            {.shared = {
                 {"serverArenaConstData", R"({"refreshCurrencyKeys": [102], "refreshCurrencyAmounts": [20],
                "ticketPriceKeys": [102], "ticketPriceAmounts": [30, 60]})"},
             }});
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
        user->Items().AddItemCount(RED_GEM, Decimal(GEMS), LogSourceType::Arena);
    }

    Ref<UIServerArenaSelectPopup> Open(const std::string& recommendation) {
        // The answer has to be scripted before SetUI, which sends the request for it.
        network->Answer(RECOMMEND_URL, recommendation);
        Ref<UIServerArenaSelectPopup> popup = PushPanel<UIServerArenaSelectPopup>();
        popup->SetUI({.stage = 9});
        // Lets the scripted answer arrive and the popup fill itself before the test reads it.
        StepSeconds(ANSWER_SECONDS);
        return popup;
    }

    /// Confirms the ticket in the purchase popup, and the question after it when one comes.
    void ConfirmPurchase() {
        UIManagedPanel::Get<UIPurchaseConfirmPopup>()->OnConfirmBtnClick();
        StepSeconds(ANSWER_SECONDS);
        // The second question does not come for each purchase, so its absence is not a failure.
        // Where it comes, its first button is the one that agrees.
        if (const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup()) {
            question->BtnList[0]->TargetButton()->clicked.Emit();
        }
        StepSeconds(ANSWER_SECONDS);
    }

    int Held(int id) const { return user->Items().GetItemCount(id).ToInt(); }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(ServerArenaScreensTest, ATicketIsGrantedAndPaidForOnlyOnceTheServerAgrees) {
    // With this flag set, the ad cases reach the ticket request without an advertisement to sit
    // through in the test.
    user->Records().userSubDataInfo.IsAdPassActivated = true;
    const struct {
        const char* name;
        int adTicketsUsed;
        const char* answer;
        int tickets;
        int gems;
    } cases[] = {
        {"ad, refused", 0, REFUSED, 0, GEMS},
        {"ad, granted", 0, R"({"obtainTicketAmount": 1})", 1, GEMS},
        {"bought, refused", 3, REFUSED, 0, GEMS},
        {"bought, granted", 3, R"({"obtainTicketAmount": 1})", 1, GEMS - TICKET_PRICE},
    };
    // The ad tickets used choose the path: with 0 of 3 used the ticket is free, with 3 of 3 used
    // it is bought. A granted purchase leaves 500 - 30 = 470 gems, and a refused one leaves all
    // 500 and no ticket.
    for (const auto& c : cases) {
        // The counts are set outright, not added to, so a ticket or payment from the case before
        // cannot carry over.
        user->Items().SetItem(TICKET, 0);
        user->Items().SetItem(RED_GEM, GEMS);
        Ref<UIServerArenaSelectPopup> popup = Open(Recommend(0, c.adTicketsUsed, 0));
        network->Answer(TICKET_URL, c.answer);
        // The network keeps the requests of earlier cases, so each case compares against the count
        // taken just before its own press.
        const size_t asked = network->Sent(TICKET_URL).size();
        popup->OnClickPurchase();
        ConfirmPurchase();
        EXPECT_EQ(network->Sent(TICKET_URL).size(), asked + 1) << c.name;
        EXPECT_EQ(Held(TICKET), c.tickets) << c.name;
        EXPECT_EQ(Held(RED_GEM), c.gems) << c.name;
        // Input must be free again after a refusal as well as after a grant, or the player could
        // press nothing more.
        EXPECT_FALSE(InputManager::IsLocked()) << c.name;
        UIPanelStackManager::Instance().PopPanelAll();
        Step();
    }
}

TEST_F(ServerArenaScreensTest, TheTopBarCountsATicketTheMomentItIsGranted) {
    user->Records().userSubDataInfo.IsAdPassActivated = true;
    // The bar is made once and stays through both rounds, so it must follow the item count and not
    // only read it when it is created.
    UITopBar* bar = Templates::Instantiate<UITopBar>("UITopBar", &UICanvas::Instance().GetNode());
    for (const int adTicketsUsed : {0, 3}) {
        SCOPED_TRACE(adTicketsUsed == 0 ? "ad" : "bought");
        user->Items().SetItem(TICKET, 0);
        user->Items().SetItem(RED_GEM, GEMS);
        Ref<UIServerArenaSelectPopup> popup = Open(Recommend(0, adTicketsUsed, 0));
        // Shown while no ticket is held, so the later "1" can only come from the grant and not
        // from the first drawing of the bar.
        bar->Show(TopBarType::SERVER_ARENA_PANEL);
        Step();
        network->Answer(TICKET_URL, R"({"obtainTicketAmount": 1})");
        popup->OnClickPurchase();
        ConfirmPurchase();
        EXPECT_EQ(bar->GetNode()
                      .FindDescendant("ResValue1")
                      ->FindDescendant("CostText")
                      ->GetComponent<Text>()
                      ->GetText(),
                  "1");
        UIPanelStackManager::Instance().PopPanelAll();
        Step();
    }
}

TEST_F(ServerArenaScreensTest, TheCountersThePriceAndTheScoresAreGrouped) {
    // Raises the refresh price to four digits so that its grouping can be seen.
    Edit(vantel::VantelStaticData::Get().Shared().serverArenaConstData,
         [](auto& rules) { rules.refreshCurrencyAmounts = {2500}; });
    const auto text = [](const UIServerArenaSelectPopup& popup, std::string_view name) {
        return popup.GetNode().FindDescendant(name)->GetComponent<Text>()->GetText();
    };
    // The counters show what is left out of the limit: 1500 - 300 = 1,200. The free refresh counts
    // are added by each opening, because they decide whether the refresh button shows a count or a
    // price.
    const std::string counters = R"("currencyRefreshCountLimit": 2000, "adTicketCountLimit": 1500,
        "dailyFreeTryCountLimit": 1500, "adTicketCount": 300, "dailyFreeTryCount": 300,
        "opponent": [{"characterId": 5, "nickname": "Wolf5", "stage": 9, "score": 12345}])";
    Ref<UIServerArenaSelectPopup> popup =
        Open(R"({"freeRefreshCountLimit": 1500, "freeRefreshCount": 300, )" + counters + "}");
    EXPECT_EQ(text(*popup, "_adCnt"), "1,200/1,500");
    EXPECT_EQ(text(*popup, "_freeCnt"), "1,200/1,500");
    EXPECT_EQ(text(*popup, "_refreshCnt"), "1,200/1,500");
    EXPECT_EQ(text(*popup, "_textScore"), "12,345");
    UIPanelStackManager::Instance().PopPanelAll();
    Step();

    // With the only free refresh used, the button turns to the price followed by the paid
    // refreshes left. No paid refresh is counted in the answer, so all 2,000 remain.
    popup = Open(R"({"freeRefreshCountLimit": 1, "freeRefreshCount": 1, )" + counters + "}");
    EXPECT_EQ(text(*popup, "_refreshCnt"), "2,500 (2,000/2,000)");
}

TEST_F(ServerArenaScreensTest, APaidRefreshIsPaidOnlyWhenTheServerDrawsAnew) {
    for (const bool isDrawn : {false, true}) {
        user->Items().SetItem(RED_GEM, GEMS);
        // The free refreshes are used up, so this refresh is a paid one: 500 - 20 = 480 gems if
        // the server draws, 500 if it refuses.
        Ref<UIServerArenaSelectPopup> popup = Open(Recommend(3, 0, 0));
        network->Answer(REFRESH_URL, isDrawn ? Recommend(3, 0, 0) : REFUSED);
        const size_t asked = network->Sent(REFRESH_URL).size();
        popup->OnClickRefresh();
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(network->Sent(REFRESH_URL).size(), asked + 1);
        EXPECT_EQ(Held(RED_GEM), isDrawn ? GEMS - REFRESH_PRICE : GEMS) << isDrawn;
        EXPECT_EQ(popup->FindDataList().size(), 1u) << "a refused refresh shows the opponents of the day";
        UIPanelStackManager::Instance().PopPanelAll();
        Step();
    }
}

TEST_F(ServerArenaScreensTest, ARefusedListOfOpponentsSaysSoAndLeavesTheArenaAsItWas) {
    Ref<UIServerArenaSelectPopup> popup = Open(REFUSED);
    EXPECT_TRUE(UITest::IsTextShown("That did not go through. Please try again."));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*popup))
        << "no empty list waits behind its backdrop";
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(ServerArenaScreensTest, WithoutTriesOrTicketsNeitherARefreshNorAChallengeIsAsked) {
    // All 3 free tries are used and no ticket is held, while free refreshes remain. The refresh is
    // still held back, since the new opponents could not be fought.
    Ref<UIServerArenaSelectPopup> popup = Open(Recommend(0, 0, 3));
    popup->OnClickRefresh();
    popup->OnClickArenaChallenge(popup->FindDataList().at(0));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(network->Sent(REFRESH_URL).empty());
    EXPECT_TRUE(network->Sent(START_URL).empty());
    // The two presses give different notices: the shorter one answers the challenge, the longer
    // one the refresh.
    EXPECT_TRUE(UITest::IsTextShown("You have no free tries or tickets left."));
    EXPECT_TRUE(UITest::IsTextShown("You have no free tries or tickets left to fight the new opponents."));
}

TEST_F(ServerArenaScreensTest, WithEveryTicketOfTheDayObtainedNoPurchaseIsOffered) {
    // Both ways to a ticket are at their limit, the ad (3 of 3) and the purchase (3 of 3), so the
    // press ends in a notice and no popup.
    Ref<UIServerArenaSelectPopup> popup = Open(
        R"({"adTicketCount": 3, "adTicketCountLimit": 3, "currencyTicketCount": 3, "currencyTicketCountLimit": 3})");
    popup->OnClickPurchase();
    Step();
    EXPECT_TRUE(UITest::IsTextShown("No more tickets can be obtained today."));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UIPurchaseConfirmPopup>()));
}

TEST_F(ServerArenaScreensTest, ThePriceOfTheDaysNthPurchaseRepeatsTheLastPastTheList) {
    const std::vector<int> keys{102, 103};
    const std::vector<int> amounts{30, 60};
    const struct {
        int n;
        int itemId;
        int amount;
    } cases[] = {{0, 102, 30}, {1, 103, 60}, {2, 103, 60}, {9, 103, 60}};
    // The count starts at zero: n = 1 takes the second entry, 60 of item 103, and n = 2 or 9 stays
    // on it because the list ends there.
    for (const auto& c : cases) {
        const std::optional<UIServerArenaSelectPopup::Price> price =
            UIServerArenaSelectPopup::PriceAt(keys, amounts, c.n);
        ASSERT_TRUE(price) << c.n;
        EXPECT_EQ(price->itemId, c.itemId) << c.n;
        EXPECT_EQ(price->amount, c.amount) << c.n;
    }
    // Without any entry there is no last price to repeat, so the result is empty and not a price
    // of zero.
    EXPECT_FALSE(UIServerArenaSelectPopup::PriceAt({}, {}, 0));
}

TEST_F(ServerArenaScreensTest, TheOpenPopupFollowsTheTicketsAndTheGemsHeld) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a ticket drops in the fight behind it",
         [&] { user->Items().AddItemCount(TICKET, Decimal(1), LogSourceType::Arena); }},
        {"the gems for a paid refresh are spent elsewhere",
         [&] { user->Items().UseItem(RED_GEM, Decimal(GEMS), LogSourceType::Arena); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Opens the popup, makes the change behind it and lets it settle; the open popup must then
        // match one opened afresh. The free refreshes are used up in the recommendation so that
        // the gems held matter to what is shown.
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(Recommend(3, 0, 0)); }, change.make,
                              [this] { StepSeconds(ANSWER_SECONDS); });
    }
}

}  // namespace
}  // namespace ember
