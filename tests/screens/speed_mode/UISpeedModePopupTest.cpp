/*
 * Checks the speed mode popup's count of daily uses, its start button, and how it follows a pass,
 * an ad or a use started elsewhere, along with the score tiers of the event dungeon reward popup.
 * The tests set the play count through the player's rules, open the popup, and then read the words
 * drawn or call the click handler directly. The fixture marks the ad pass as active, so a click
 * starts the mode without an ad; the ad test turns it off and plays the network's events by hand.
 */
#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "screens/ad_buffs/UIAdBuffEffectPopup.h"
#include "screens/speed_mode/UIEventDungeonRewardInfoPopup.h"
#include "screens/speed_mode/UISpeedModePopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApplovinMaxManager.h"
#include "tables/shared/PassRows.h"
#include "tests/support/ScriptedAdNetwork.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UISpeedModePopupTest : public UITest {
protected:
    UISpeedModePopupTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        user = Make<UserInfoManager>();
        user->Records().userSubDataInfo.IsAdPassActivated = true;
    }

    // Steps a frame after the push, so that the words are drawn before a test reads them.
    UISpeedModePopup& Open() {
        Ref<UISpeedModePopup> popup = PushPanel<UISpeedModePopup>();
        Step();
        return *popup;
    }

    std::string Count() { return WordsOf("_textRemainCount"); }

    UserInfoManager* user = nullptr;
};

TEST_F(UISpeedModePopupTest, TheCountTellsTheUsesLeftOfTheDay) {
    user->SpeedMode().SetSpeedModePlayCount(2);
    Open();
    EXPECT_EQ(Count(), "3/5");

    // More uses than the limit allows: 5 - 7 would be -2, and the count stops at 0 instead.
    user->SpeedMode().SetSpeedModePlayCount(7);
    Open().RefreshUI();
    EXPECT_EQ(Count(), "0/5");
}

TEST_F(UISpeedModePopupTest, TheUsesLeftAreGrouped) {
    // The limit is raised before the popup opens, because the usual 5 is too small to show any
    // grouping: 1500 - 2 = 1498, drawn as 1,498.
    Edit(vantel::VantelStaticData::Get().Shared().seasonPassConstData,
         [](auto& rules) { rules.maxPlayCount = 1500; });
    user->SpeedMode().SetSpeedModePlayCount(2);
    Open();
    EXPECT_EQ(Count(), "1,498/1,500");
}

TEST_F(UISpeedModePopupTest, AUseStartsTheFullTimeOnceASecond) {
    UISpeedModePopup& popup = Open();
    popup.OnClickSpeedMode();
    EXPECT_EQ(user->SpeedMode().GetSpeedModePlayCount(), 1);
    // No time has been stepped since the click, so the full 600 is still there.
    EXPECT_FLOAT_EQ(user->SpeedMode().GetRemainSpeedModeTime(), 600);
    // The start closes the popup, yet the test goes on clicking through the same reference. The
    // once-a-second rule is therefore checked in the handler, not in what the player can reach.
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());

    StepSeconds(0.5);
    popup.OnClickSpeedMode();
    EXPECT_EQ(user->SpeedMode().GetSpeedModePlayCount(), 1);
    // The clicks fall at 0, 0.5 and 1.1 seconds. The second is ignored, and the third comes more
    // than a second after the first and counts.
    StepSeconds(0.6);
    popup.OnClickSpeedMode();
    EXPECT_EQ(user->SpeedMode().GetSpeedModePlayCount(), 2);
}

TEST_F(UISpeedModePopupTest, TheLastUseOfTheDayStillStarts) {
    // The edge of the limit: with 4 of 5 used, one more is allowed and brings the count to 5.
    user->SpeedMode().SetSpeedModePlayCount(4);
    Open().OnClickSpeedMode();
    EXPECT_EQ(user->SpeedMode().GetSpeedModePlayCount(), 5);
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UISpeedModePopupTest, WithNoUseLeftNothingStarts) {
    user->SpeedMode().SetSpeedModePlayCount(5);
    UISpeedModePopup& popup = Open();
    popup.OnClickSpeedMode();
    EXPECT_EQ(user->SpeedMode().GetSpeedModePlayCount(), 5);
    EXPECT_FLOAT_EQ(user->SpeedMode().GetRemainSpeedModeTime(), 0);
    // A click that starts nothing leaves the popup open, unlike one that does.
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
}

