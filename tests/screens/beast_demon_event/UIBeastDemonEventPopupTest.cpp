#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/beast_demon_event/UIBeastDemonEventIcon.h"
#include "screens/beast_demon_event/UIBeastDemonEventPackagePage.h"
#include "screens/beast_demon_event/UIBeastDemonEventPopup.h"
#include "screens/beast_demon_event/UIBeastDemonEventQuestPage.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "sdk/web/Req.h"
#include "services/store/LocalStore.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/QXIAPManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ServerTimes.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopup.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::BeastDemonEvent;
using Page = UIBeastDemonEventPopup::EventPage;

constexpr const char* STATUS_URL = "/beast-demon-event/7/event-status";
constexpr const char* QUEST_URL = "/beast-demon-event/7/daily-quest";
constexpr const char* PRODUCT_URL = "/beast-demon-event/7/product";
constexpr const char* PASS_URL = "/beast-demon-event/7/summon-pass";
constexpr const char* REFUSED = R"({"successCode": 2})";
constexpr const char* REFUSED_NOTICE = "That did not go through. Please try again.";
constexpr const char* PURCHASE_URL = "/beast-demon-event/7/product/purchase";
constexpr const char* QUEST_CLAIM_URL = "/beast-demon-event/7/receive/reward/quest";
constexpr const char* GRANT_URL = "/currency/7/grant";
constexpr const char* STORE_PRODUCT = "beast_demon_event_package_0";
constexpr int SYNCED_PRICE = 20129;
constexpr const char* ONE_CLEARED_QUEST = R"("quest": [{"id": 0, "progressAmount": 1, "isCleared": true}])";

/// The event's popup over a scripted server, in a running event whose one package costs ten of a currency
/// that the server holds.
class UIBeastDemonEventPopupTest : public PanelSessionTest<UIBeastDemonEventPopup> {
protected:
    UIBeastDemonEventPopupTest()
        : PanelSessionTest({{"beastDemonEventPackageData",
                             R"([{"id": 0, "nameLmk": 972030, "priceId": 20129, "priceAmount": 10,
                                  "resetType": 1, "sellCount": 2, "rewardMailBundleId": 3,
                                  "inAppProductId": "beast_demon_event_package_0"}])"},
                            {"inAppProductData",
                             R"([{"productId": "beast_demon_event_package_0", "isService": true,
                                  "krwPrice": 1100, "needProductMail": true}])"}}) {
        user->Contents().SetContentsLockData(vantel::ContentsLock{});
        Make<OptionManager>();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    }

    /// The run, from an hour ago to a day ahead unless told, with the lists given.
    void Answer(const char* url, const std::string& lists, TimeSpan left = TimeSpan::FromDays(1)) {
        const DateTime now = TimeManager::ServerTimeKstNow();
        network->Answer(url, R"({"startTime": ")" + ServerText(now - TimeSpan::FromHours(1)) +
                                 R"(", "endTime": ")" + ServerText(now + left) + "\", " + lists + "}");
    }

    void Open() {
        PushPanel<UIBeastDemonEventPopup>();
        StepSeconds(0.5);
    }

    /// The popup opened on a run whose status and quests read the lists given.
    void OpenWith(const std::string& lists) {
        Answer(STATUS_URL, lists);
        Answer(QUEST_URL, lists);
        Open();
    }

    static UIBeastDemonEventPackagePage& PackagePage() {
        return *Popup().GetNode().GetComponentInChildren<UIBeastDemonEventPackagePage>(Inactive::INCLUDE);
    }

    static bool DotOn(std::string_view path) { return Below(path)->GetComponent<UIReddot>()->IsRedDotOn(); }

    /// A store whose sheet the player confirms, delivering as the game does. `whenPaid` runs once the store
    /// has taken the money and before the game hears of it.
    void OpenStore() {
        InstallStore([this](const StoreProduct& product, std::function<void(bool)> answer) {
            asked.push_back(product.definition.id);
            if (whenPaid) {
                whenPaid();
            }
            answer(true);
        });
    }

    /// A store whose sheet answers as `ask` does, delivering as the game does.
    void InstallStore(LocalStore::Ask ask) {
        QXIAPManager::InstallStore(std::make_unique<LocalStore>(std::move(ask)));
        CashStoreGrant::Install();
        QXIAPManager::Instance().IAPInit();
        Step();
    }

    /// The package page of a run with one package on sale, and a server that mails what the store sold.
    void OpenThePackagesBesideTheStore() {
        OpenStore();
        ShowThePackagesOnSale();
    }

    /// The package page of a run with one package on sale, for whichever store is installed.
    void ShowThePackagesOnSale() {
        const std::string onSale = R"("product": [{"id": 0, "sellCount": 2, "resetType": 1}])";
        Answer(STATUS_URL, onSale);
        Answer(QUEST_URL, "\"quest\": []");
        Answer(PRODUCT_URL, onSale);
        network->Answer("/currency/7/purchase/open", R"({"purchaseId": "opened-1"})");
        network->Answer(GRANT_URL, R"({"currency": {}})");
        Open();
        Popup().SetPage(Page::Package);
        StepSeconds(0.5);
    }

    /// The package page of a run with those products, for a player who holds 25 of the currency.
    void OpenThePackagesHolding25(const std::string& products) {
        Answer(STATUS_URL, products);
        Answer(QUEST_URL, "\"quest\": []");
        Answer(PRODUCT_URL, products);
        user->Items().SetItem(SYNCED_PRICE, Decimal(25));
        Open();
        Popup().SetPage(Page::Package);
        StepSeconds(0.5);
    }

    void TapBuy() {
        Below("buy/button")->GetComponentInChildren<Button>()->clicked.Emit();
        StepSeconds(0.5);
    }

    std::vector<std::string> asked;
    std::function<void()> whenPaid;
};

