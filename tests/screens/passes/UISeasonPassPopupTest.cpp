/*
 * Runs the season pass popup and its detail popup, as well as the two shortcut icons, against a
 * scripted network and small JSON tables, and checks texts, visible nodes, requests sent and the
 * player's gems. Four fixtures differ mainly in the pass rows they load. A test usually sets the
 * answers for a URL, opens the popup, acts on it and steps the clock so that the answer is handled
 * before anything is read. Season pass state lives in static caches that the popups, the icons and
 * the tests share, so a test can change it behind an open screen and see whether the screen
 * follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/passes/UIMissionPassDetailPopup.h"
#include "screens/passes/UISeasonPassDetailPopup.h"
#include "screens/passes/UISeasonPassIcon.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/NotedAnalytics.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* SEASON_URL = "/season-pass/7/";
constexpr const char* PURCHASE_URL = "/season-pass/7/purchase";
constexpr const char* DAILY_URL = "/season-pass/7/receive/daily-reward";
constexpr const char* MISSION_URL = "/mission-pass/7";
// Time stepped after a request so that its scripted answer has been handled. Expectations placed
// before such a step would still read the old state.
constexpr double ANSWER_SECONDS = 1;
/// Longer than a notice stays.
constexpr double NOTICE_SECONDS = 5;
// Equals priceCurrencyAmount of pass 1 in PASSES, and the two must change together: a purse of
// exactly 300 ends at 0 after one purchase, and 299 is one gem short.
constexpr int PRICE = 300;

/// Three passes that are always offered, out of their sorting order, and a free daily reward of 50 Blue Gems.
const vantel::ShippedSharedTables::JsonByKey PASSES = {
    {"seasonPassData", R"([
        {"id": 1, "seasonPassType": -1, "isSeasonPass": true, "sortingOrder": 2, "titleLmk": 16039,
         "priceCurrencyId": 102, "priceCurrencyAmount": 300, "purchaseRewardMailBundleIds": [114]},
        {"id": 2, "seasonPassType": -1, "isSeasonPass": true, "sortingOrder": 1, "titleLmk": 21404},
        {"id": 3, "seasonPassType": -1, "isSeasonPass": true, "sortingOrder": 1, "titleLmk": 989003}])"},
    {"seasonPassConstData", R"({"dailyFreeRewardMailBundleIds": [114]})"},
    {"missionPassData", R"([{"id": 1, "missionPassType": -1}])"},
};

// Builds the answer used for the season state, the daily reward and a successful purchase. The
// list of held passes is empty, so only canReceiveReward varies: SeasonAnswer(true) gives
// {"seasonPasses": [], "canReceiveReward": true}. It carries no successCode, and the tests count
// it as a success, while a body with successCode 1 or 5 serves as a refusal.
std::string SeasonAnswer(bool canReceive) {
    return std::string(R"({"seasonPasses": [], "canReceiveReward": )") + (canReceive ? "true" : "false") +
           "}";
}

class UISeasonPassPopupTest : public PanelSessionTest<UISeasonPassPopup> {
protected:
    // Sets up a player who holds no pass and has no daily reward waiting. Tests that need another
    // start replace an answer before they call Open, since the opening itself asks the server.
    UISeasonPassPopupTest() : PanelSessionTest(PASSES) {
        // The pass rows name their rewards only by mail bundle id, such as 114, so the bundle
        // cache has to be filled from the shared rows before a popup looks one up.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        // A later Answer for the same URL takes the place of this one, and the tests rely on that
        // to change what the server says between two steps.
        network->Answer(SEASON_URL, SeasonAnswer(false));
        network->Answer(MISSION_URL, R"({"missionPasses": []})");
    }

    // Pushes the popup and waits for its first answers. Player::SeasonPass::SeasonPassCaches is
    // read only after this in the tests of this fixture.
    void Open() {
        PushPanel<UISeasonPassPopup>();
        StepSeconds(ANSWER_SECONDS);
    }

    /// The titles of the season tab's rows in view, top first, and the free reward row's mark.
    std::string Rows() const { return WordsBelow("_seasonPassReuseScrollView"); }
};

TEST_F(UISeasonPassPopupTest, OpenPassesFollowTheirSortingOrderAndTheFreeDailyRewardEndsTheList) {
    Open();
    const std::string rows = Rows();
    // The variables are named after the ids in PASSES, not after places in the list. Passes 2 and
    // 3 share sorting order 1 and pass 1 has order 2, so the expected order is 2, 3, 1 and then
    // the free reward.
    const size_t second = rows.find("Mission Pass");
    const size_t third = rows.find("Season Passes");
    const size_t first = rows.find("Passes ", third + 1);
    const size_t free = rows.find("Free daily reward");
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(second, third);  // equal orders keep the table's
    EXPECT_LT(third, first);
    ASSERT_NE(free, std::string::npos);
    EXPECT_LT(first, free);
    EXPECT_FALSE(IsShown("_goSeasonPassNoneGuide"));
    // Nothing waits, so the free row reads as taken.
    EXPECT_NE(rows.find("Claimed"), std::string::npos);
}

TEST_F(UISeasonPassPopupTest, TheOpenPassesShowWhatAFreshOpeningWouldOnceTheServerTellsOfAFreeReward) {
    // The first function opens the popup while no reward waits, and the second changes the state
    // under it. The request is made directly through Player::SeasonPass and not through the popup,
    // so the popup has to notice the new state by itself.
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Open();
            return Popup();
        },
        [&] {
            network->Answer(SEASON_URL, SeasonAnswer(true));
            Await(Player::SeasonPass::AsyncGetMySeasonPass());
        });
}

TEST_F(UISeasonPassPopupTest, ARefusedTabSaysSoAndKeepsThePassesItHad) {
    Open();
    // Remembered before any refusal, so that the last line of the test can tell that two refused
    // tabs left the list as it was.
    const std::string rows = Rows();
    // Both URLs are switched to refusals only after the opening has succeeded. Otherwise the popup
    // would have nothing heard to keep and would go back, as the next test shows.
    for (const char* url : {SEASON_URL, MISSION_URL}) {
        network->Answer(url, R"({"successCode": 5})");
    }
    // The mission tab comes first because the popup already stands on the season tab. Tapping tab
    // 1 is therefore a real change that has to be refused, and tapping tab 0 then asks again for
    // the tab still in view.
    const std::pair<int, const char*> tabs[] = {{1, "Mission Pass"}, {0, "Season Passes"}};
    for (const auto& [tab, title] : tabs) {
        SCOPED_TRACE(title);
        // Lets the notice of the previous round disappear. Both rounds expect the same wording, so
        // without the wait and the check for an empty notice the second round could pass on the
        // first one's text.
        StepSeconds(NOTICE_SECONDS);
        ASSERT_EQ(LastNotice(), "");
        Popup().OnTabBtnClick(tab);
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_EQ(TextOf("titlePlate/titleText"), "Passes") << "the tab heard last stays chosen";
        EXPECT_TRUE(Below("_goSeasonPassWrap")->ActiveSelf());
    }
    EXPECT_EQ(Rows(), rows);
}

// A refusal at the opening leaves nothing heard to show: the popup says so and goes back, with the pass
// that its opener put above it.
TEST_F(UISeasonPassPopupTest, ARefusalAtTheOpeningSaysSoAndGoesBack) {
    // Replaces the fixture's answer before Open, because the request under test is the one that
    // the opening sends.
    network->Answer(SEASON_URL, R"({"successCode": 5})");
    Open();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

TEST_F(UISeasonPassPopupTest, TheDailyButtonSendsNothingWhenNothingWaitsAndTakesItWhenItDoes) {
    Open();
    // The fixture's answer said that no reward waits, so this tap has to be settled on the client:
    // a notice appears and no request goes out.
    Below("_buttonReceiveReward")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "There is nothing to claim.");
    EXPECT_TRUE(network->Sent(DAILY_URL).empty());

    // The season answer now offers the reward, and the daily answer reports it as taken. The label
    // should thus go from "Claim" after the check to "Claimed" after the tap.
    network->Answer(SEASON_URL, SeasonAnswer(true));
    network->Answer(DAILY_URL, SeasonAnswer(false));
    // Makes the open popup ask for the season state again, which brings in the new answer without
    // closing and reopening it.
    Popup().CheckSeasonPass();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(TextOf("_buttonReceiveReward/label"), "Claim");
    EXPECT_EQ(Rows().find("Claimed"), std::string::npos);
    Below("_buttonReceiveReward")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    // One request in total, so the count covers the earlier tap too: that one added nothing, and
    // this one was sent a single time.
    EXPECT_EQ(network->Sent(DAILY_URL).size(), 1U);
    EXPECT_EQ(TextOf("_buttonReceiveReward/label"), "Claimed");
    EXPECT_NE(Rows().find("Claimed"), std::string::npos) << "the free row reads as taken at once";
}

TEST_F(UISeasonPassPopupTest, ARefusedDailyRewardSaysSoAndStaysToBeClaimed) {
    // The reward has to be waiting from the start, or the tap would end on the client without
    // reaching the refusal. As the refusal brings no new state, the label must still read "Claim".
    network->Answer(SEASON_URL, SeasonAnswer(true));
    network->Answer(DAILY_URL, R"({"successCode": 5})");
    Open();
    Below("_buttonReceiveReward")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(DAILY_URL).size(), 1U);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(TextOf("_buttonReceiveReward/label"), "Claim");
}

// The popup is kept between openings: the tab that the player last chose must not carry over.
TEST_F(UISeasonPassPopupTest, EachOpeningStartsOnTheSeasonPassesAsAFreshStartWould) {
    Open();
    Popup().OnTabBtnClick(1);
    StepSeconds(ANSWER_SECONDS);
    // Proves that the mission tab was really reached. If the tap had failed, the popup would still
    // be on the season passes and the final expectations would hold without testing anything.
    ASSERT_EQ(TextOf("titlePlate/titleText"), "Mission Pass");
    PopPanel();
    StepSeconds(ANSWER_SECONDS);
    Open();
    EXPECT_EQ(TextOf("titlePlate/titleText"), "Passes");
    EXPECT_TRUE(Below("_goSeasonPassWrap")->ActiveSelf());
}

TEST_F(UISeasonPassPopupTest, RedGemsAreSpentOnlyOnceTheServerHasSoldThePass) {
    Open();
    // The front of the cache is pass 1, the only row in PASSES with a price, although the popup
    // lists it after passes 2 and 3. The cache is therefore not in the order of the list, and the
    // price checks here depend on that.
    const auto pass = Player::SeasonPass::SeasonPassCaches->front();
    UISeasonPassDetailPopup& detail = *UIManagedPanel::Get<UISeasonPassDetailPopup>();
    user->Items().SetItem(GameVariables::GemItemId, Decimal(PRICE));

    // The first attempt is refused, so the purse must still hold 300. It is not refilled before
    // the second attempt, which needs those same gems.
    network->Answer(PURCHASE_URL, R"({"successCode": 1})");
    detail.Open(pass, {});
    detail.OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(PRICE));

    // The local flag is captured by reference, so the answer has to be handled before the test
    // ends. The steps below see to that, and the flag shows that the opener's callback ran after
    // the sale.
    bool ranCallback = false;
    network->Answer(PURCHASE_URL, SeasonAnswer(false));
    detail.Open(pass, [&ranCallback] { ranCallback = true; });
    detail.OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(0));
    EXPECT_TRUE(ranCallback);
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->GetNode().ActiveInHierarchy());
    // Two requests, the refused one and the sold one: neither attempt was dropped or sent twice.
    EXPECT_EQ(network->Sent(PURCHASE_URL).size(), 2U);
}

TEST_F(UISeasonPassPopupTest, ARefusedRedGemPurchaseSaysSo) {
    Open();
    Ref<UISeasonPassDetailPopup> detail = UIManagedPanel::Get<UISeasonPassDetailPopup>();
    ASSERT_TRUE(detail);
    ASSERT_FALSE(Player::SeasonPass::SeasonPassCaches->empty());
    user->Items().SetItem(GameVariables::GemItemId, Decimal(PRICE));
    network->Answer(PURCHASE_URL, R"({"successCode": 1})");
    detail->Open(Player::SeasonPass::SeasonPassCaches->front(), {});
    detail->OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(PURCHASE_URL).size(), 1U);
    // Only asks that some notice appears and leaves its wording open, unlike the tests for a
    // refused tab or daily reward.
    EXPECT_FALSE(LastNotice().empty());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(PRICE)) << "the gems stay";
}

TEST_F(UISeasonPassPopupTest, ThePassesRedGemsAreBackInTheBarOnceTheGemStoreOpenedOverItCloses) {
    const Node& bar = BuildPopupBar();
    Open();
    UISeasonPassDetailPopup& detail = *UIManagedPanel::Get<UISeasonPassDetailPopup>();
    detail.Open(Player::SeasonPass::SeasonPassCaches->front(), {});
    Step();
    VisitTheGemStore(bar);
    // The detail popup lay under the store, so closing the store has to leave it in view again.
    EXPECT_TRUE(detail.ActiveInHierarchy());
}

TEST_F(UISeasonPassPopupTest, APassThatBringsNoGoodsEndsOnANoticeAndNoEmptyGrid) {
    Open();
    const auto& passes = *Player::SeasonPass::SeasonPassCaches;
    // Finds the first pass without reward bundles, which is id 2 or 3. Those rows state no price
    // either, so the purchase can go through although this test puts no gems in the purse.
    const auto pass = std::ranges::find_if(
        passes, [](const auto& cache) { return cache->PurchaseRewardMailBundleIds().empty(); });
    // Has to stop the test here, since the iterator is dereferenced below and end() must not be.
    ASSERT_NE(pass, passes.end());
    UISeasonPassDetailPopup& detail = *UIManagedPanel::Get<UISeasonPassDetailPopup>();

    network->Answer(PURCHASE_URL, SeasonAnswer(false));
    detail.Open(*pass, {});
    detail.OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(PURCHASE_URL).size(), 1U);
    EXPECT_EQ(LastNotice(), "Purchase Complete");
    const Ref<UIBulkUpgradeResultPopup> grid = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    // The result popup may not exist at all when nothing has asked for it, so a null reference
    // passes as well as a hidden popup.
    EXPECT_FALSE(grid && grid->GetNode().ActiveInHierarchy());
}

TEST_F(UISeasonPassPopupTest, ARedGemPurchaseIsLoggedOnceItHasGoneThroughAndOnlyThen) {
    constexpr const char* RED_GEM_PURCHASE = "in_app_purchase_redgem";
    auto owned = std::make_unique<NotedAnalytics>();
    // The reference is taken before ownership moves to the logger. Moving a unique_ptr leaves the
    // object where it is, so the reference stays good for as long as the logger keeps it.
    const NotedAnalytics& analytics = *owned;
    FirebaseLogger::Install(std::move(owned));
    FirebaseLogger::SetIsFirebaseInitDone(true);
    Open();
    UISeasonPassDetailPopup& detail = *UIManagedPanel::Get<UISeasonPassDetailPopup>();
    user->Items().SetItem(GameVariables::GemItemId, Decimal(PRICE));

    network->Answer(PURCHASE_URL, R"({"successCode": 1})");
    detail.Open(Player::SeasonPass::SeasonPassCaches->front(), {});
    detail.OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    // Checked between the two attempts. A log written when the request is sent, and not when the
    // sale is confirmed, would show up here as 1.
    EXPECT_EQ(analytics.CountOf(RED_GEM_PURCHASE), 0U) << "refused";

    network->Answer(PURCHASE_URL, SeasonAnswer(false));
    detail.Open(Player::SeasonPass::SeasonPassCaches->front(), {});
    detail.OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    // The count runs over both attempts, so 1 means that the refusal logged nothing and the sale
    // was logged once.
    EXPECT_EQ(analytics.CountOf(RED_GEM_PURCHASE), 1U);
}

TEST_F(UISeasonPassPopupTest, AHeldPassOffersNoPurchaseAndShowsItIsBought) {
    // Pass 1 is held from the year 2000 to 2999, so it counts as running whatever time the test's
    // clock shows.
    network->Answer(SEASON_URL, R"({"seasonPasses": [{"seasonPassId": 1, "isActive": true,
        "startTime": "2000-01-01T00:00:00Z", "endTime": "2999-01-01T00:00:00Z"}]})");
    Open();
    UISeasonPassDetailPopup& detail = *UIManagedPanel::Get<UISeasonPassDetailPopup>();
    // The purse holds the full price, so a missing purchase button can only come from the pass
    // being held and not from a lack of gems.
    user->Items().SetItem(GameVariables::GemItemId, Decimal(PRICE));
    detail.Open(Player::SeasonPass::SeasonPassCaches->front(), {});
    StepSeconds(ANSWER_SECONDS);
    const Node& root = detail.GetNode();
    EXPECT_FALSE(root.FindDescendant("_buttonPurchaseByRedgem")->ActiveInHierarchy());
    EXPECT_FALSE(root.FindDescendant("_buttonPurchaseByIap")->ActiveInHierarchy());
    EXPECT_TRUE(root.FindDescendant("_goPurchaseText")->ActiveInHierarchy());
}

TEST_F(UISeasonPassPopupTest, APlayerShortOfTheStoredPriceIsSentToTheStoreAndNothingIsBought) {
    Open();
    // 299 gems against a price of 300 is the nearest miss. The check is made before any request,
    // so the server hears nothing and the purse stays as it was.
    user->Items().SetItem(GameVariables::GemItemId, Decimal(PRICE - 1));
    UISeasonPassDetailPopup& detail = *UIManagedPanel::Get<UISeasonPassDetailPopup>();
    detail.Open(Player::SeasonPass::SeasonPassCaches->front(), {});
    detail.OnClickPurchaseByRedGem();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(network->Sent(PURCHASE_URL).empty());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(PRICE - 1));
}

TEST_F(UISeasonPassPopupTest, TheMissionTabsDotWaitsForAnUnlockedRewardOrADoneMission) {
    // Two reward levels and no missions, with the level left at its default of 0. The test edits
    // this one object step by step, so each expectation builds on the edits before it.
    vantel::ServerDataMissionPass pass{
        .missionPassId = 1, .rewardInfo = {{.id = 1, .levelUpExp = 100}, {.id = 2, .levelUpExp = 200}}};
    // Captures the pass by reference and loads it anew at each call, so the edits made in between
    // count. The dot is read from the popup without opening it, which means it has to be worked
    // out from the mission pass state alone.
    const auto dotWith = [&pass] {
        Player::MissionPass::Init({.missionPasses = {pass}});
        return Popup().GetRedDotValue();
    };
    EXPECT_FALSE(dotWith()) << "level 0 opens no reward";
    pass.level = 1;
    EXPECT_TRUE(dotWith()) << "the first level's free reward waits";
    pass.rewardInfo[0].isRewarded = true;
    EXPECT_FALSE(dotWith()) << "its premium reward waits only for a buyer";
    // 3 of 3 processed makes the mission done. The level 1 reward is still marked as taken, so the
    // dot can only come from the mission.
    pass.missionInfo = {{.id = 1, .missionValue = 3, .processAmount = 3}};
    EXPECT_TRUE(dotWith()) << "a done mission waits";
}

/// A pass whose purchase and free daily reward are each 200,000 gold, as a VIP level's daily gold.
class UISeasonPassLargeRewardTest : public PanelSessionTest<UISeasonPassPopup> {
protected:
    // Replaces the three passes by a single one, so the front of the cache is known. Bundle 117
    // serves both as purchase reward and as daily reward, which lets one test read the amount in
    // both places.
    UISeasonPassLargeRewardTest()
        : PanelSessionTest({
              {"seasonPassData", R"([{"id": 1, "seasonPassType": -1, "isSeasonPass": true, "sortingOrder": 1,
                                      "titleLmk": 16039, "purchaseRewardMailBundleIds": [117]}])"},
              {"seasonPassConstData", R"({"dailyFreeRewardMailBundleIds": [117]})"},
          }) {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        network->Answer(SEASON_URL, SeasonAnswer(false));
        network->Answer(MISSION_URL, R"({"missionPasses": []})");
    }
};

// The amount under a reward reads as the count on its icon.
TEST_F(UISeasonPassLargeRewardTest, ARewardsAmountIsWordedAsItsIconsCount) {
    PushPanel<UISeasonPassPopup>();
    StepSeconds(ANSWER_SECONDS);
    const std::string freeRow = WordsBelow("_seasonPassReuseScrollView");
    // 200,000 gold is shown shortened as 200A, the letter standing for thousands. The row's words
    // are printed on failure because the match is only on a part of them.
    EXPECT_NE(freeRow.find("Gold x200A"), std::string::npos) << freeRow;

    UISeasonPassDetailPopup& detail = *UIManagedPanel::Get<UISeasonPassDetailPopup>();
    detail.Open(Player::SeasonPass::SeasonPassCaches->front(), {});
    StepSeconds(ANSWER_SECONDS);
    const std::string rewards = WordsIn(*detail.GetNode().FindDescendant("_scrollViewFirstReward"));
    EXPECT_NE(rewards.find("200A"), std::string::npos) << rewards;
    EXPECT_NE(rewards.find("x 200A"), std::string::npos) << rewards;
    // The plain number must not appear anywhere in the reward list, which catches a label that
    // skips the shortening while its neighbour uses it.
    EXPECT_EQ(rewards.find("200000"), std::string::npos) << rewards;
}

/// The torch pass, which the game keeps itself and sells in the store.
class UISeasonPassHeldOldPassTest : public PanelSessionTest<UISeasonPassPopup> {
protected:
    // This pass is not a season pass in the table, and the server's answer lists none as held.
    // Whether it is held comes from the buy time in the player's store rules, which the tests set
    // directly.
    UISeasonPassHeldOldPassTest()
        : PanelSessionTest({{"seasonPassData", R"([{"id": 1, "seasonPassType": 8, "isSeasonPass": false,
                                                    "sortingOrder": 1, "titleLmk": 16039, "canIap": true,
                                                    "productId": "torch_pass", "priceCurrencyId": 102,
                                                    "priceCurrencyAmount": 300}])"}}) {
        network->Answer(SEASON_URL, SeasonAnswer(false));
        network->Answer(MISSION_URL, R"({"missionPasses": []})");
    }

    // Opens the list first and then the detail of the only pass in the table. The buy time has to
    // be set before the call when the test wants to see the pass as held from the start.
    UISeasonPassDetailPopup& OpenTorchPass() {
        PushPanel<UISeasonPassPopup>();
        StepSeconds(ANSWER_SECONDS);
        UISeasonPassDetailPopup& detail = *UIManagedPanel::Get<UISeasonPassDetailPopup>();
        detail.Open(Player::SeasonPass::SeasonPassCaches->front(), {});
        Step();
        return detail;
    }
};

TEST_F(UISeasonPassHeldOldPassTest, ATorchPassThatRunsOutWhileInViewIsOfferedAgainAsAFreshOpeningWould) {
    // A buy time of one tick lies so far back that the pass has run out, whereas the present
    // server time makes it held.
    constexpr int64_t LONG_AGO = 1;
    const auto hold = [&] { user->Store().SetMonthlyPassBuyTime(TimeManager::ServerTimeTick()); };
    hold();
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return OpenTorchPass(); },
                          [&] { user->Store().SetMonthlyPassBuyTime(LONG_AGO); });

    // The change above left the pass expired, so it has to be held again before the second
    // opening.
    hold();
    UISeasonPassDetailPopup& detail = OpenTorchPass();
    user->Store().SetMonthlyPassBuyTime(LONG_AGO);
    Step();
    const Node& iap = *detail.GetNode().FindDescendant("_buttonPurchaseByIap");
    // Checked apart from the comparison above, because a button can look right and still have
    // nobody listening to its clicks.
    EXPECT_TRUE(iap.GetComponent<Button>()->clicked.HasSubscribers()) << "the offer is a button again";
}

TEST_F(UISeasonPassHeldOldPassTest, AHeldTorchPassSaysItIsHeldAtATapOnItsButton) {
    user->Store().SetMonthlyPassBuyTime(TimeManager::ServerTimeTick());
    UISeasonPassDetailPopup& detail = OpenTorchPass();
    // The button of a held torch pass still takes a tap and answers with a notice, while a held
    // season pass hides its purchase buttons.
    detail.GetNode().FindDescendant("_buttonPurchaseByIap")->GetComponent<Button>()->clicked.Emit();
    EXPECT_EQ(LastNotice(), "You already hold the Torch Pass.");
}

/// The special season pass, whose shortcut the adventure map shows.
class UISeasonPassShortcutTest : public PanelSessionTest<UISeasonPassPopup> {
protected:
    UISeasonPassShortcutTest()
        : PanelSessionTest({{"seasonPassData", R"([{"id": 1, "seasonPassType": 0, "isSeasonPass": true,
                                                    "sortingOrder": 1, "titleLmk": 16039, "priceCurrencyId": 102,
                                                    "priceCurrencyAmount": 300}])"}}) {
        FinishTraining();
        // The season pass state is static and not owned by the fixture, so it is set to an empty
        // answer here: no pass held and no reward waiting.
        Player::SeasonPass::Init({});
    }

    // An answer in which pass 1 is running. Korean time is nine hours ahead of UTC, so 12:00 there
    // becomes 03:00 here, and the pass ends two days after that start. Both times are taken from
    // the server clock, so the pass is running whenever the test is run.
    static vantel::ResponseGetMySeasonPass Held() {
        const DateTime now = TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(9);
        return {.seasonPasses = {{.seasonPassId = 1,
                                  .isActive = true,
                                  .startTime = now.ToString("o"),
                                  .endTime = (now + TimeSpan::FromDays(2)).ToString("o")}}};
    }
};

TEST_F(UISeasonPassShortcutTest, APassBoughtElsewhereShowsItsTimeLeftOnTheShortcutAsAFreshShowingWould) {
    auto* icon = Templates::RootComponent<UISeasonPassMoveIcon>(
        Build(R"(<UISeasonPassMoveIcon _seasonPassType="Special"/>)",
              UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW)));
    icon->SetActiveIcon({});
    Step();
    const std::string before = LookOfPanel(icon->GetNode());

    Player::SeasonPass::Init(Held());
    // As the answer's reading tells.
    StateChanges::Note();
    Step();
    const std::string followed = LookOfPanel(icon->GetNode());
    // Needed beside the comparison below: an icon that never changed could equal its own later
    // look and pass.
    EXPECT_NE(followed, before);

    // Showing the icon again stands for a fresh showing in the same state, the measure for what
    // the icon did on its own.
    icon->SetActiveIcon({});
    Step();
    EXPECT_EQ(followed, LookOfPanel(icon->GetNode()));
}

// The answer that tells of a reward to take lights the main screen's shortcut at once.
TEST_F(UISeasonPassShortcutTest, TheMainScreensShortcutsDotFollowsAReceivableReward) {
    auto* icon = Templates::RootComponent<UISeasonPassIcon>(
        Build(R"(<ShortcutButton class="UISeasonPassIcon" icon="SeasonPassAtlas/qx_ui_icon_pass_1"/>)",
              UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW)));
    icon->SetActiveIcon(true);
    Step();
    const std::string before = LookOfPanel(icon->GetNode());

    Player::SeasonPass::Init({.canReceiveReward = true});
    // As the answer's reading tells.
    StateChanges::Note();
    Step();
    const std::string followed = LookOfPanel(icon->GetNode());
    EXPECT_NE(followed, before);

    icon->SetActiveIcon(true);
    Step();
    EXPECT_EQ(followed, LookOfPanel(icon->GetNode()));
    // Asks for the dot's state directly, since a changed look alone does not say what changed.
    EXPECT_TRUE(icon->GetSeasonPassRedDotState());
}

}  // namespace
}  // namespace ember
