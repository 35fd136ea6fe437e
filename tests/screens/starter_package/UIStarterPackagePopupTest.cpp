/*
 * Checks the starter package offers from the popup to the purchase and the icons that count down
 * the time left. The fixture loads four package rows and creates the event of the first, so a test
 * begins with that offer running. A purchase goes through a confirm popup, and the scripted answer
 * then decides whether gold is spent and the next package follows, or everything stays as it was.
 * Time moves in two ways: by stepping, which lets countdowns tick, and by setting the server
 * clock, which ends an offer without a tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/models/starter_package/StarterPackage.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/starter_package/UIStarterPackageIcon.h"
#include "screens/starter_package/UIStarterPackagePopup.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

namespace StarterPackage = Player::StarterPackage;

constexpr const char* PURCHASE_URL = "/starter-package/7/purchase";
constexpr int64_t LAST_MISSION = 36000;
constexpr int FIRST = 1;
constexpr int NEXT = 2;
constexpr int NO_TIME = 3;
constexpr int IN_THE_STORE = 4;
constexpr int PRICE = 500;
constexpr TextId GOODS_ARRIVED_TEXT{9682};
constexpr TextId REFUSED_TEXT{11375};
constexpr double ANSWER_SECONDS = 1;
// Longer than the second that passes before the next offer opens, so the reopened popup is there
// when it is checked.
constexpr double REOPEN_SECONDS = 1.5;

/// The first package sells for 500 gold at a 300% value with bundle 1's rewards; the second follows it; the
/// third has no time; the fourth, which follows the first too, sells in the store as well.
const vantel::ShippedSharedTables::JsonByKey PACKAGES = {
    {"starterPackageData", R"([{"id": 1, "eventDuration": 60, "priceId": 100, "priceAmount": 500,
                                "worthValue": 300, "rewardMailBundleId": 1, "nameLmk": 952103},
                               {"id": 2, "eventDuration": 60, "priceId": 100, "priceAmount": 500,
                                "purchasePackageCondition": [1]},
                               {"id": 3, "eventDuration": 0, "priceId": 100, "priceAmount": 500},
                               {"id": 4, "eventDuration": 60, "priceId": 100, "priceAmount": 500,
                                "inAppProductId": "starter_store", "purchasePackageCondition": [1]}])"},
};

class UIStarterPackagePopupTest : public PanelSessionTest<UIStarterPackagePopup> {
protected:
    UIStarterPackagePopupTest() : PanelSessionTest(PACKAGES) {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        // A default lock leaves the starter package open; a later test raises that one flag to
        // switch the offer off.
        user->Contents().SetContentsLockData(vantel::ContentsLock{});
        user->TrainingMissions().SetTrainingMission(LAST_MISSION, 0);
        // The row's eventDuration of 60 is counted in minutes: the icon reads 00:5x soon after the
        // start, and the offer is over once the clock has moved on by 61 minutes.
        StarterPackage::CreateEvent(FIRST);
    }

    void Open(int packageId) {
        PushPanel<UIStarterPackagePopup>()->SetUI(packageId);
        Step();
    }

    // Sets the amount rather than adding to it, so a later call can also lower what is held.
    void Gold(int amount) { user->Items().SetItem(GameVariables::GoldItemId, Decimal(amount)); }
    Decimal GoldCount() const { return user->Items().GetItemCount(GameVariables::GoldItemId); }

    /// The game panel's offer icons, once they have been updated.
    std::vector<UIStarterPackageIcon*> GamePanelIcons() {
        UIGamePanel& panel =
            *Templates::Instantiate<UIGamePanel>("UIGamePanel", &UIPanelStackManager::Instance().GetNode());
        Step();
        // The panel has to exist and have had its first frame by now, since this call updates the
        // icons inside it.
        StarterPackage::UpdateIcon();
        // Icons that are switched off are included, so the list does not depend on which offers
        // are showing.
        return panel.GetNode()
            .FindDescendant("starterPackageIconList")
            ->GetComponentsInChildren<UIStarterPackageIcon>(Inactive::INCLUDE);
    }

    void BuyAndConfirm() {
        Popup().OnClickPurchase();
        Step();
        const std::vector<UIConfirmPopup*> popups = Node::FindComponents<UIConfirmPopup>();
        // A failed ASSERT ends this helper but not the test that called it.
        ASSERT_FALSE(popups.empty());
        Node* first = popups.back()->GetNode().FindDescendant("first");
        // Taps the middle of the button on the screen, so the input has to reach the confirm popup
        // through whatever lies over it.
        Input::InjectTap(RectTransform::Of(*first).WorldRect().Center());
        StepSeconds(ANSWER_SECONDS);
    }
};

TEST_F(UIStarterPackagePopupTest, ThePackageShowsItsValueRewardsAndCurrencyPrice) {
    Open(FIRST);
    EXPECT_EQ(TextOf("titleText"), Localization::Dev(TextId{952103}));
    EXPECT_TRUE(IsShown("_goSticker"));
    EXPECT_EQ(TextOf("_textStickerPercent"), "300%");
    EXPECT_TRUE(IsShown("_goCurrencyPrice"));
    EXPECT_FALSE(IsShown("_goCashPrice"));
    EXPECT_EQ(TextOf("_textCost"), "500");
    // The price before the discount comes from the value of 300%: 500 x 300 / 100 = 1,500.
    EXPECT_EQ(TextOf("_textBaseCost"), "1,500");
    EXPECT_NE(TextOf("_textRemainTime"), "");
    // Opening the popup counts as having seen the offer, which puts its red dot out.
    EXPECT_FALSE(StarterPackage::GetReddotState(FIRST));
}

TEST_F(UIStarterPackagePopupTest, TheOpenPopupsPriceFollowsTheCurrencyHeld) {
    // The fourth package asks for package 1 to have been bought, so that purchase is marked before
    // its event is created.
    StarterPackage::SetPurchased(FIRST);
    StarterPackage::CreateEvent(IN_THE_STORE);
    const auto open = [&]() -> UIManagedPanel& {
        Open(IN_THE_STORE);
        return Popup();
    };
    // One gold short of the price. The two checks below cross that edge both ways, from 499 to 500
    // and back, with the popup open.
    Gold(PRICE - 1);
    ExpectFollowsTheState(open, [&] { Gold(PRICE); });
    ExpectFollowsTheState(open, [&] { Gold(PRICE - 1); });
}

TEST_F(UIStarterPackagePopupTest, WithoutTheCurrencyNothingIsSpentAndAServerRefusalKeepsIt) {
    Gold(PRICE - 1);
    Open(FIRST);
    // With 499 held against a price of 500, the click ends in a notice: no request is sent.
    Popup().OnClickPurchase();
    Step();
    EXPECT_FALSE(LastNotice().empty());
    EXPECT_TRUE(network->Sent(PURCHASE_URL).empty());

    Gold(PRICE);
    network->Answer(PURCHASE_URL, R"({"successCode": 1})");
    BuyAndConfirm();
    EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
    // The gold is still whole after the refusal, so it is not taken before the server has agreed.
    EXPECT_EQ(GoldCount(), Decimal(PRICE));
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
    EXPECT_FALSE(user->Offers().GetStarterPackagePurchase(FIRST));
}

TEST_F(UIStarterPackagePopupTest, ASoldPackageIsSpentForAndTheNextOneOpensASecondLater) {
    Gold(PRICE);
    // An answer without a successCode counts as accepted.
    network->Answer(PURCHASE_URL, "{}");
    Open(FIRST);
    BuyAndConfirm();
    // The whole price is spent: 500 - 500 = 0.
    EXPECT_EQ(GoldCount(), Decimal(0));
    EXPECT_EQ(LastNotice(), Localization::Dev(GOODS_ARRIVED_TEXT));
    EXPECT_TRUE(user->Offers().GetStarterPackagePurchase(FIRST));
    StepSeconds(REOPEN_SECONDS);
    EXPECT_TRUE(StarterPackage::IsActiveEvent(NEXT));
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
    // Packages 2 and 4 both ask for package 1, yet a single offer follows, the one with the lower
    // id.
    EXPECT_EQ(StarterPackage::NowEventIds(), std::vector<int>{NEXT});
}

TEST_F(UIStarterPackagePopupTest, APackageOfNoValueHasNoStickerAndWithNoTimeLeftClosesAtOnce) {
    // This row has no worthValue, hence no sticker, and an eventDuration of 0. The popup is still
    // drawn for its first frame and closes within the following second.
    Open(NO_TIME);
    EXPECT_FALSE(IsShown("_goSticker"));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy());
}

TEST_F(UIStarterPackagePopupTest, TheIconCountsDownItsPackageAndOpensItsPopup) {
    UIStarterPackageIcon& icon = *Templates::Instantiate<UIStarterPackageIcon>(
        "UIStarterPackageIcon", &UIPanelStackManager::Instance().GetNode());
    icon.SetActiveIcon(true, FIRST, true);
    EXPECT_EQ(icon.PackageId(), FIRST);
    EXPECT_TRUE(icon.IsActive());
    Step();
    // One frame is too short for a tick, so the text is still empty; the first count is written a
    // second later.
    EXPECT_EQ(icon.GetNode().FindDescendant("textLeftTime")->GetComponent<Text>()->GetText(), "");
    StepSeconds(ANSWER_SECONDS);
    // Compares the start of the text alone, so the test does not hang on the exact second: an hour
    // less a moment reads 00:59.
    EXPECT_EQ(icon.GetNode().FindDescendant("textLeftTime")->GetComponent<Text>()->GetText().substr(0, 4),
              "00:5");
    icon.InvokeOnClick();
    Step();
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());

    // The first package's count stops with its place taken: it writes over the next one's no more.
    icon.SetActiveIcon(true, NO_TIME, false);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(icon.IsActive());
    // Two more seconds give a count left over from the first package the time to write again,
    // which would fill the empty text.
    StepSeconds(2 * ANSWER_SECONDS);
    EXPECT_EQ(icon.GetNode().FindDescendant("textLeftTime")->GetComponent<Text>()->GetText(), "");
    // An icon switched off holds -1 in place of a package id.
    icon.SetActiveIcon(false, -1, false);
    EXPECT_EQ(icon.PackageId(), -1);
}

TEST_F(UIStarterPackagePopupTest, AnIconSetWhileItsListIsFoldedCountsDownOnceInViewAndLeavesAtTheEnd) {
    // A plain node takes the place of the list, so it can be folded and unfolded by switching it
    // off and on.
    Node& folded = *Node::Create("foldedList", &UIPanelStackManager::Instance().GetNode());
    UIStarterPackageIcon& icon =
        *Templates::Instantiate<UIStarterPackageIcon>("UIStarterPackageIcon", &folded);
    const auto timeLeft = [&] {
        return icon.GetNode().FindDescendant("textLeftTime")->GetComponent<Text>()->GetText();
    };
    // Folded before the icon is set, so the countdown is asked for while the icon is out of view.
    folded.SetActive(false);
    icon.SetActiveIcon(true, FIRST, true);
    StepSeconds(ANSWER_SECONDS);

    folded.SetActive(true);
    StepSeconds(2 * ANSWER_SECONDS);
    EXPECT_EQ(timeLeft().substr(0, 4), "00:5") << "counting from the list's unfolding";

    folded.SetActive(false);
    // The clock passes the end of the 60 minutes while the icon is out of view, so the icon has to
    // find out about the end after the list unfolds.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow() + TimeSpan::FromMinutes(61));
    StepSeconds(ANSWER_SECONDS);
    folded.SetActive(true);
    StepSeconds(2 * ANSWER_SECONDS);
    EXPECT_FALSE(icon.IsActive()) << "its offer ended while the list was folded";
}

TEST_F(UIStarterPackagePopupTest, AnOfferThatHasEndedLosesItsIconAtTheNextUpdate) {
    const std::vector<UIStarterPackageIcon*> icons = GamePanelIcons();
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons[0]->PackageId(), FIRST);
    EXPECT_TRUE(icons[0]->IsActive());

    // No step follows the change of the clock, so the icon's own countdown has no chance to run:
    // it is UpdateIcon that has to take the icon away.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow() + TimeSpan::FromMinutes(61));
    StarterPackage::UpdateIcon();
    EXPECT_FALSE(icons[0]->IsActive());
}

TEST_F(UIStarterPackagePopupTest, AnOfferSwitchedOffWithinItsTimeLosesItsIconAtTheNextUpdate) {
    const std::vector<UIStarterPackageIcon*> icons = GamePanelIcons();
    ASSERT_FALSE(icons.empty());
    ASSERT_TRUE(icons[0]->IsActive());

    // The clock is left alone here, so the offer is still within its 60 minutes and the raised
    // lock is the one reason for the icon to go.
    vantel::ContentsLock locked;
    locked.starterPackage = true;
    user->Contents().SetContentsLockData(locked);
    StarterPackage::UpdateIcon();
    EXPECT_FALSE(icons[0]->IsActive());
}

}  // namespace
}  // namespace ember
