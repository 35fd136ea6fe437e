/*
 * Opens the guide event popup on a freshly started event and checks what it shows, claims and
 * sells. The fixture starts the event but leaves the popup closed, so a test can first set quest
 * counters, event times, the clock or server answers and then call Open, or OpenThePacks for the
 * shop page. Buttons are pressed through their clicked signals, and steps let answers and timers
 * run. Results are read from the popup's state and labels, the player's data, the last notice and
 * the requests sent to the server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/content_shop/UIContentShopPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/new_user_guide/UINewUserGuideEventPopup.h"
#include "screens/new_user_guide/ViewDayTabSlot.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "session/mail/MailRedDot.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using vantel::MissionPassMissionType;

constexpr double OPEN_SECONDS = 1;
/// The first day's two quests that the counters clear, and what they pay.
constexpr int BOSS_QUEST = 1;
constexpr int SPEED_QUEST = 2;
// The claim test expects the gem balance to grow by exactly this much, so it must match what the
// boss quest's reward pays in the shipped data.
constexpr int64_t BOSS_QUEST_GEMS = 100;

/// The popup a moment after the event started at the level, with the shipped quests.
class UINewUserGuideEventPopupTest : public PanelSessionTest<UINewUserGuideEventPopup> {
protected:
    // Tables passed here replace shared tables by their key; the empty default replaces none. They
    // go to the base class because the body below already reads the mail bundles and the event's
    // minimum level, which must come from the final tables.
    explicit UINewUserGuideEventPopupTest(vantel::ShippedSharedTables::JsonByKey sharedTables = {})
        : PanelSessionTest(std::move(sharedTables)) {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        FinishTraining();
        user->Character().SetUserLevel(SharedData().newUserGuideEventConstData->minLevel);
        Player::NewUserGuideEvent::Init();
    }

    void Open() {
        PushPanel<UINewUserGuideEventPopup>();
        StepSeconds(OPEN_SECONDS);
    }

    /// The popup opened and turned to its pack page.
    void OpenThePacks() {
        Open();
        Tap("tabs/packageTab");
        StepSeconds(OPEN_SECONDS);
    }

    /// The rows of the pack page.
    static std::vector<UIContentShopProductSlot*> Packs() {
        // Collected afresh on each call. Callers check for an empty list before they take the
        // first row, since a page without products has none.
        return Below("_reuseScrollViewPackage")->GetComponentsInChildren<UIContentShopProductSlot>();
    }

    // Emits the button's signal directly instead of sending a pointer, so a tap here does not show
    // that the button is visible or uncovered. The path must lead to a node with a Button, as the
    // result is used unchecked.
    static void Tap(std::string_view path) { Below(path)->GetComponent<Button>()->clicked.Emit(); }
    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }
};

TEST_F(UINewUserGuideEventPopupTest, OneTapClaimsEveryClearedQuestOfTheDay) {
    user->EventLogs().AddNewUserEventQuestData(MissionPassMissionType::ClearFieldBoss, 1);
    user->EventLogs().AddNewUserEventQuestData(MissionPassMissionType::UseSpeedMode, 1);
    // Taken before the claim, so the test compares the gain and does not depend on what the player
    // starts with.
    const Decimal gems = user->Items().GetItemCount(GameVariables::GemItemId);
    Open();

    Tap("rewardBtn");
    Step();
    EXPECT_TRUE(user->EventLogs().GetNewUserEventIsRewarded(BOSS_QUEST));
    EXPECT_TRUE(user->EventLogs().GetNewUserEventIsRewarded(SPEED_QUEST));
    // Two quests are claimed, but the sum grows by the boss quest's 100 only: the speed quest must
    // add no gems.
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), gems + Decimal(BOSS_QUEST_GEMS));
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UIBulkGridResultPopup>()));
    // After the claim the list ends with a quest that has been claimed, the later of the two.
    EXPECT_EQ(Popup().QuestCaches().back()->Id(), SPEED_QUEST);
}

// These two numbers are repeated inside the JSON of the fixture below and must change together
// with it.
constexpr int64_t SWORD = 10101;
constexpr int SWORD_UPGRADE = 3;

/// One quest of the first day, which pays a sword of an upgrade.
class UINewUserGuideUpgradedRewardTest : public UINewUserGuideEventPopupTest {
protected:
    // The quest's rewardMailBundleId 0 leads to the bundle with id 0, which holds one item 10101
    // of upgrade 3. The bundle is itself JSON kept in a string, hence the escaped quotes. The
    // quest's value of 1 is met by the single count the test adds.
    UINewUserGuideUpgradedRewardTest()
        : UINewUserGuideEventPopupTest(
              {{"mailBundleData",
                R"([{"id": 0, "bundle": "{\"itemId\": 10101, \"itemCount\": 1, \"itemUpgrade\": 3}"}])"},
               {"newUserGuideEventQuestData", R"([{"id": 1, "day": 0, "index": 0, "questNameLmk": 978013,
                   "questType": 23, "questValue": 1, "rewardMailBundleId": 0}])"}}) {}
};

TEST_F(UINewUserGuideUpgradedRewardTest, TheClaimedRewardShowsItsUpgrade) {
    user->EventLogs().AddNewUserEventQuestData(MissionPassMissionType::ClearFieldBoss, 1);
    Open();

    Tap("rewardBtn");
    Step();
    const Ref<UIBulkGridResultPopup> result = UIManagedPanel::Get<UIBulkGridResultPopup>();
    ASSERT_TRUE(result && UIPanelStackManager::Instance().Contains(*result));
    const std::vector<UIItemSlot*> slots = result->GetNode().GetComponentsInChildren<UIItemSlot>();
    // Searches the slots by item id, so the sword may stand anywhere in the result. The iterator
    // is checked against the end before it is used.
    const auto sword = std::ranges::find(slots, SWORD, &UIItemSlot::ItemId);
    ASSERT_NE(sword, slots.end());
    EXPECT_EQ((*sword)->Upgrade(), SWORD_UPGRADE);
}

TEST_F(UINewUserGuideEventPopupTest, ADayWithARewardToClaimShowsItsRedDot) {
    // The red dot system is switched on explicitly, so the result does not depend on the option's
    // default.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    user->EventLogs().AddNewUserEventQuestData(MissionPassMissionType::ClearFieldBoss, 1);
    Open();
    const Node* dot = Below("ViewDayTabSlot")->FindDescendant("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->ActiveInHierarchy());
    EXPECT_TRUE(dot->GetComponent<UIReddot>()->IsRedDotOn());
}

TEST_F(UINewUserGuideEventPopupTest, OpenedAfterTheEndItClosesWithTheNotice) {
    // The event was started in the fixture, so moving the clock now leaves its start eight days
    // back and its end already past when the popup opens.
    WallClock().Advance(TimeSpan::FromDays(8));
    Open();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(LastNotice(), "The event has ended.");
}

// Offline the event reads as closed: opening it or closing it says that the network is gone.
TEST_F(UINewUserGuideEventPopupTest, WithoutANetworkItSaysSoAndNotThatTheEventEnded) {
    Open();
    ASSERT_TRUE(IsOpen());
    // The network goes away only after the popup has opened, so the first half covers leaving the
    // popup and the second half covers opening it while offline.
    Device::Install<VirtualDevice>().isNetworkReachable = false;
    Popup().OnBackBtnClick();
    Step();
    EXPECT_EQ(LastNotice(), "There is no network connection.");

    Open();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(LastNotice(), "There is no network connection.");
}

TEST_F(UINewUserGuideEventPopupTest, TheAllClearRewardWaitsForEveryQuest) {
    Open();
    // No quest has been cleared or claimed at this point, so the tap must be refused and the flag
    // for the final reward must stay unset.
    Tap("_uIButtonMainReward");
    EXPECT_EQ(LastNotice(), "Claim every quest's reward first.");
    EXPECT_FALSE(user->Offers().IsNewUserGuideEventAllClearReward());
}

TEST_F(UINewUserGuideEventPopupTest, TheLastDayIsChosenPastTheEndOfTheDays) {
    // Nine days since the start would give a day index of 9, beyond the last tab, while an end set
    // for tomorrow keeps the event open. Days count from 0, so the choice has to be held at
    // DayCount() - 1.
    user->EventLogs().SetNewUserGuideEventStartTime(TimeManager::ServerTimeKstNow() - TimeSpan::FromDays(9));
    user->EventLogs().SetNewUserGuideEventEndTime(TimeManager::ServerTimeKstNow() + TimeSpan::FromDays(1));
    Open();
    EXPECT_EQ(Popup().SelectDay(), Player::NewUserGuideEvent::DayCount() - 1);
}

TEST_F(UINewUserGuideEventPopupTest, TheMinutesLeftAreRoundedUpAndTheEndClosesIt) {
    // 150 seconds are 2 minutes 30 seconds. Opening uses up one second, and the remaining 2:29 is
    // shown as 3 minutes. The 155 seconds stepped later go past the end, and the popup must close
    // without a tap.
    user->EventLogs().SetNewUserGuideEventEndTime(TimeManager::ServerTimeKstNow() +
                                                  TimeSpan::FromSeconds(150));
    Open();
    EXPECT_EQ(TextOf("_remainTime"), "0d 0h 3m left");
    StepSeconds(155);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UINewUserGuideEventPopupTest, TheLastSecondsOfAnHourRoundUpToTheHour) {
    // An hour less 20 seconds is 59:40, or 59:39 once the popup has opened. Rounding up gives 60
    // minutes, which must carry into the hour and read 1h 0m, not 0h 60m.
    user->EventLogs().SetNewUserGuideEventEndTime(TimeManager::ServerTimeKstNow() + TimeSpan::FromHours(1) -
                                                  TimeSpan::FromSeconds(20));
    Open();
    EXPECT_EQ(TextOf("_remainTime"), "0d 1h 0m left");
}

TEST_F(UINewUserGuideEventPopupTest, ADayThatOpensWhileThePopupShowsTakesItsTap) {
    constexpr double OPENS_IN_SECONDS = 3;
    // The start lies one day back less three seconds, so the second day begins three seconds from
    // now. Opening takes one of them, which leaves the popup on day 0 with two seconds to go; the
    // three stepped later cross the line.
    user->EventLogs().SetNewUserGuideEventStartTime(TimeManager::ServerTimeKstNow() - TimeSpan::FromDays(1) +
                                                    TimeSpan::FromSeconds(OPENS_IN_SECONDS));
    Open();
    ASSERT_EQ(Popup().SelectDay(), 0);
    // Looks the tab up on each call instead of holding a pointer, so it stays valid if the tabs
    // are rebuilt when the day opens. Index 1 is the second day.
    const auto secondDay = [] { return Popup().GetNode().GetComponentsInChildren<ViewDayTabSlot>().at(1); };
    EXPECT_FALSE(secondDay()->GetNode().FindDescendant("_goOnMark")->ActiveSelf());

    StepSeconds(OPENS_IN_SECONDS);
    EXPECT_TRUE(secondDay()->GetNode().FindDescendant("_goOnMark")->ActiveSelf());
    secondDay()->GetNode().FindDescendant("_buttonSelect")->GetComponent<Button>()->clicked.Emit();
    EXPECT_EQ(Popup().SelectDay(), 1);
}

TEST_F(UINewUserGuideEventPopupTest, AProductOffersWhatABalancePast32BitsPaysForWithinItsLimit) {
    constexpr int GOLD = 100;
    network->Answer("/content-shop/", R"({"purchasableProducts": [{"id": 1, "costKey": 100, "costValue": 1,
        "isService": true, "purchaseResetType": 1, "maxPurchaseCount": 3, "mailBundleId": 114,
        "shopType": 9, "nameLmk": 953000}]})");
    // Three billion is above 2,147,483,647, the largest signed 32-bit number, and would turn
    // negative if narrowed to one. At a price of 1 the balance pays for far more than three, so
    // the quantity must stop at the product's maxPurchaseCount of 3.
    user->Items().SetItem(GOLD, Decimal(int64_t{3'000'000'000}));
    OpenThePacks();
    const std::vector<UIContentShopProductSlot*> rows = Packs();
    ASSERT_FALSE(rows.empty()) << WordsBelow("_reuseScrollViewPackage");
    rows.front()->OnClickPurchase();
    Step();
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    ASSERT_TRUE(confirm && confirm->IsOpen());
    EXPECT_EQ(confirm->MaxQuantity(), 3);
}

// The server still lists a pack whose sale has ended: a tap on it says so, and the pack page stays in view.
TEST_F(UINewUserGuideEventPopupTest, ATapOnAPackWhoseSaleEndedSaysSo) {
    // The sale window lies wholly in 2001, so it is over on the test's clock although the product
    // is still listed and in service.
    network->Answer("/content-shop/", R"({"purchasableProducts": [{"id": 1, "costKey": 100, "costValue": 1,
        "isService": true, "purchaseResetType": 1, "maxPurchaseCount": 3, "mailBundleId": 114,
        "shopType": 9, "nameLmk": 953000, "sellStartTimeIsoString": "2001-01-01T00:00:00Z",
        "sellEndTimeIsoString": "2001-02-01T00:00:00Z"}]})");
    OpenThePacks();
    const std::vector<UIContentShopProductSlot*> rows = Packs();
    ASSERT_FALSE(rows.empty());
    rows.front()->OnClickPurchase();
    Step();
    EXPECT_EQ(LastNotice(), "Sale ended");
    EXPECT_TRUE(IsOpen());
}

TEST_F(UINewUserGuideEventPopupTest, APackBoughtWaitsInTheMailboxUnderTheMailButtonsRedDot) {
    constexpr int GOLD = 100;
    constexpr const char* PURCHASE = "/product/purchase";
    network->Answer("/content-shop/", R"({"purchasableProducts": [{"id": 1, "costKey": 100, "costValue": 1,
        "isService": true, "purchaseResetType": 1, "maxPurchaseCount": 3, "mailBundleId": 114,
        "shopType": 9, "nameLmk": 953000}]})");
    user->Items().SetItem(GOLD, Decimal(10));
    OpenThePacks();
    // Buys one pack from the first row: tap, confirm, and wait for the given answer. The purchase
    // answer is set just before the buy so that each call can have its own. A failed ASSERT inside
    // leaves only this lambda, not the test.
    const auto buyOne = [&](const char* answer) {
        const std::vector<UIContentShopProductSlot*> rows = Packs();
        ASSERT_FALSE(rows.empty());
        rows.front()->OnClickPurchase();
        Step();
        network->Answer(PURCHASE, answer);
        UIManagedPanel::Get<UIVantelPackageConfirmPopup>()->OnClickBuy();
        StepSeconds(OPEN_SECONDS);
    };
    // Here successCode 1 is a refusal and 0 a success. The refused purchase comes first, while the
    // red dot is still off, so the dot seen at the end can only come from the second one.
    buyOne(R"({"successCode": 1})");
    EXPECT_FALSE(*MailRedDot::NeedRedDot) << "a refused purchase mails nothing";
    buyOne(R"({"successCode": 0})");
    ASSERT_EQ(network->Sent(PURCHASE).size(), 2u);
    EXPECT_TRUE(*MailRedDot::NeedRedDot) << "what was bought waits in the mailbox";
}

TEST_F(UINewUserGuideEventPopupTest, AProductConfirmedWhileAnotherDayLoadsIsBoughtFromItsOwnDaysShop) {
    constexpr int GOLD = 100;
    // Each day has its own shop: type 9 with product 1 for the first day and type 10 with product
    // 2 for the second. The different ids let the final check tell which shop was asked.
    network->Answer("shopType=9", R"({"purchasableProducts": [{"id": 1, "costKey": 100, "costValue": 1,
        "isService": true, "purchaseResetType": 1, "maxPurchaseCount": 3, "mailBundleId": 114,
        "shopType": 9, "nameLmk": 953000}]})");
    network->Answer("shopType=10", R"({"purchasableProducts": [{"id": 2, "costKey": 100, "costValue": 1,
        "isService": true, "purchaseResetType": 1, "maxPurchaseCount": 3, "mailBundleId": 114,
        "shopType": 10, "nameLmk": 953000}]})");
    network->Answer("/product/purchase", R"({"successCode": 0})");
    user->EventLogs().SetNewUserGuideEventStartTime(TimeManager::ServerTimeKstNow() - TimeSpan::FromDays(1));
    user->Items().SetItem(GOLD, Decimal(10));
    OpenThePacks();
    const std::vector<UIContentShopProductSlot*> rows = Packs();
    ASSERT_FALSE(rows.empty());

    // The page opens on the second day; the first is asked for, and the second's product tapped before the
    // answer comes.
    ASSERT_EQ(Popup().SelectDay(), 1);
    Node& firstDay = Popup().GetNode().GetComponentsInChildren<ViewDayTabSlot>().at(0)->GetNode();
    firstDay.FindDescendant("_buttonSelect")->GetComponent<Button>()->clicked.Emit();
    // No step has run since the other day was tapped, so its answer cannot have been handled yet
    // and this row still belongs to the second day. The confirm popup opened here has to survive
    // the change of day.
    rows.front()->OnClickPurchase();
    StepSeconds(OPEN_SECONDS);
    ASSERT_EQ(Popup().SelectDay(), 0);
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    ASSERT_TRUE(confirm && confirm->IsOpen());
    confirm->OnClickBuy();
    StepSeconds(OPEN_SECONDS);
    const std::vector<HttpRequest> purchases = network->Sent("/product/purchase");
    ASSERT_EQ(purchases.size(), 1U);
    // The day in view is now the first, with shop type 9. The request must still carry type 10 and
    // product 2, as they were when the product was tapped.
    EXPECT_THAT(purchases.front().body, testing::HasSubstr(R"("shopType":10,"productId":2)"));
}

TEST_F(UINewUserGuideEventPopupTest, AProductPageRefusedSaysSoAndLeavesTheQuestsInFront) {
    network->Answer("/content-shop/", R"({"successCode": 1})");
    OpenThePacks();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(Popup().NowPage(), UINewUserGuideEventPopup::EventPage::Quest);
    EXPECT_TRUE(Below("_reuseScrollViewQuest")->ActiveSelf());
    EXPECT_FALSE(Below("_reuseScrollViewPackage")->ActiveSelf());

    // An empty list is still a proper answer, so the page turns although it has nothing to show.
    // The second tap on the same tab must send a new request and not be ignored because of the
    // earlier refusal.
    network->Answer("/content-shop/", R"({"purchasableProducts": []})");
    Tap("tabs/packageTab");
    StepSeconds(OPEN_SECONDS);
    EXPECT_EQ(Popup().NowPage(), UINewUserGuideEventPopup::EventPage::Package) << "heard, the page shows";
    EXPECT_TRUE(Below("_reuseScrollViewPackage")->ActiveSelf());
}

TEST_F(UINewUserGuideEventPopupTest, TheOpenPopupFollowsTheQuestsClearedInTheFightBehindIt) {
    // One callback opens the popup and the other clears a quest through the player's data alone.
    // Nothing here tells the popup of the change, so it has to notice by itself.
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Open();
            return Popup();
        },
        [&] { user->EventLogs().AddNewUserEventQuestData(MissionPassMissionType::ClearFieldBoss, 1); });
}

}  // namespace
}  // namespace ember