TEST_F(UIBeastDemonEventPopupTest, OpeningShowsTheQuestsClaimableFirstThenUnderWayThenDone) {
    const std::string quests =
        R"("quest": [{"id": 0, "isCleared": true, "isRewarded": true}, {"id": 1}, {"id": 2, "isCleared": true},
                     {"id": 3}])";
    OpenWith(quests);
    EXPECT_EQ(Popup().NowPage(), Page::Quest);
    EXPECT_TRUE(IsShown("_questPage"));
    EXPECT_FALSE(IsShown("_loading"));
    const std::string words = WordsBelow("_questPage");
    const size_t keys = words.find("Use 5 challenge keys");
    const size_t raids = words.find("Clear the boss raid 3 times");
    const size_t field = words.find("Challenge the battlefield 1 time");
    const size_t chat = words.find("Send 1 chat message");
    ASSERT_NE(chat, std::string::npos) << words;
    EXPECT_LT(keys, raids);
    EXPECT_LT(raids, field);
    EXPECT_LT(field, chat);
    EXPECT_TRUE(DotOn("_questTabRedDot")) << "a quest waits to be claimed";
    EXPECT_FALSE(DotOn("_passTabRedDot"));

    Popup().OnBackBtnClick();
    Step();
    Open();
    EXPECT_EQ(Popup().NowPage(), Page::Quest) << "each opening lands on the quests again";
}

TEST_F(UIBeastDemonEventPopupTest, AClaimOfAQuestUnderWaySaysToFinishItAndSendsNothing) {
    // The chat quest's goal is one message, the boss raid's three clears.
    const std::string quests =
        R"("quest": [{"id": 0, "progressAmount": 1, "isCleared": true}, {"id": 1, "progressAmount": 2}])";
    OpenWith(quests);
    const auto tapClaim = [this](std::string_view quest) {
        for (const auto* slot : Popup().GetNode().GetComponentsInChildren<ViewBeastDemonEventQuestSlot>()) {
            if (WordsIn(slot->GetNode()).find(quest) != std::string::npos) {
                slot->GetNode().FindDescendant("claim")->GetComponentInChildren<Button>()->clicked.Emit();
            }
        }
        StepSeconds(0.5);
    };
    tapClaim("Clear the boss raid 3 times");
    EXPECT_EQ(LastNotice(), "Finish this quest first.");
    EXPECT_EQ(SentTo(QUEST_CLAIM_URL), 0U);

    network->Answer(QUEST_CLAIM_URL, R"({"successCode": 0})");
    tapClaim("Send 1 chat message");
    EXPECT_EQ(SentTo(QUEST_CLAIM_URL), 1U) << "a finished quest is claimed";
}

