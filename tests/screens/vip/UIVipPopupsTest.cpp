/*
 * Tests the two VIP popups, the one that sells a level and the one that pays the daily reward,
 * against a scripted network. Each URL gets a canned answer before the step that asks for it, and
 * time is then stepped so that the answer arrives. Checks cover the popup's words and buttons, the
 * VIP state, the gem balance and the requests sent. In the scripted answers a successCode of 1 is
 * a refusal and an empty object an acceptance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/models/vip/Vip.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/vip/UIVipPurchasePopup.h"
#include "screens/vip/UIVipRewardReceivePopup.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "services/store/LocalStore.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

namespace Vip = Player::Vip;

// The paths must match what the code under test requests, player number included, since answers
// and sent requests are looked up by them.
constexpr const char* STATUS_URL = "/vip/7";
constexpr const char* PURCHASE_URL = "/vip/7/purchase";
constexpr const char* DAILY_URL = "/vip/7/receive/daily-reward";
constexpr const char* OPEN_URL = "/currency/7/purchase/open";
constexpr const char* GRANT_URL = "/currency/7/grant";
// Stepped after each request, long enough for the scripted answer to arrive and be handled.
constexpr double ANSWER_SECONDS = 1;
// Price of the first level in gems. Tests use it exactly, and one below it, to pin the boundary.
constexpr int FIRST_PRICE = 300;

// Builds the status body by hand: Status(1, true) gives {"vipLevel": 1, "canReceiveReward": true}.
std::string Status(int level, bool canReceive) {
    return R"({"vipLevel": )" + std::to_string(level) + R"(, "canReceiveReward": )" +
           (canReceive ? "true" : "false") + "}";
}

/// The shipped VIP levels: the first pays 50 blue gems and 200,000 gold a day, the second 100 and the same
/// gold.
class UIVipPurchasePopupTest : public PanelSessionTest<UIVipPurchasePopup> {
protected:
    // The default player has no VIP level and no reward waiting. A test that needs another status
    // answers the same URL again, and the later answer takes over.
    UIVipPurchasePopupTest() {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        network->Answer(STATUS_URL, Status(0, false));
    }

    void Open() {
        PushPanel<UIVipPurchasePopup>();
        StepSeconds(ANSWER_SECONDS);
    }

    // Sets the balance outright instead of adding to it, so the amount holds whatever the player
    // had before.
    void Gems(int amount) { user->Items().SetItem(GameVariables::GemItemId, Decimal(amount)); }
    Decimal GemCount() const { return user->Items().GetItemCount(GameVariables::GemItemId); }
};

// Holding exactly 300 gems is enough for the gem button, so the store button stays hidden. The
// gold of 200,000 reads as 200A.
TEST_F(UIVipPurchasePopupTest, APlayerWithoutVipIsOfferedTheFirstLevelWithEveryDailyRewardNew) {
    Gems(FIRST_PRICE);
    Open();
    EXPECT_EQ(Popup().CachedPurchaseVipLevel(), 1);
    EXPECT_FALSE(IsShown("_goGuideDailyRewardReceiveBeforePurchase"));
    const std::string daily = WordsBelow("_scrollViewDailyReward");
    EXPECT_NE(daily.find("x 50"), std::string::npos);
    EXPECT_NE(daily.find("x 200A"), std::string::npos);
    const size_t firstNew = daily.find("New");
    // Has to stop the test when nothing is found: npos + 1 wraps to 0, and the next search would
    // start over from the beginning. The second match shows that both the gems and the gold are
    // marked.
    ASSERT_NE(firstNew, std::string::npos) << daily;
    EXPECT_NE(daily.find("New", firstNew + 1), std::string::npos) << daily;
    EXPECT_EQ(WordsBelow("_scrollViewFixedBuff").find("Lv."), std::string::npos);
    EXPECT_TRUE(IsShown("_buttonPurchaseByRedgem"));
    EXPECT_FALSE(IsShown("_buttonPurchaseByIap"));
}

// With 299 gems the gem button gives way to the store button. The handler is then called directly,
// past the hidden button, to show that it checks the balance itself and sends no request.
TEST_F(UIVipPurchasePopupTest, OneGemShortOfThePriceShowsTheStoreButtonAndBuysNothingForGems) {
    Gems(FIRST_PRICE - 1);
    Open();
    EXPECT_FALSE(IsShown("_buttonPurchaseByRedgem"));
    EXPECT_TRUE(IsShown("_buttonPurchaseByIap"));
    Popup().OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(network->Sent(PURCHASE_URL).empty());
}

// Gems rise from 50 to 100 and are drawn as old and new amount, while the gold stays at 200A and
// gets no such pair. Neither is marked as new, since the first level already paid both.
TEST_F(UIVipPurchasePopupTest, TheNextLevelShowsWhatChangesFromTheCurrentOne) {
    Vip::SetVipLevel(1);
    Open();
    EXPECT_EQ(Popup().CachedPurchaseVipLevel(), 2);
    EXPECT_TRUE(IsShown("_goGuideDailyRewardReceiveBeforePurchase"));
    const std::string daily = WordsBelow("_scrollViewDailyReward");
    EXPECT_NE(daily.find("<color=#BCBCBC>50</color> <color=#5BFF4F> > 100</color>"), std::string::npos)
        << daily;
    EXPECT_NE(daily.find("x 200A"), std::string::npos);
    EXPECT_EQ(daily.find("New"), std::string::npos);
    // The gold buff replaces the first level's 10 %, shown beside it.
    EXPECT_NE(WordsBelow("_scrollViewFixedBuff").find("+10%"), std::string::npos);
}

/// Two VIP levels whose gold buffs differ in the user level that they need.
class UIVipBuffLockTest : public PanelSessionTest<UIVipPurchasePopup> {
protected:
    // Both buffs share buffType 0, so the second level's 20 % replaces the first level's 10 %.
    // They differ in minLevel, 0 against 500, which makes it visible whose requirement the popup
    // reads.
    UIVipBuffLockTest()
        : PanelSessionTest({
              {"vipBuffData",
               R"([{"id": 0, "buffType": 0, "buffValues": [0.1], "minLevel": 0, "titleLmk": 952020,
                    "defaultFormLmk": 952040},
                   {"id": 1, "buffType": 0, "buffValues": [0.2], "minLevel": 500, "titleLmk": 952020,
                    "defaultFormLmk": 952040}])"},
              {"vipData", R"([{"id": 0, "level": 1, "buffIds": [0], "titleLmk": 952010},
                               {"id": 1, "level": 2, "buffIds": [1], "titleLmk": 952011}])"},
          }) {
        network->Answer(STATUS_URL, Status(1, false));
    }
};

// The lock is the offered buff's, whatever the buff that it replaces needs.
TEST_F(UIVipBuffLockTest, TheOfferedBuffShowsItsOwnLevelLock) {
    Vip::SetVipLevel(1);
    PushPanel<UIVipPurchasePopup>();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(Popup().CachedPurchaseVipLevel(), 2);
    EXPECT_TRUE(IsShown("_scrollViewFixedBuff/_goMinLevel"));
    // The number 500 can come just from the offered buff; the replaced one needs level 0.
    EXPECT_NE(WordsBelow("_scrollViewFixedBuff").find("500"), std::string::npos);
}

// Runs a refused sale and then an accepted one on the same player. The refusal must leave the 300
// gems and level 0 untouched, otherwise the second attempt could not be paid for.
TEST_F(UIVipPurchasePopupTest, GemsAreSpentOnlyOnceTheServerHasSoldTheLevel) {
    Gems(FIRST_PRICE);
    network->Answer(PURCHASE_URL, R"({"successCode": 1})");
    Open();
    Popup().OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(GemCount(), Decimal(FIRST_PRICE));
    EXPECT_EQ(Vip::Level(), 0);

    bool ranCallback = false;
    network->Answer(PURCHASE_URL, "{}");
    // The new level is read from the status, so this answer has to be in place before the purchase
    // is made.
    network->Answer(STATUS_URL, Status(1, true));
    // Calls the popup's own Open, which takes a callback, and not the fixture's. The flag is
    // captured by reference and must live until the steps below have run.
    UIManagedPanel::Get<UIVipPurchasePopup>()->Open([&ranCallback] { ranCallback = true; });
    StepSeconds(ANSWER_SECONDS);
    Popup().OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(GemCount(), Decimal(0));
    EXPECT_EQ(Vip::Level(), 1);
    EXPECT_TRUE(ranCallback);
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(UIManagedPanel::Get<UIVipRewardReceivePopup>()->GetNode().ActiveInHierarchy());
    // The sale popup closes itself after success, leaving the result and the daily reward popups
    // up.
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy());
}

TEST_F(UIVipPurchasePopupTest, ARefusedSaleOfTheLevelSaysSo) {
    Gems(FIRST_PRICE);
    network->Answer(PURCHASE_URL, R"({"successCode": 1})");
    Open();
    Popup().OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "The purchase did not go through.");
    EXPECT_EQ(Vip::Level(), 0);
    EXPECT_EQ(GemCount(), Decimal(FIRST_PRICE));
}

// The store path opens a purchase on the server, lets the store confirm it and then sends a grant
// carrying the opened id. No gems are set and a sale for gems is scripted to be refused, so level
// 1 can be reached just through the grant.
TEST_F(UIVipPurchasePopupTest, ALevelBoughtInTheStoreIsRaisedAgainstItsOpenedPurchaseWithoutGems) {
    // This store approves each purchase at once. It is installed before IAPInit, which starts the
    // purchase manager on it.
    QXIAPManager::InstallStore(std::make_unique<LocalStore>(
        [](const StoreProduct&, std::function<void(bool)> answer) { answer(true); }));
    CashStoreGrant::Install();
    QXIAPManager::Instance().IAPInit();
    network->Answer(OPEN_URL, R"({"purchaseId": "opened-1"})");
    network->Answer(GRANT_URL, R"({"currency": {}})");
    // As the server answers a sale for gems that the player lacks.
    network->Answer(PURCHASE_URL, R"({"successCode": 1})");
    Open();
    // Changed after the opening, so that the popup still offers level 1 and the raised level shows
    // up once the purchase is done.
    network->Answer(STATUS_URL, Status(1, true));
    Popup().OnClickPurchaseByIap();
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(Vip::Level(), 1);
    EXPECT_TRUE(network->Sent(PURCHASE_URL).empty()) << "no sale for gems";
    const std::vector<HttpRequest> grants = network->Sent(GRANT_URL);
    // Guards the index below, and also shows that one purchase sends one grant.
    ASSERT_EQ(grants.size(), 1U);
    const auto grant = Json::Parse<vantel::PendingGrant>(grants[0].body);
    EXPECT_EQ(grant.source, vantel::CurrencyGrantSource::VipPurchase);
    EXPECT_EQ(grant.id, 1);
    // The id given out by the open request comes back here, which ties the grant to that purchase.
    EXPECT_EQ(grant.grantId, "opened-1");
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->GetNode().ActiveInHierarchy());
}

// The store would approve, so the refusal of the open request is the one thing that can stop the
// purchase. No grant may be sent after it.
TEST_F(UIVipPurchasePopupTest, AStorePurchaseThatTheServerDoesNotOpenSaysSoAndRaisesNothing) {
    QXIAPManager::InstallStore(std::make_unique<LocalStore>(
        [](const StoreProduct&, std::function<void(bool)> answer) { answer(true); }));
    CashStoreGrant::Install();
    QXIAPManager::Instance().IAPInit();
    network->Answer(OPEN_URL, R"({"successCode": 1})");
    Open();
    Popup().OnClickPurchaseByIap();
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(Vip::Level(), 0);
    EXPECT_TRUE(network->Sent(GRANT_URL).empty());
    EXPECT_EQ(LastNotice(), "The purchase did not go through.");
}

// At VIP 1, asking about level 2 leads to the sale, and asking about level 1 to the daily reward.
// The sale popup is closed in between, so that its inactive state at the end says something about
// the second click.
TEST_F(UIVipPurchasePopupTest, TheInfoOfAVipRewardLeadsToTheOwnLevelsRewardOrToTheSale) {
    Vip::SetVipLevel(1);
    network->Answer(STATUS_URL, Status(1, false));
    Vip::OnClickInfoByLevel(2);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
    PopPanel();
    StepSeconds(ANSWER_SECONDS);
    Vip::OnClickInfoByLevel(1);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy());
    EXPECT_TRUE(UIManagedPanel::Get<UIVipRewardReceivePopup>()->GetNode().ActiveInHierarchy());
}

class UIVipRewardReceivePopupTest : public PanelSessionTest<UIVipRewardReceivePopup> {
protected:
    UIVipRewardReceivePopupTest() {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        // The red dot checks below read the dot's state, which needs the red dot system switched
        // on.
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    }

    // The answer is set before the push because the popup asks for the status as it opens.
    void Open(int level, bool canReceive) {
        network->Answer(STATUS_URL, Status(level, canReceive));
        PushPanel<UIVipRewardReceivePopup>();
        StepSeconds(ANSWER_SECONDS);
    }

    /// The open popup asks the server again, as on a new opening.
    void Reopen(int level, bool canReceive) {
        // Runs Initialize on the popup already up, so no second panel goes on the stack.
        network->Answer(STATUS_URL, Status(level, canReceive));
        Popup().Initialize();
        StepSeconds(ANSWER_SECONDS);
    }

    static bool RedDotOn() { return Below("_reddotReceiveReward")->GetComponent<UIReddot>()->IsRedDotOn(); }

    // Emits the click signal on the button component itself, so the handler runs even when the
    // button reads as claimed.
    void TapReceive() {
        Below("_buttonReceiveReward")->GetComponent<Button>()->clicked.Emit();
        StepSeconds(ANSWER_SECONDS);
    }
};

// After the claim, the label, the red dot and the VIP state must agree. The second tap gets a
// notice and the request count stays at 1, so it was turned away before reaching the server.
TEST_F(UIVipRewardReceivePopupTest, TheDailyRewardIsClaimedOnceAndThenReadsAsClaimed) {
    Open(1, true);
    EXPECT_EQ(TextOf("_buttonReceiveReward/label"), "Claim");
    EXPECT_TRUE(RedDotOn());
    EXPECT_NE(WordsBelow("_scrollViewDailyReward").find("x 50"), std::string::npos);

    network->Answer(DAILY_URL, "{}");
    TapReceive();
    EXPECT_EQ(network->Sent(DAILY_URL).size(), 1U);
    EXPECT_EQ(TextOf("_buttonReceiveReward/label"), "Claimed");
    EXPECT_FALSE(RedDotOn());
    EXPECT_FALSE(Vip::CanReceiveDailyReward());

    TapReceive();
    EXPECT_EQ(LastNotice(), "There is nothing to claim.");
    EXPECT_EQ(network->Sent(DAILY_URL).size(), 1U);
}

TEST_F(UIVipRewardReceivePopupTest, ARefusedClaimSaysSoAndKeepsTheRewardWaiting) {
    Open(1, true);
    network->Answer(DAILY_URL, R"({"successCode": 1})");
    TapReceive();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(Vip::CanReceiveDailyReward());
    EXPECT_EQ(TextOf("_buttonReceiveReward/label"), "Claim");

    network->Answer(DAILY_URL, "{}");
    TapReceive();
    // Counts the refused claim too: one request refused, one accepted.
    EXPECT_EQ(network->Sent(DAILY_URL).size(), 2U);
    EXPECT_FALSE(Vip::CanReceiveDailyReward());
}

// User levels 29 and 30 are the two sides of the requirement for VIP 2. At VIP 4 the same user
// level 30 brings no guide.
TEST_F(UIVipRewardReceivePopupTest, TheNextLevelIsOfferedOnlyOnceTheUserLevelReachesIt) {
    user->Character().SetUserLevel(29);
    Open(1, false);
    EXPECT_FALSE(IsShown("_goNextVipGuide"));
    user->Character().SetUserLevel(30);
    Reopen(1, false);
    EXPECT_TRUE(IsShown("_goNextVipGuide"));
    EXPECT_EQ(TextOf("_textNextVipGuide"), "Reach VIP 2 for more benefits");
    Reopen(4, false);
    EXPECT_FALSE(IsShown("_goNextVipGuide"));
}

// The changes run in order on one player, so the second starts with the gems that the first has
// added. Those 300 gems cover the first level's price by themselves, which makes the gem button
// appear.
TEST_F(UIVipPurchasePopupTest, TheOpenOfferFollowsTheGemsAndTheLevelBought) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"gems drop in the fight behind it",
         [&] { user->Items().AddItemCount(GameVariables::GemItemId, FIRST_PRICE, LogSourceType::item_use); }},
        {"a level is bought elsewhere",
         [&] {
             network->Answer(STATUS_URL, Status(1, false));
             // Brings the new level in through a status request, as a purchase made on another
             // screen would, without touching the open popup.
             Await(Vip::AsyncGetVipStatus());
         }},
    };
    for (const Change& change : changes) {
        // Names the change in a failure message, since both go through the same assertion.
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Open();
                return Popup();
            },
            change.make);
    }
}

TEST_F(UIVipRewardReceivePopupTest, TheOpenPopupFollowsTheDaysClaimMadeElsewhere) {
    const auto open = [&]() -> UIManagedPanel& {
        PushPanel<UIVipRewardReceivePopup>();
        StepSeconds(ANSWER_SECONDS);
        return Popup();
    };
    // The opening must see the reward waiting; the change then answers that it is gone, and the
    // popup has to follow without being tapped.
    network->Answer(STATUS_URL, Status(1, true));
    ExpectFollowsTheState(open, [&] {
        network->Answer(STATUS_URL, Status(1, false));
        Await(Vip::AsyncGetVipStatus());
    });
}

// The server counts the day's claim afresh at midnight in Seoul; the open popup asks it then, as an opening
// does.
TEST_F(UIVipRewardReceivePopupTest, TheOpenPopupAsksAgainAtTheDaysTurnWhetherTheRewardWaits) {
    // Two seconds before midnight. The opening steps one second and stays on the old day; the
    // three seconds stepped later carry the clock across.
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 23, 59, 58));
    Make<TimeManager>()->StartInitTimer();
    Open(1, false);
    EXPECT_EQ(TextOf("_buttonReceiveReward/label"), "Claimed");
    // Taken after the opening's own request, so that the turn of the day must add exactly one
    // more.
    const size_t asked = network->Sent(STATUS_URL).size();

    network->Answer(STATUS_URL, Status(1, true));
    StepSeconds(3 * ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(STATUS_URL).size(), asked + 1);
    EXPECT_EQ(TextOf("_buttonReceiveReward/label"), "Claim");
    EXPECT_TRUE(RedDotOn());
}

}  // namespace
}  // namespace ember
