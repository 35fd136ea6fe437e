/*
 * Plays stage clears that offer timed packages and follows each offer through the popup, the
 * icon's countdown, the purchase and the save. TriggerStageClearPackage records the offer in the
 * user's dictionary and opens the popup; buying then sends a spend to the scripted network, and
 * the goods are granted once its answer arrives. Time moves only by Step and StepSeconds, so a
 * test must step after a trigger or a buy before it reads the result. The second fixture starts
 * without red gems, which puts the app store's sheet between the buy and the spend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/ports/StageFlow.h"
#include "player/rules/instant_packages/InstantPackageRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/ad_buffs/UIAdBuffEffectPopup.h"
#include "screens/instant_package/InstantPackageManager.h"
#include "screens/instant_package/UIInstantPackageIcon.h"
#include "screens/instant_package/UIInstantPackagePopup.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/store/UIPurchaseSheetPopup.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "services/store/QXIAPManager.h"
#include "session/save/LocalSaveDataType.h"
#include "tables/GameVariables.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/LeftPlay.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/UITest.h"
#include "ui/controls/UISliderToggle.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// Three of these stages are goals in the package table below, while PLAIN_STAGE is the goal of no
// row and so must offer nothing.
constexpr int64_t FIRST_STAGE = 10010050;
constexpr int64_t NEXT_STAGE = 10010100;
constexpr int64_t THIRD_STAGE = 10010150;
constexpr int64_t PLAIN_STAGE = 10010010;
// Ids of table rows, not positions in the popup's list. Row 2 has the same goal as row 1, so
// clearing NEXT_STAGE has two candidates to choose from.
constexpr int FIRST = 0;
constexpr int NEXT = 1;
// An offer's PackageIndex picks from its row's storeItemIds: step 0 sells 16010, step 1 sells
// 16020 and step 2 sells 16030.
constexpr int64_t STEP_ZERO_ROW = 16010;
constexpr int64_t STEP_ONE_ROW = 16020;
constexpr int64_t RECRUIT_KIT = 520;
constexpr int64_t CHAMPION_CHEST_ROW = 16030;
constexpr int STEP_ZERO_PRICE = 1000;
constexpr double HOUR = 3600;
constexpr const char* SPEND_URL = "/consume/redgem";
constexpr const char* SAVE_URL = "/character/7/data/common/string";
constexpr const char* OPEN_URL = "/currency/7/purchase/open";
constexpr const char* GRANT_URL = "/currency/7/grant";

/// First clears offer a package each for an hour, at the price steps of the shipped store rows; the third for
/// half an hour only, so that it ends before the offers made earlier.
const vantel::ShippedSharedTables::JsonByKey PACKAGES = {
    {"instantPackageData", R"([
        {"id": 0, "goalValue": 10010050, "packageType": 0, "purchaseAbleSeconds": 3600,
         "storeItemIds": [16010, 16020, 16030], "titleLmk": 952131},
        {"id": 1, "goalValue": 10010100, "packageType": 0, "purchaseAbleSeconds": 3600,
         "storeItemIds": [16010, 16020, 16030], "titleLmk": 952132},
        {"id": 2, "goalValue": 10010100, "packageType": 0, "purchaseAbleSeconds": 3600,
         "storeItemIds": [16030], "titleLmk": 952133},
        {"id": 3, "goalValue": 10010150, "packageType": 0, "purchaseAbleSeconds": 1800,
         "storeItemIds": [16030], "titleLmk": 952133}])"},
};

class InstantPackageScreensTest : public PanelSessionTest<UIInstantPackagePopup> {
protected:
    InstantPackageScreensTest() : PanelSessionTest(PACKAGES) {
        icon = Templates::Instantiate<UIInstantPackageIcon>("UIInstantPackageIcon",
                                                            &UIPanelStackManager::Instance().GetNode());
        user->InstantPackages().InitInstantPackage();
        Step();
    }

    // Null until an offer with this id has been made. A bought offer stays in the dictionary with
    // its PurchaseCount raised, so tests look it up again after a purchase instead of expecting it
    // to vanish.
    const UserInstantPackageData* Offer(int id) {
        return user->InstantPackages().UserInstantPackageDataDic().Find(id);
    }
    std::string LeftTime() const {
        return icon->GetNode().FindDescendant("textLeftTime")->GetComponent<Text>()->GetText();
    }
    // Sets the amount held and does not add to it, so Gems(STEP_ZERO_PRICE) leaves exactly the
    // price in hand.
    void Gems(int amount) { user->Items().SetItem(GameVariables::GemItemId, Decimal(amount)); }
    /// The last spend of red gems, as the server receives it.
    std::string SpendSent() const {
        const std::vector<HttpRequest> sent = network->Sent(SPEND_URL);
        // With nothing sent there is no last element to read; the empty text makes the caller's
        // search fail with a plain message.
        return sent.empty() ? std::string{} : sent.back().body;
    }
    /// Whether the offers' record went up with an upload since the game began to save.
    bool UploadedOffers() const {
        return std::ranges::any_of(network->Sent(SAVE_URL), [](const HttpRequest& upload) {
            // The key is matched with its quotes, so a longer name that merely contains these
            // words does not count.
            return upload.body.find(R"("instant_package")") != std::string::npos;
        });
    }

    /// A refused spend ends play, and the offer still runs for the next start.
    void ExpectTheOfferRunsOnAfterPlayHasEnded() {
        // The list is optional, so it is tested before its size is read. The assertion leaves only
        // this helper when it fails, not the test that called it.
        const std::optional<std::vector<UserInstantPackageData>> running =
            user->InstantPackages().GetActivePackageDataList();
        ASSERT_TRUE(running.has_value());
        EXPECT_EQ(running->size(), 1u);
        EXPECT_TRUE(HasLeftPlayWith(PURCHASE_NOT_CONFIRMED_TEXT));
    }

    UIInstantPackageIcon* icon = nullptr;
};

TEST_F(InstantPackageScreensTest, AFirstClearOffersItsPackageOnceAndTheIconCountsItDown) {
    EXPECT_FALSE(icon->IsActive());
    TriggerStageClearPackage(PLAIN_STAGE);
    EXPECT_TRUE(user->InstantPackages().UserInstantPackageDataDic().empty());

    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    ASSERT_NE(Offer(FIRST), nullptr);
    EXPECT_EQ(Offer(FIRST)->PackageIndex, 0);
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().TargetStoreItemId, STEP_ZERO_ROW);
    EXPECT_EQ(Popup().TargetSummonItemInfoData.size(), 7u) << "the recruit's kit";
    EXPECT_TRUE(icon->IsActive());
    EXPECT_EQ(LeftTime(), "01:00:00");

    // Clearing the same stage again must neither add a second offer nor replace the running one.
    TriggerStageClearPackage(FIRST_STAGE);
    EXPECT_EQ(user->InstantPackages().GetActivePackageDataList()->size(), 1u);

    // One second past the 3600 the row allows, so the offer is surely over.
    StepSeconds(HOUR + 1);
    EXPECT_FALSE(icon->IsActive()) << "the offer ran out";
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(InstantPackageScreensTest, TheIconOpensOnTheOffersRunningWhenTappedNotOnOnesEndedSince) {
    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    PopPanel();
    TriggerStageClearPackage(THIRD_STAGE);
    Step();
    PopPanel();
    // After 1801 seconds the third offer, good for 1800, has ended, while the first, good for
    // 3600, has about half an hour left.
    StepSeconds(HOUR / 2 + 1);
    ASSERT_TRUE(icon->IsActive()) << "the first offer runs on";

    // The list has to be worked out at the tap: one kept from the last trigger would still hold
    // the ended offer and show two dots.
    icon->InvokeOnClick();
    StepSeconds(1);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().TargetInstantPackage->ID, FIRST);
    EXPECT_FALSE(IsShown("_goToggleBar")) << "the ended offer has no dot";
}

TEST_F(InstantPackageScreensTest, TwoOffersShowTheNewestAndADotShowsItsOwnOnly) {
    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    PopPanel();
    TriggerStageClearPackage(NEXT_STAGE);
    Step();
    const std::vector<UISliderToggle*> dots = Popup().GetNode().GetComponentsInChildren<UISliderToggle>();
    ASSERT_EQ(dots.size(), 2u);
    // Each dot has a goEnabled child that is active only while its offer is the one shown, so the
    // two dots must differ at any time.
    const auto dotOn = [&](size_t i) { return dots[i]->GetNode().FindDescendant("goEnabled")->ActiveSelf(); };
    // Offers are listed oldest first, so the newest of two stands at index 1.
    EXPECT_EQ(Popup().TargetIndex, 1);
    EXPECT_FALSE(dotOn(0));
    EXPECT_TRUE(dotOn(1));

    dots[0]->GetNode().GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_EQ(Popup().TargetInstantPackage->ID, FIRST);
    EXPECT_TRUE(dotOn(0));
    EXPECT_FALSE(dotOn(1));
}

TEST_F(InstantPackageScreensTest, BuyingForRedGemsPaysOnceGrantsTheGoodsAndRaisesTheNextStep) {
    network->Answer(SPEND_URL, "{}");
    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    // Exactly the price, so a second charge could not go unnoticed: 1000 - 1000 must leave 0.
    Gems(STEP_ZERO_PRICE);
    const Decimal kits = user->Items().GetItemCount(RECRUIT_KIT);
    // The save manager has to exist before the purchase, or there would be no upload for
    // UploadedOffers to find.
    Make<SaveLoadManager>();

    Popup().OnClickBuy();
    StepSeconds(1);
    // The flag is false because the gems were already held; it is true when they were bought on
    // the way, as in the test of bought red gems.
    EXPECT_NE(SpendSent().find(R"("isInstantConsume":false,"instantPackageDataId":0)"), std::string::npos)
        << SpendSent();
    EXPECT_EQ(Offer(FIRST)->PurchaseCount, 1);
    EXPECT_TRUE(UploadedOffers()) << "a restart keeps it bought";
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(0));
    EXPECT_EQ(user->Items().GetItemCount(RECRUIT_KIT), kits + Decimal(1));
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_FALSE(icon->IsActive());

    // The first row of a goal wins, a step up from the bought offer.
    TriggerStageClearPackage(NEXT_STAGE);
    Step();
    ASSERT_NE(Offer(NEXT), nullptr);
    // The purchase moved the step from 0 to 1, and entry 1 of the new row's storeItemIds is 16020.
    EXPECT_EQ(Offer(NEXT)->PackageIndex, 1);
    EXPECT_EQ(Popup().TargetStoreItemId, STEP_ONE_ROW);
}

TEST_F(InstantPackageScreensTest, AnAnswerThatComesAfterTheOfferClosedLeavesThePanelBelowOpen) {
    const Ref<UIAdBuffEffectPopup> below = PushPanel<UIAdBuffEffectPopup>();
    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    ASSERT_TRUE(Popup().IsOpen());
    Gems(STEP_ZERO_PRICE);
    // The offer runs out while its spend is on its way.
    network->Route(SPEND_URL, [](const HttpRequest&) {
        // Runs after the request has left and before its answer is handed back, which is the gap
        // this test is about.
        Popup().CloseWithAbove();
        HttpResponse answer;
        answer.status = 200;
        answer.body = "{}";
        return answer;
    });

    Popup().OnClickBuy();
    StepSeconds(1);
    EXPECT_EQ(Offer(FIRST)->PurchaseCount, 1);
    // The late answer must still count the purchase, but closing whatever is on top would now take
    // away this panel instead of the offer.
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), below.Get());
}

TEST_F(InstantPackageScreensTest, TapsWhileItsSpendIsOnItsWaySendNothingMore) {
    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    Gems(STEP_ZERO_PRICE);
    // The spend gets no answer, so the purchase stays under way for the whole test.
    network->Stall(SPEND_URL);
    // Real taps at the button's centre are needed here, because calling OnClickBuy directly would
    // pass by the input lock. The first tap sends the spend and the second falls on locked input.
    const Vector2 buy =
        RectTransform::Of(*Popup().GetNode().FindDescendant("_buttonBuy")).WorldRect().Center();
    for (int tap = 0; tap < 2; ++tap) {
        Input::InjectTap(buy);
        StepSeconds(0.5);
        EXPECT_TRUE(InputManager::IsLocked());
    }
    EXPECT_EQ(SentTo(SPEND_URL), 1U);
    EXPECT_EQ(Offer(FIRST)->PurchaseCount, 0) << "nothing is granted before the answer";
}

TEST_F(InstantPackageScreensTest, ARefusedSpendGrantsNothingAndLeavesTheOfferRunning) {
    // A success code other than zero refuses the spend although the request itself went through;
    // the empty object used elsewhere counts as accepted.
    network->Answer(SPEND_URL, R"({"successCode": 1})");
    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    Gems(STEP_ZERO_PRICE);
    const Decimal kits = user->Items().GetItemCount(RECRUIT_KIT);

    Popup().OnClickBuy();
    StepSeconds(1);
    EXPECT_EQ(Offer(FIRST)->PurchaseCount, 0);
    EXPECT_EQ(user->Items().GetItemCount(RECRUIT_KIT), kits);
    ExpectTheOfferRunsOnAfterPlayHasEnded();
}

/// A player short of red gems, with the app store ready to sell the red gems of exactly the price.
class InstantPackageRedGemsFirstTest : public InstantPackageScreensTest {
protected:
    InstantPackageRedGemsFirstTest() {
        // The store and both of its server answers are set up before the offer opens. The panel
        // kept in below is pushed before the trigger, so that the offer lies over it and the tests
        // can see what remains once the offer closes.
        QXIAPManager::Instance().IAPInit();
        CashStoreGrant::Install();
        network->Answer(OPEN_URL, R"({"purchaseId": "opened-1"})");
        network->Answer(GRANT_URL, R"({"currency": {}})");
        Step();
        below = PushPanel<UIAdBuffEffectPopup>();
        TriggerStageClearPackage(FIRST_STAGE);
        Step();
    }

    /// The app store's sheet, answered as the player chooses.
    void AnswerTheSheet(bool buy) {
        // The sheet appears only after the server has answered the opening of the purchase, hence
        // the wait before looking for it. The wait at the end gives the grant, and the spend that
        // follows it, time to finish.
        StepSeconds(1);
        UIPurchaseSheetPopup* sheet = Node::FindComponent<UIPurchaseSheetPopup>();
        ASSERT_NE(sheet, nullptr) << "the red gems are bought first";
        if (buy) {
            sheet->GetNode().FindDescendant("buyBtn")->GetComponent<Button>()->clicked.Emit();
        } else {
            // Closing the sheet without its buy button stands for the player turning it down.
            sheet->CloseWithAbove();
        }
        StepSeconds(1);
    }
    Decimal RedGems() const { return user->Items().GetItemCount(GameVariables::GemItemId); }

    Ref<UIAdBuffEffectPopup> below;
};

TEST_F(InstantPackageRedGemsFirstTest, ThePriceIsTheRedGemsInMoney) {
    // No gems are held, so the 1000 gems of the price are shown as ₩1,000 and the gem cost is
    // hidden. The two price nodes exclude each other.
    EXPECT_TRUE(IsShown("_textCash"));
    EXPECT_FALSE(IsShown("_goCost"));
    EXPECT_EQ(TextOf("_textCash"), "₩1,000");

    Gems(STEP_ZERO_PRICE);
    PopPanel();
    // A start of -1 names no offer in particular, and the popup then opens on the newest in the
    // list.
    OpenInstantPackagePopup(*user->InstantPackages().GetActivePackageDataList(), -1);
    Step();
    EXPECT_FALSE(IsShown("_textCash")) << "held, the red gems themselves are the price";
    EXPECT_TRUE(IsShown("_goCost"));
    EXPECT_EQ(TextOf("_textCost"), "1,000");
}

TEST_F(InstantPackageRedGemsFirstTest, TheOpenOfferFollowsTheRedGemsHeld) {
    PopPanel();
    const auto open = [&]() -> UIManagedPanel& {
        OpenInstantPackagePopup(*user->InstantPackages().GetActivePackageDataList(), -1);
        return Popup();
    };
    // The two changes cross the price in both directions: 0 + 1000 just reaches it, and using one
    // gem leaves 999, which is short again.
    ExpectFollowsTheState(open, [&] {
        user->Items().AddItemCount(GameVariables::GemItemId, STEP_ZERO_PRICE, LogSourceType::item_use);
    });
    ExpectFollowsTheState(
        open, [&] { user->Items().UseItem(GameVariables::GemItemId, 1, LogSourceType::item_use); });
}

TEST_F(InstantPackageRedGemsFirstTest, BoughtRedGemsPayForThePackageAndEveryThingClosesBackToThePanelBelow) {
    network->Answer(SPEND_URL, "{}");
    const Decimal kits = user->Items().GetItemCount(RECRUIT_KIT);
    Make<SaveLoadManager>();

    Popup().OnClickBuy();
    AnswerTheSheet(true);
    EXPECT_EQ(SentTo(SPEND_URL), 1U) << "the package is paid with the red gems just bought";
    // The flag marks gems bought for this very package. The player's balance goes 0, 1000, 0, and
    // only one spend may be sent for it.
    EXPECT_NE(SpendSent().find(R"("isInstantConsume":true,"instantPackageDataId":0)"), std::string::npos)
        << SpendSent();
    EXPECT_TRUE(UploadedOffers());
    EXPECT_EQ(RedGems(), Decimal(0));
    EXPECT_EQ(user->Items().GetItemCount(RECRUIT_KIT), kits + Decimal(1));
    EXPECT_EQ(Offer(FIRST)->PurchaseCount, 1);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_FALSE(icon->IsActive());
    // The red gems' result may stand over it; closed, it leaves the panel that lay below the offer.
    while (UIPanelStackManager::Instance().GetLastPanel() != below.Get() &&
           !UIPanelStackManager::Instance().IsEmpty()) {
        // Panels above the one below are popped one by one, and the offer itself must not be among
        // them. The check for an empty stack in the loop's condition keeps it from running on if
        // the panel below is gone; the last expectation then fails.
        ASSERT_NE(UIPanelStackManager::Instance().GetLastPanel(), &Popup());
        PopPanel();
    }
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*below));
}

TEST_F(InstantPackageRedGemsFirstTest, TurningTheSheetDownBuysNothingAndLeavesTheOfferOpen) {
    Popup().OnClickBuy();
    AnswerTheSheet(false);
    EXPECT_EQ(SentTo(SPEND_URL), 0U);
    EXPECT_EQ(RedGems(), Decimal(0));
    EXPECT_EQ(Offer(FIRST)->PurchaseCount, 0);
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(icon->IsActive());
}

TEST_F(InstantPackageRedGemsFirstTest, ARefusedSpendOfTheBoughtRedGemsKeepsThemAndTheOffer) {
    network->Answer(SPEND_URL, R"({"successCode": 1})");
    const Decimal kits = user->Items().GetItemCount(RECRUIT_KIT);

    Popup().OnClickBuy();
    AnswerTheSheet(true);
    // The sheet's purchase stands on its own: its 1000 gems were granted before the spend was
    // refused, so they stay with the player while the package is not given.
    EXPECT_EQ(RedGems(), Decimal(STEP_ZERO_PRICE));
    EXPECT_EQ(user->Items().GetItemCount(RECRUIT_KIT), kits);
    EXPECT_EQ(Offer(FIRST)->PurchaseCount, 0);
    ExpectTheOfferRunsOnAfterPlayHasEnded();
}

TEST_F(InstantPackageScreensTest, OneOfferHasNoToggleBarAndThreeShowTheNewest) {
    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    EXPECT_FALSE(IsShown("_goToggleBar"));
    PopPanel();

    TriggerStageClearPackage(NEXT_STAGE);
    Step();
    PopPanel();
    TriggerStageClearPackage(THIRD_STAGE);
    Step();
    ASSERT_EQ(user->InstantPackages().GetActivePackageDataList()->size(), 3u);
    EXPECT_TRUE(IsShown("_goToggleBar"));
    EXPECT_EQ(Popup().TargetIndex, 2);
    // The third package lists a single store row, so step 0 already sells 16030 there.
    EXPECT_EQ(Popup().TargetStoreItemId, CHAMPION_CHEST_ROW);

    // One bought, the other two come back with two dots, the newest on.
    PopPanel();
    // Copies of two offers are handed in directly, which gives the popup a shorter list than the
    // one it last showed without going through a purchase.
    OpenInstantPackagePopup({*Offer(FIRST), *Offer(NEXT)}, -1);
    Step();
    const std::vector<UISliderToggle*> dots = Popup().GetNode().GetComponentsInChildren<UISliderToggle>();
    ASSERT_EQ(dots.size(), 2u) << "the third is out of sight";
    // Looks at the parents too, so a lit dot inside a hidden bar would not pass.
    EXPECT_TRUE(dots[1]->GetNode().FindDescendant("goEnabled")->ActiveInHierarchy());
    EXPECT_EQ(Popup().TargetInstantPackage->ID, NEXT);

    // Opened again on one offer, the kept toggles go out of sight with the bar.
    PopPanel();
    OpenInstantPackagePopup({*Offer(FIRST)}, 0);
    Step();
    EXPECT_FALSE(IsShown("_goToggleBar"));
    EXPECT_EQ(Popup().TargetInstantPackage->ID, FIRST);
}

// A save may hold an offer whose package the tables no longer have: there is nothing to show or sell for it.
TEST_F(InstantPackageScreensTest, AnOfferTheTablesDoNotDefineIsNeitherCountedDownNorShown) {
    constexpr int UNDEFINED = 9;
    // Created just now, so the offer has not run out and can be missing only because the tables do
    // not define it.
    const std::string created = GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow());
    // Id 9 is outside the table's 0 to 3. The doubled braces are the format's escape for single
    // ones, giving {"dataMap": {"9": {"id": 9, ...}}}.
    ASSERT_TRUE(user->LoadDataFromJson(
        LocalSaveDataType::INSTANT_PACKAGE,
        Format(R"({{"dataMap": {{"{0}": {{"id": {0}, "createTimeIsoString": "{1}"}}}}}})", UNDEFINED,
               created)));
    // Called again because the fixture already ran it, before this record was loaded.
    user->InstantPackages().InitInstantPackage();
    Step();
    EXPECT_FALSE(icon->IsActive());

    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().TargetInstantPackage->ID, FIRST);
    EXPECT_FALSE(IsShown("_goToggleBar")) << "no dot for the undefined offer";
    EXPECT_EQ(LeftTime(), "01:00:00");
}

TEST_F(InstantPackageScreensTest, AStartOutsideTheListOrAStepPastTheLastPriceStaysWithinThem) {
    TriggerStageClearPackage(FIRST_STAGE);
    Step();
    TriggerStageClearPackage(NEXT_STAGE);
    Step();
    TriggerStageClearPackage(THIRD_STAGE);
    Step();
    // A copy of the list as it is now; later changes to the user's records do not reach it.
    const auto offers = std::make_shared<std::vector<UserInstantPackageData>>(
        *user->InstantPackages().GetActivePackageDataList());
    ASSERT_EQ(offers->size(), 3u);

    Popup().SetUI(offers, 0);
    EXPECT_EQ(Popup().TargetInstantPackage->ID, FIRST) << "the first offer";
    // Valid positions are 0 to 2. The first offer was shown just before, so a fall back to the
    // newest would be noticed here.
    Popup().SetUI(offers, 3);
    EXPECT_EQ(Popup().TargetInstantPackage->ID, FIRST) << "past the last, nothing new is shown";

    // A price step past the row's store items sells the last of them.
    user->InstantPackages().UserInstantPackageDataDic()[FIRST].PackageIndex = 7;
    Popup().SetUI(offers, 0);
    EXPECT_EQ(Popup().TargetStoreItemId, CHAMPION_CHEST_ROW);
}

}  // namespace
}  // namespace ember