TEST_F(UIBeastDemonEventPopupTest, ATabWhoseDataIsRefusedSaysSoAndLeavesThePageInView) {
    const std::string quests = R"("quest": [{"id": 0}], "summonPass": [{"id": 0, "isCleared": true}])";
    OpenWith(quests);
    const std::string questsShown = WordsBelow("_questPage");
    for (const Page page : {Page::Pass, Page::Package}) {
        network->Answer(PASS_URL, REFUSED);
        network->Answer(PRODUCT_URL, REFUSED);
        Popup().SetPage(page);
        StepSeconds(0.5);
        EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
        EXPECT_EQ(Popup().NowPage(), Page::Quest);
        EXPECT_EQ(WordsBelow("_questPage"), questsShown);
        EXPECT_FALSE(IsShown("_loading"));
        EXPECT_EQ(BeastDemonEvent::beastDemonEventCache->value().summonPass.size(), 1U) << "the record stays";
    }

    Answer(PASS_URL, R"("summonPass": [{"id": 0, "isCleared": true}])");
    Popup().SetPage(Page::Pass);
    StepSeconds(0.5);
    EXPECT_EQ(Popup().NowPage(), Page::Pass) << "a tab heard opens its page";
    EXPECT_TRUE(IsShown("_passPage"));
}

TEST_F(UIBeastDemonEventPopupTest, AStatusRefusedOnOpeningSaysSoAndCloses) {
    Answer(STATUS_URL, R"("quest": [])");
    Answer(QUEST_URL, R"("quest": [])");
    Open();
    Popup().OnBackBtnClick();
    Step();
    network->Answer(STATUS_URL, REFUSED);
    Open();
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonEventPopupTest, AStatusRefusedWhenAWindowAboveClosesLeavesThePopupAsItWas) {
    OpenWith(ONE_CLEARED_QUEST);
    const std::string shown = WordsBelow("_body");
    const Ref<UIHelpPopup> above = UIHelpPopupManager::CreateHelpPopup("Help", "Words");
    StepSeconds(0.5);
    network->Answer(STATUS_URL, REFUSED);
    above->OnBackBtnClick();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    ASSERT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_EQ(WordsBelow("_body"), shown);
    EXPECT_TRUE(BeastDemonEvent::IsActiveEvent()) << "a refusal is no event without times";
    EXPECT_TRUE(DotOn("_questTabRedDot"));
}

// A dead connection times the read out, or a server in trouble answers 500: the popup says so as for a
// refusal, and stays as it was.
TEST_F(UIBeastDemonEventPopupTest, AStatusReadThatFailsWhenAWindowAboveClosesSaysSo) {
    OpenWith(ONE_CLEARED_QUEST);
    const std::string shown = WordsBelow("_questPage");
    for (const bool timesOut : {true, false}) {
        const Ref<UIHelpPopup> above = UIHelpPopupManager::CreateHelpPopup("Help", "Words");
        StepSeconds(0.5);
        if (timesOut) {
            network->Stall(STATUS_URL);
        } else {
            network->Answer(STATUS_URL, R"({"error": {"code": 500}})", 500);
        }
        above->OnBackBtnClick();
        StepSeconds(timesOut ? vantel::Req::TIMEOUT_SECONDS + 1 : 0.5);
        EXPECT_EQ(LastNotice(), REFUSED_NOTICE) << timesOut;
        ASSERT_TRUE(Popup().ActiveInHierarchy());
        EXPECT_EQ(WordsBelow("_questPage"), shown);
        EXPECT_FALSE(InputManager::IsLocked());
    }
}

// Offline every content reads as locked, a running event too: closing says what is wrong.
TEST_F(UIBeastDemonEventPopupTest, ClosingWithoutANetworkSaysSoAndNotThatTheEventEnded) {
    Answer(STATUS_URL, R"("quest": [])");
    Answer(QUEST_URL, R"("quest": [])");
    Open();
    Device::Install<VirtualDevice>().isNetworkReachable = false;
    Popup().OnBackBtnClick();
    Step();
    EXPECT_EQ(LastNotice(), "There is no network connection.");
}