// The pass is bought in the popups that the guide opens over this one.
TEST_F(UISpeedModePopupTest, APassBoughtAboveCountsOnceThePopupIsBackOnTop) {
    Open();
    ASSERT_TRUE(FindShown("_goPassGuide"));
    EXPECT_EQ(Count(), "5/5");

    Ref<UIAdBuffEffectPopup> above = PushPanel<UIAdBuffEffectPopup>();
    Step();
    // The end has to lie ahead of the server clock for the pass to count as held.
    const DateTime tomorrow = TimeManager::ServerTimeKstNow() + TimeSpan::FromDays(1);
    Player::SeasonPass::Init({.seasonPasses = {{.seasonPassId = 2, .endTime = ServerText(tomorrow)}}});
    // As reading the server's answer that brings the pass does.
    StateChanges::Note();
    ASSERT_TRUE(Player::SeasonPass::HasSeasonPass(vantel::SeasonPassType::Special));
    // The pass arrived while this other panel covered the popup, so the new count is looked for
    // once the popup is on top again.
    above->OnBackBtnClick();
    Step();

    // The pass raises the limit from 5 to 7, and the guide towards buying it goes.
    EXPECT_EQ(Count(), "7/7");
    EXPECT_FALSE(FindShown("_goPassGuide"));
}

// The reward comes a moment after the ad has gone, while the player may already have closed the popup.
TEST_F(UISpeedModePopupTest, AnAdPaidAfterThePopupClosedLeavesThePanelBelowOpen) {
    user->Records().userSubDataInfo.IsAdPassActivated = false;
    auto owned = std::make_unique<ScriptedAdNetwork>();
    // Ownership moves to the ads manager below, so a plain pointer is kept for firing the
    // network's events.
    ScriptedAdNetwork* network = owned.get();
    network->ready = true;
    ApplovinMaxManager::InstallNetwork(std::move(owned));
    AdsManager::Instance();
    Step();
    // This panel lies under the popup. A late close that simply took the top panel off would
    // remove this one.
    Ref<UIAdBuffEffectPopup> below = PushPanel<UIAdBuffEffectPopup>();
    UISpeedModePopup& popup = Open();

    popup.OnClickSpeedMode();
    const AdInfo info{.adUnitId = "unit", .networkName = "network", .placement = "speedMode", .revenue = 0};
    network->listener->OnRewardedAdReceivedRewardEvent("unit", info);
    network->listener->OnRewardedAdHiddenEvent("unit", info);
    // The popup is closed after the ad's events but before the reward delay has passed; the wait
    // below goes 0.1 seconds beyond that delay.
    popup.OnBackBtnClick();
    StepSeconds(AdsManager::REWARD_DELAY_SECONDS + 0.1);

    // The use is counted although the popup that asked for the ad is gone.
    EXPECT_EQ(user->SpeedMode().GetSpeedModePlayCount(), 1);
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), below.Get());
}

TEST_F(UISpeedModePopupTest, ATierWithoutAFloorTellsTheScoreBelowIt) {
    Show(R"(<UIEventDungeonRewardInfoPopupSlot name="tier"/>)");
    auto* tier = Shown("tier").GetComponent<UIEventDungeonRewardInfoPopupSlot>();
    // A MinScore of -1 means that the tier has no floor, so the text is built from the first score
    // above it: 99 + 1 = 100. A tier with a floor tells its own MinScore, as 500 below.
    tier->SetUI({.MinScore = -1, .MaxScore = 99, .MailBundleId = 0});
    EXPECT_EQ(WordsOf("TextCondition"), "Below 100 points");
    tier->SetUI({.MinScore = 500, .MaxScore = 999, .MailBundleId = 0});
    EXPECT_EQ(WordsOf("TextCondition"), "From 500 points");
}

TEST_F(UISpeedModePopupTest, AnEventWithoutTiersListsNothing) {
    Ref<UIEventDungeonRewardInfoPopup> popup = UIManagedPanel::Get<UIEventDungeonRewardInfoPopup>();
    popup->Open(7);
    Step();
    // No rows are made for an event without tiers, but the popup itself still opens.
    EXPECT_TRUE(popup->Caches().empty());
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UISpeedModePopupTest, TheOpenPopupFollowsAUseStartedElsewhere) {
    // The use is started through the rules, past the popup's own handler, so the popup can learn
    // of it from the state alone. Opening is passed as a function, which leaves the moment to the
    // helper.
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); },
                          [&] { user->SpeedMode().StartSpeedMode(); });
}

}  // namespace
}  // namespace ember