TEST_F(UIBeastDemonEventPopupTest, TheTimeLeftRoundsItsMinutesUpIntoTheHour) {
    const TimeSpan left = TimeSpan::FromSeconds(59 * 60 + 30);
    Answer(STATUS_URL, R"("quest": [])", left);
    Answer(QUEST_URL, R"("quest": [])", left);
    Open();
    EXPECT_EQ(TextOf("_remainTime"), "0d 1h 0m left");
}

/// Shown again, as each time the event turns it on, the icon counts the time left at once instead of
/// standing blank for a second.
TEST_F(UIBeastDemonEventPopupTest, TheIconShownAgainCountsTheTimeLeftAtOnce) {
    Answer(STATUS_URL, R"("quest": [])");
    Answer(QUEST_URL, R"("quest": [])");
    Open();
    Popup().OnBackBtnClick();
    Step();
    Node& hud = *Node::Create("hud", &UIPanelStackManager::Instance().GetNode());
    Node& icon =
        *Build(R"(<ShortcutButton class="UIBeastDemonEventIcon" icon="icon_beast_demon_event"/>)", &hud);
    const Text& timeLeft = *icon.FindDescendant("textLeftTime")->GetComponent<Text>();

    icon.GetComponent<UIBeastDemonEventIcon>()->SetActiveIcon(true);
    EXPECT_EQ(timeLeft.GetText().substr(0, 3), "23:") << "a running event read " << timeLeft.GetText();
    StepSeconds(0.5);
    EXPECT_EQ(timeLeft.GetText().substr(0, 3), "23:") << "a running event read " << timeLeft.GetText();
}

TEST_F(UIBeastDemonEventPopupTest, AQuestsProgressAndGoalAreGrouped) {
    Edit(vantel::VantelStaticData::Get().Shared().beastDemonEventDailyQuestData,
         [](std::vector<vantel::BeastDemonEventDailyQuestData>& rows) { rows.at(0).questValue = 2000; });
    const std::string quests = R"("quest": [{"id": 0, "progressAmount": 1500}])";
    OpenWith(quests);
    EXPECT_THAT(WordsBelow("_questPage"), testing::HasSubstr("1,500/2,000"));
}

TEST_F(UIBeastDemonEventPopupTest, APackageIsPaidBeforeTheServerAndARefusalGivesThePriceBack) {
    Answer(STATUS_URL, R"("product": [{"id": 0, "sellCount": 2, "resetType": 1}])");
    Answer(QUEST_URL, "\"quest\": []");
    Open();
    user->Items().SetItem(SYNCED_PRICE, Decimal(25));
    const vantel::BeastDemonEventPackageData row = SharedData().beastDemonEventPackageData[0];

    network->Answer(PURCHASE_URL, R"({"successCode": 2})");
    EXPECT_EQ(Await(PackagePage().AsyncProductPurchase(row, false, 2))->successCode, 2);
    EXPECT_EQ(user->Items().GetItemCount(SYNCED_PRICE), Decimal(25));
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(SentTo(PRODUCT_URL), 0U) << "nothing to reload";

    EXPECT_EQ(Await(PackagePage().AsyncProductPurchase(row, false, 3))->successCode, 1)
        << "thirty is too much";
    EXPECT_EQ(SentTo(PURCHASE_URL), 1U);

    network->Answer(PURCHASE_URL, R"({"successCode": 0})");
    Answer(PRODUCT_URL, R"("product": [{"id": 0, "sellCount": 2, "resetType": 1, "purchaseCount": 2}])");
    EXPECT_EQ(Await(PackagePage().AsyncProductPurchase(row, false, 2))->successCode, 0);
    EXPECT_EQ(user->Items().GetItemCount(SYNCED_PRICE), Decimal(5));
    EXPECT_EQ(LastNotice(), "Your goods have arrived.");
    EXPECT_TRUE(DotOn("_mailRedDot"));
    EXPECT_TRUE(BeastDemonEvent::beastDemonEventCache->value().product[0].IsSoldOut());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonEventPopupTest, APlayerShortOfThePriceBuysInTheStoreAndTheServerMailsOncePerReceipt) {
    OpenThePackagesBesideTheStore();
    ASSERT_TRUE(IsShown("_textCache")) << "the store's price for a player without the currency";
    EXPECT_EQ(TextOf("_textCache"), "₩1,100");

    Answer(PRODUCT_URL, R"("product": [{"id": 0, "sellCount": 2, "resetType": 1, "purchaseCount": 1}])");
    TapBuy();
    EXPECT_EQ(asked, std::vector<std::string>{STORE_PRODUCT});
    const std::vector<HttpRequest> grants = network->Sent(GRANT_URL);
    ASSERT_EQ(grants.size(), 1U);
    const auto grant = Json::Parse<vantel::PendingGrant>(grants[0].body);
    EXPECT_EQ(grant.source, vantel::CurrencyGrantSource::BeastDemonEventPackagePurchase);
    EXPECT_EQ(grant.id, 0);
    EXPECT_EQ(grant.grantId, "opened-1") << "under the purchase that the server opened";
    EXPECT_EQ(SentTo(PURCHASE_URL), 0U) << "nothing is paid in the currency";
    EXPECT_EQ(LastNotice(), "Your goods have arrived.");
    EXPECT_TRUE(DotOn("_mailRedDot"));
    EXPECT_EQ(BeastDemonEvent::beastDemonEventCache->value().product[0].purchaseCount, 1);
    EXPECT_FALSE(InputManager::IsLocked());

    // The server opens each purchase anew.
    network->Answer("/currency/7/purchase/open", R"({"purchaseId": "opened-2"})");
    TapBuy();
    const std::vector<HttpRequest> again = network->Sent(GRANT_URL);
    ASSERT_EQ(again.size(), 2U) << "a second purchase is a second receipt";
    EXPECT_NE(Json::Parse<vantel::PendingGrant>(again[1].body).grantId, grant.grantId);
}

// The store may answer after the player has turned to another tab: what it bought is counted, and the tab
// chosen keeps its own page in view.
TEST_F(UIBeastDemonEventPopupTest, AStoreAnswerAfterThePlayerTurnedToTheQuestsLeavesTheQuestsInView) {
    std::function<void(bool)> storeAnswer;
    InstallStore([&storeAnswer](const StoreProduct&, std::function<void(bool)> answer) {
        storeAnswer = std::move(answer);
    });
    ShowThePackagesOnSale();
    TapBuy();
    ASSERT_TRUE(storeAnswer) << "the store is asked";

    Node& questTab = *Popup().GetNode().FindDescendant("_questTab");
    Input::InjectTap(RectTransform::Of(questTab).WorldRect().Center());
    StepSeconds(0.5);
    Answer(PRODUCT_URL, R"("product": [{"id": 0, "sellCount": 2, "resetType": 1, "purchaseCount": 1}])");
    storeAnswer(true);
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(GRANT_URL).size(), 1U);
    const Page chosen = Popup().NowPage();
    EXPECT_EQ(IsShown("_questPage"), chosen == Page::Quest);
    EXPECT_EQ(IsShown("_packagePage"), chosen == Page::Package) << "the page in view is the tab chosen";
}

// The popup closes, as when the run ends, before the server has opened the purchase: nothing was paid, so no
// store sheet comes up over the main screen, and the player can go on.
TEST_F(UIBeastDemonEventPopupTest, AStorePurchaseWhosePopupClosedBeforeItOpenedBringsUpNoSheet) {
    OpenThePackagesBesideTheStore();

    Below("buy/button")->GetComponentInChildren<Button>()->clicked.Emit();
    Popup().CloseWithAbove();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent("/currency/7/purchase/open").size(), 1U);
    EXPECT_TRUE(asked.empty()) << "no sheet for a screen that the player has left";
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonEventPopupTest, ADeliveryRefusedAfterTheStoreTookTheMoneyStaysPendingUntilItIsDelivered) {
    OpenThePackagesBesideTheStore();
    // The run ends between the store's answer and the delivery, so the server refuses to mail the package.
    whenPaid = [this] { network->Answer(GRANT_URL, R"({"successCode": 1})"); };

    TapBuy();
    ASSERT_EQ(network->Sent(GRANT_URL).size(), 1U);
    const std::string receipt = Json::Parse<vantel::PendingGrant>(network->Sent(GRANT_URL)[0].body).grantId;
    EXPECT_NE(LastNotice(), "Your goods have arrived.");
    EXPECT_EQ(BeastDemonEvent::beastDemonEventCache->value().product[0].purchaseCount, 0);
    EXPECT_FALSE(InputManager::IsLocked());
    PurchasePendingManager& pending = PurchasePendingManager::Instance();
    ASSERT_EQ(pending.PendingPurchases().size(), 1U) << "the paid purchase is kept";
    EXPECT_FALSE(pending.IsGranted(receipt));

    // At a later start the server takes it, under the same receipt, once.
    network->Answer(GRANT_URL, R"({"currency": {}})");
    pending.ProcessPendingPurchases();
    StepSeconds(0.5);
    pending.ProcessPendingPurchases();
    StepSeconds(0.5);
    const std::vector<HttpRequest> grants = network->Sent(GRANT_URL);
    ASSERT_EQ(grants.size(), 2U);
    EXPECT_EQ(Json::Parse<vantel::PendingGrant>(grants[1].body).grantId, receipt);
    EXPECT_TRUE(pending.PendingPurchases().empty());
}

// The store took the money and the server did not mail the package: the player is told that the purchase
// did not go through, rather than left with nothing at all.
TEST_F(UIBeastDemonEventPopupTest, AStorePurchaseThatTheServerDoesNotDeliverSaysSo) {
    OpenThePackagesBesideTheStore();
    whenPaid = [this] { network->Answer(GRANT_URL, R"({"successCode": 1})"); };
    ASSERT_EQ(LastNotice(), "");

    TapBuy();
    ASSERT_EQ(network->Sent(GRANT_URL).size(), 1U);
    EXPECT_EQ(LastNotice(), "The purchase did not go through.") << "paid in the store, and nothing came";
}

TEST_F(UIBeastDemonEventPopupTest, ASoldOutPackageOrAPriceBeyondWhatIsHeldSaysWhyAndSendsNothing) {
    OpenThePackagesHolding25(R"("product": [{"id": 0, "sellCount": 2, "resetType": 1, "purchaseCount": 2}])");

    TapBuy();
    EXPECT_EQ(LastNotice(), "Sold Out");
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), &Popup()) << "no count is offered";

    const vantel::BeastDemonEventPackageData row = SharedData().beastDemonEventPackageData[0];
    EXPECT_EQ(Await(PackagePage().AsyncProductPurchase(row, false, 3))->successCode, 1) << "thirty of 25";
    EXPECT_EQ(LastNotice(), "You do not have enough to buy that many.");
    EXPECT_EQ(user->Items().GetItemCount(SYNCED_PRICE), Decimal(25));
    EXPECT_EQ(SentTo(PURCHASE_URL), 0U);
    EXPECT_FALSE(InputManager::IsLocked());
}

// More bought than the table now sells (its limit lowered, or a package without one) leaves none, not
// fewer than none.
TEST_F(UIBeastDemonEventPopupTest, TheCountLeftOfAPackageNeverFallsBelowNone) {
    const struct {
        int bought;
        const char* header;
    } cases[] = {{0, "Per account 2/2"}, {1, "Per account 1/2"}, {5, "Per account 0/2"}};
    for (const auto& c : cases) {
        OpenThePackagesHolding25(
            R"("product": [{"id": 0, "sellCount": 2, "resetType": 1, "purchaseCount": )" +
            std::to_string(c.bought) + "}]");
        EXPECT_EQ(TextOf("buy/_buttonHeader"), c.header) << c.bought << " bought";
        Popup().OnBackBtnClick();
        StepSeconds(0.5);
    }
}

// The day's packages and quests start again at the Korean midnight, on the server alone: the open popup shows
// the new day's, as opened afresh, on the page where the player left it.
TEST_F(UIBeastDemonEventPopupTest, TheOpenPopupShowsTheNewDaysPackagesAfterMidnight) {
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    OpenThePackagesHolding25(R"("product": [{"id": 0, "sellCount": 2, "resetType": 1, "purchaseCount": 2}])");
    ASSERT_EQ(TextOf("buy/_buttonHeader"), "Per account 0/2");

    const std::string newDay =
        R"("product": [{"id": 0, "sellCount": 2, "resetType": 1, "purchaseCount": 0}])";
    Answer(STATUS_URL, newDay);
    Answer(PRODUCT_URL, newDay);
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    EXPECT_EQ(Popup().NowPage(), Page::Package);
    EXPECT_EQ(TextOf("buy/_buttonHeader"), "Per account 2/2");
}

// A price in an item that the game holds is uploaded before the server sells. A damaged item record is never
// uploaded, and that upload never calls back: the purchase must not wait on it.
TEST_F(UIBeastDemonEventPopupTest, APriceInAHeldItemIsUploadedFirstAndOneThatCannotBeIsGivenBack) {
    constexpr int LOCAL_PRICE = 101;
    constexpr const char* SAVE_URL = "/character/7/data/common/string";
    OpenThePackagesHolding25(R"("product": [{"id": 0, "sellCount": 2, "resetType": 1}])");
    user->Items().SetItem(LOCAL_PRICE, Decimal(25));
    vantel::BeastDemonEventPackageData row = SharedData().beastDemonEventPackageData[0];
    row.priceId = LOCAL_PRICE;

    network->Answer(PURCHASE_URL, R"({"successCode": 0})");
    EXPECT_EQ(Await(PackagePage().AsyncProductPurchase(row, false, 1))->successCode, 0);
    EXPECT_EQ(SentTo(SAVE_URL), 1U);
    EXPECT_EQ(user->Items().GetItemCount(LOCAL_PRICE), Decimal(15));

    ASSERT_FALSE(user->CloudSave().LoadUserDataFromServerAll(JsonObject{{"item", "{damaged"}}));
    Task<std::optional<vantel::ResponseSuccessCodeBase>> purchase =
        PackagePage().AsyncProductPurchase(row, false, 1);
    ASSERT_TRUE(StepUntil([&purchase] { return purchase.IsDone(); }));
    EXPECT_FALSE(purchase.TakeResult());
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_EQ(user->Items().GetItemCount(LOCAL_PRICE), Decimal(15));
    EXPECT_EQ(SentTo(PURCHASE_URL), 1U) << "nothing sold for a price that did not reach the server";
}

TEST_F(UIBeastDemonEventPopupTest, TapsWhileAPurchaseIsOnItsWaySendNothingMore) {
    OpenThePackagesHolding25(R"("product": [{"id": 0, "sellCount": 2, "resetType": 1}])");
    const auto tap = [this](Node& node) {
        Input::InjectTap(RectTransform::Of(node).WorldRect().Center());
        StepSeconds(0.5);
    };
    Node& slotBuy = *Popup().GetNode().FindDescendant("buy")->FindDescendant("button");
    tap(slotBuy);
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    ASSERT_TRUE(confirm);
    Node& buy = *confirm->GetNode().FindDescendant("_buttonBuy");

    network->Stall(PURCHASE_URL);
    tap(buy);
    EXPECT_TRUE(InputManager::IsLocked());
    tap(buy);
    tap(slotBuy);
    EXPECT_EQ(SentTo(PURCHASE_URL), 1U);
    EXPECT_EQ(user->Items().GetItemCount(SYNCED_PRICE), Decimal(15)) << "one price, paid once";
}

// A quest or a package that the server lists before the game's tables know it is left out, not read from
// beyond them.
TEST_F(UIBeastDemonEventPopupTest, AnEntryTheTablesDoNotKnowIsLeftOut) {
    const std::string quests = R"("quest": [{"id": 40, "isCleared": true}, {"id": 1}])";
    const std::string products =
        R"("product": [{"id": 5, "sellCount": 2, "resetType": 1}, {"id": 0, "sellCount": 2,
                                    "resetType": 1}])";
    Answer(STATUS_URL, quests + ", " + products);
    Answer(QUEST_URL, quests);
    Answer(PRODUCT_URL, products);
    Open();
    EXPECT_THAT(WordsBelow("_questPage"), testing::HasSubstr("Clear the boss raid 3 times"));
    Popup().SetPage(Page::Package);
    StepSeconds(0.5);
    EXPECT_EQ(PackagePage().GetNode().GetComponentsInChildren<ViewBeastDemonEventPackageSlot>().size(), 1U);
}

// The mail button's dot marks goods that the player has not gone to see: a visit to the mailbox clears it.
TEST_F(UIBeastDemonEventPopupTest, TheMailDotGoesOnceThePlayerOpensTheMailbox) {
    Answer(STATUS_URL, R"("product": [{"id": 0, "sellCount": 2, "resetType": 1}])");
    Answer(QUEST_URL, "\"quest\": []");
    Open();
    user->Items().SetItem(SYNCED_PRICE, Decimal(25));
    network->Answer(PURCHASE_URL, R"({"successCode": 0})");
    Answer(PRODUCT_URL, R"("product": [{"id": 0, "sellCount": 2, "resetType": 1, "purchaseCount": 1}])");
    Popup().SetPage(Page::Package);
    StepSeconds(0.5);
    const vantel::BeastDemonEventPackageData row = SharedData().beastDemonEventPackageData[0];
    ASSERT_EQ(Await(PackagePage().AsyncProductPurchase(row, false, 1))->successCode, 0);
    ASSERT_TRUE(DotOn("_mailRedDot"));

    Below("_buttonMail")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_FALSE(DotOn("_mailRedDot"));
}

// The event's summon count is grouped as every other count is.
TEST_F(UIBeastDemonEventPopupTest, TheSummonCountIsGrouped) {
    Answer(STATUS_URL, R"("summonCount": 1500, "quest": [])");
    Answer(QUEST_URL, R"("summonCount": 1500, "quest": [])");
    Open();
    EXPECT_EQ(TextOf("_spawnCnt"), "Summons this event: 1,500");
}

// The currency held changing under the open package page turns each price to the one that can be paid, as a
// fresh opening shows it.
TEST_F(UIBeastDemonEventPopupTest, TheOpenPackagesFollowTheCurrencyHeld) {
    const std::string onSale = R"("product": [{"id": 0, "sellCount": 2, "resetType": 1}])";
    Answer(STATUS_URL, onSale);
    Answer(QUEST_URL, "\"quest\": []");
    Answer(PRODUCT_URL, onSale);
    user->Items().SetItem(SYNCED_PRICE, Decimal(5));
    const auto openPackages = [this]() -> UIManagedPanel& {
        Open();
        Popup().SetPage(Page::Package);
        return Popup();
    };
    ember::ExpectFollowsTheState(
        openPackages, [this] { user->Items().SetItem(SYNCED_PRICE, Decimal(25)); },
        [this] { StepSeconds(0.5); });
}

// The fight reports its progress and the quests are read again: the open quests show them, sorted, as a fresh
// opening does.
TEST_F(UIBeastDemonEventPopupTest, TheOpenQuestsFollowTheProgressReadAgain) {
    const std::string underWay =
        R"("quest": [{"id": 0, "progressAmount": 1}, {"id": 1, "progressAmount": 1}])";
    Answer(STATUS_URL, underWay);
    Answer(QUEST_URL, underWay);
    const auto openQuests = [this]() -> UIManagedPanel& {
        Open();
        return Popup();
    };
    ember::ExpectFollowsTheState(
        openQuests,
        [this] {
            Answer(QUEST_URL, R"("quest": [{"id": 0, "progressAmount": 2},
                                           {"id": 1, "progressAmount": 3, "isCleared": true}])");
            Task<bool> reload = BeastDemonEvent::AsyncDataDailyQuest();
        },
        [this] { StepSeconds(0.5); });
}

TEST_F(UIBeastDemonEventPopupTest, AClaimOfTheQuestsThatTheServerRefusesSaysSo) {
    OpenWith(ONE_CLEARED_QUEST);
    network->Answer(QUEST_CLAIM_URL, REFUSED);
    Below("_questPage/claim")->GetComponentInChildren<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_EQ(SentTo(QUEST_CLAIM_URL), 1U);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE) << "the claim came to nothing, and the player is told";
}

}  // namespace
}  // namespace ember
