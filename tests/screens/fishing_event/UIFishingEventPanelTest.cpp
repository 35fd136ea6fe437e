/*
 * Drives the window through a scripted server: a test sets the answer for an address, opens the
 * window or presses a button, steps time, then checks the texts, the requests sent and the lures
 * held. Answers must be in place before the step that asks for them, since opening loads the
 * status at once. Much of the state lies outside the window, in the event's model, the player's
 * items and the server clock, so several tests set the last charge time or the item count directly
 * and let the window catch up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Color.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/ports/FishingEventScreens.h"
#include "player/rules/items/ItemRules.h"
#include "screens/fishing_event/UIFishingEventFishPage.h"
#include "screens/fishing_event/UIFishingEventFishingRewardPopup.h"
#include "screens/fishing_event/UIFishingEventIcon.h"
#include "screens/fishing_event/UIFishingEventPanel.h"
#include "screens/fishing_event/UIFishingEventShopPopup.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/types/LogSourceType.h"
#include "tests/screens/fishing_event/FishingEventScreenTest.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::FishingEvent;
using Page = UIFishingEventPanel::EventPage;

constexpr int LURE = FishingEvent::LURE_ITEM_ID;
constexpr const char* FISHING_URL = "/fishing-event/7/fishing/";
constexpr const char* PRODUCT_URL = "/fishing-event/7/product/";
constexpr const char* QUEST_URL = "/fishing-event/7/quest/";
constexpr const char* CHARACTER_RANK_URL = "/fishing-event/7/rank/character/";
constexpr const char* REFUSED_NOTICE = "That did not go through. Please try again.";
constexpr const char* REFUSED_ANSWER = R"({"successCode": 3})";
// Must equal lureChargeTimeSec in the fixture's table. The tests place the last charge relative to
// it, so a change to just one of the two shifts the countdowns they expect.
constexpr int LURE_CHARGE_SECONDS = 600;

/// The fishing event's window over a scripted server, in the middle of a fishing day of an open event.
class UIFishingEventPanelTest : public FishingEventScreenTest {
protected:
    // The rules are kept small so that the tests can reach their edges: a store is full at 3
    // lures, a cast costs 1, and a lure takes 600 seconds to come back.
    UIFishingEventPanelTest()
        : FishingEventScreenTest(
              {{"fishingEventConstData",
                R"({"lureMax": 3, "requireLureCnt": 1, "warningTime": 24, "lureChargeTimeSec": 600})"}}) {
        // The option can be set here because the base constructor has already made the
        // OptionManager. The test of the icon's dot needs the red dots turned on.
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        // Gives each test a status to open with, at an empty gauge. A test that wants another one
        // replaces this answer before it opens the window.
        AnswerStatus(0);
    }

    /// A season of one day from a day ago to a day ahead, with the gauge given.
    void AnswerStatus(int gauge, std::string_view extra = "") {
        // The extra text goes in raw right after the closing brace of characterInfo, so it has to
        // start with a comma, as in ', "lureInfo": {...}'.
        network->Answer(STATUS_URL, SeasonStatus("\"characterInfo\": {\"fishingPercent\": " +
                                                 std::to_string(gauge) + "}" + std::string(extra)));
    }

    /// The model has the status from the login, as the HUD icon needs it to show.
    void Open() {
        // One call sends two status requests, this one and the window's own on opening. Tests that
        // count requests rely on it: 2 after the first call, 4 after the second.
        Await(FishingEvent::UpdateFishingData());
        PushPanel<UIFishingEventPanel>();
        StepSeconds(0.5);
    }

    // Emits the click on the button itself, without going through touch input, so an object
    // covering the button does not stop it. The half second afterwards lets an answered request
    // finish; a test that must act before the answer emits the click on its own instead. A failed
    // assertion ends only this helper, and the calling test goes on.
    void Tap(std::string_view path) {
        const Node* node = Below(path);
        ASSERT_TRUE(node && node->ActiveInHierarchy()) << path;
        if (const UIButton* button = node->GetComponent<UIButton>()) {
            button->TargetButton()->clicked.Emit();
        } else {
            node->GetComponent<Button>()->clicked.Emit();
        }
        StepSeconds(0.5);
    }

    static UIFishingEventFishPage& FishPage() { return *Popup().FishPage(); }
    // Asks the panel stack instead of the node's visibility, and can still be asked after the
    // window has closed.
    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }
};

TEST_F(UIFishingEventPanelTest, OpeningLandsOnAFreshFishingPageAndATabReloadsOnlyWhenItChanges) {
    Open();
    EXPECT_EQ(Popup().NowPage(), Page::Fishing);
    EXPECT_EQ(SentTo(STATUS_URL), 2U) << "the login's load is the model's; the window reloads once more";
    EXPECT_TRUE(IsShown("fishPage"));
    EXPECT_FALSE(IsShown("loading"));
    EXPECT_TRUE(TextOf("remainTimeText").starts_with("Ends in ")) << TextOf("remainTimeText");

    // Fishing is already the page in view, so the count has to stay at 2.
    Tap("fishingTab");
    EXPECT_EQ(SentTo(STATUS_URL), 2U) << "the selected tab does nothing";

    network->Answer(PASS_URL, R"({"successCode": 0})");
    Tap("passTab");
    EXPECT_EQ(SentTo(PASS_URL), 1U);
    EXPECT_TRUE(IsShown("passTab/tabOn"));
    EXPECT_FALSE(IsShown("fishingTab/tabOn"));
    EXPECT_TRUE(IsShown("passPage"));
    EXPECT_FALSE(IsShown("fishPage"));

    // Counts the requests under the event's common prefix, so a load from any of its addresses
    // would show, not just one the test thought of.
    const size_t before = network->Sent("/fishing-event").size();
    Tap("jackpotTab");
    EXPECT_TRUE(IsShown("jackPotPage"));
    EXPECT_EQ(network->Sent("/fishing-event").size(), before) << "the jackpot page loads nothing";

    Popup().OnBackBtnClick();
    Step();
    EXPECT_FALSE(IsOpen());
    // The window was closed on the jackpot page, yet it has to come back on the fishing page with
    // a fresh load: the two requests of this opening bring the count from 2 to 4.
    Open();
    EXPECT_EQ(Popup().NowPage(), Page::Fishing);
    EXPECT_TRUE(IsShown("fishPage"));
    EXPECT_EQ(SentTo(STATUS_URL), 4U);
}

TEST_F(UIFishingEventPanelTest, ARefusedReloadSaysSoAndLeavesThePageInViewWithItsTab) {
    Open();
    // Both tabs are tried from the fishing page. The first refusal leaves the window there, so the
    // second starts from the same place.
    for (const auto& [tab, url] : {std::pair{"passTab", PASS_URL}, std::pair{"missionTab", QUEST_URL}}) {
        SCOPED_TRACE(tab);
        network->Answer(url, REFUSED_ANSWER);
        Tap(tab);
        EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
        EXPECT_EQ(Popup().NowPage(), Page::Fishing);
        EXPECT_TRUE(IsShown("fishPage"));
        EXPECT_TRUE(IsShown("fishingTab/tabOn"));
        EXPECT_FALSE(IsShown(std::string(tab) + "/tabOn"));
        EXPECT_FALSE(IsShown("loading"));
        StepSeconds(3);
    }

    // Now the other way round: the pass page loads and is in view, and it is the fishing page's
    // status that is refused. That is the same request that makes the event known, so a refusal
    // must not wipe what the model already holds.
    network->Answer(PASS_URL, R"({"successCode": 0})");
    Tap("passTab");
    network->Answer(STATUS_URL, REFUSED_ANSWER);
    Tap("fishingTab");
    EXPECT_TRUE(IsOpen()) << "a refused reload keeps the event known";
    EXPECT_EQ(Popup().NowPage(), Page::Pass);
    EXPECT_TRUE(IsShown("passPage"));
}

TEST_F(UIFishingEventPanelTest, AWindowWhoseFirstLoadIsRefusedSaysSoAndCloses) {
    // The model loads first with the good answer, so the event is known and only the window's own
    // request meets the refusal. With the two lines swapped, the model's load would be the one
    // refused.
    Await(FishingEvent::UpdateFishingData());
    network->Answer(STATUS_URL, REFUSED_ANSWER);
    PushPanel<UIFishingEventPanel>();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIFishingEventPanelTest, ACastThatTheServerRefusesForAnyReasonSaysSo) {
    user->Items().SetItem(LURE, Decimal(3));
    Open();
    // A different code from the 3 used elsewhere, to show that the notice does not depend on which
    // code comes back.
    network->Answer(FISHING_URL, R"({"successCode": 9})");
    Tap("challengeButton");
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    // A refused cast costs nothing: all 3 lures are still held, and the object that blocks the
    // page during a cast is gone again.
    EXPECT_EQ(user->Items().GetItemCount(LURE), Decimal(3));
    EXPECT_FALSE(IsShown("dontClickObj"));
}

// The window's ranking asks once: a second ask would drop the first one's answer, a refusal with it.
TEST_F(UIFishingEventPanelTest, TheRankingAsksOnceAndARefusalSaysSoAndLeavesTheWindow) {
    Open();
    network->Answer(CHARACTER_RANK_URL, REFUSED_ANSWER);
    Tap("rankingBtn");
    // The count is checked besides the notice because a second request could hide the refusal of
    // the first.
    EXPECT_EQ(network->Sent(CHARACTER_RANK_URL).size(), 1U);
    EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(IsShown("fishPage"));
}

TEST_F(UIFishingEventPanelTest, AFullGaugeCastsMythicInRedAndOneBelowCastsNormalInGreen) {
    user->Items().SetItem(LURE, Decimal(3));
    // The two values sit on either side of the threshold: 100 is mythic and 99 is still normal.
    // The bar, the glow, the button's colour and the type sent to the server must all agree on it.
    for (const auto& [gauge, mythic] : {std::pair{100, true}, std::pair{99, false}}) {
        // The gauge is read from the status on opening, so the answer has to be set before the
        // window opens.
        AnswerStatus(gauge);
        Open();
        EXPECT_EQ(IsShown("gaugeBarMax"), mythic) << gauge;
        EXPECT_EQ(IsShown("mythicGlow"), mythic) << gauge;
        EXPECT_EQ(IsShown("gaugeBar"), !mythic) << gauge;
        const Color cast = Below("challengeButton")->GetComponent<Image>()->GetColor();
        EXPECT_EQ(cast.ToHexRgb(), mythic ? "D23636" : "43B46A") << gauge;
        EXPECT_EQ(TextOf("gaugePercentText"), std::to_string(gauge) + "%");

        network->Answer(FISHING_URL, R"({"successCode": 9})");
        Tap("challengeButton");
        ASSERT_FALSE(network->Sent(FISHING_URL).empty());
        // Takes the last request, since on the second pass the list still holds the mythic cast of
        // the first.
        const std::string body = network->Sent(FISHING_URL).back().body;
        EXPECT_NE(body.find(mythic ? R"("fishingType":1)" : R"("fishingType":0)"), std::string::npos) << body;
        EXPECT_FALSE(IsShown("dontClickObj")) << "a refused cast leaves the page free";
        // Closes the window so that the next gauge is read by a new opening. The refused cast used
        // up no lure, so the second pass can cast too.
        Popup().OnBackBtnClick();
        Step();
    }
}

TEST_F(UIFishingEventPanelTest, ACastKeepsTheWindowOpenUntilItsCatchIsShownAndOpensItsPopupWhichOkCloses) {
    user->Items().SetItem(LURE, Decimal(3));
    Open();
    // The server states the lures left after the cast: 3 held less the 1 spent gives 2, which is
    // the count checked once the catch is shown.
    network->Answer(FISHING_URL, R"({"successCode": 0, "obtainFishId": 1, "isMythicFishing": false,
        "lureInfo": {"currencyKey": 20245, "amount": 2}, "rewardMailBundles": []})");
    const Node* cast = Below("challengeButton");
    // The click is emitted without a step, so the back key that follows arrives while the cast is
    // still waiting for its answer. Tap would step half a second and miss that moment.
    cast->GetComponent<Button>()->clicked.Emit();
    Popup().OnBackBtnClick();
    Step();
    EXPECT_TRUE(IsOpen())
        << "the back key waits for the cast's answer, whose catch the page shows and grants";
    EXPECT_TRUE(FishPage().nowFishing());
    // The second press comes in the other phase, when the page counts as fishing and the catch is
    // not yet shown. The window must hold in both.
    Popup().OnBackBtnClick();
    Step();
    EXPECT_TRUE(IsOpen()) << "the back key waits for the catch";

    // Two seconds are enough for the catch to play out and its popup to open. The page then no
    // longer counts as fishing.
    StepSeconds(2);
    EXPECT_FALSE(FishPage().nowFishing());
    const Ref<UIFishingEventFishingRewardPopup> popup =
        UIManagedPanel::Get<UIFishingEventFishingRewardPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isClose);
    EXPECT_EQ(user->Items().GetItemCount(LURE), Decimal(2));
    EXPECT_EQ(popup->GetNode().FindDescendant("titleText")->GetComponent<Text>()->GetText(),
              "You caught a Minnow!");

    const Node* ok = popup->GetNode().FindDescendant("okButton");
    ASSERT_TRUE(ok && ok->ActiveInHierarchy());
    ok->GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_TRUE(popup->isClose) << "its OK closes the catch";
}

// Each cast blocks the page, and each catch's popup covers it, but neither the run's stop: a finger on either
// ends the run before its next cast.
TEST_F(UIFishingEventPanelTest, AnAutoRunIsStoppedByAFingerOnItsStopButton) {
    // Sends a real touch to the centre of the button, unlike Tap. An object lying over the button
    // would catch it, which is just what this test has to find out.
    const auto press = [this](Node* node) {
        ASSERT_TRUE(node && node->ActiveInHierarchy());
        Input::InjectTap(RectTransform::Of(*node).WorldRect().Center());
        Step();
    };
    // These are functions, not nodes, because each button is looked up only when its moment comes:
    // the first right after the cast, the second after two seconds, once the catch's popup is up.
    const std::function<Node*()> stops[] = {
        [] { return FishPage().GetNode().FindDescendant("stopButton"); },
        [this] {
            StepSeconds(2);
            return UIManagedPanel::Get<UIFishingEventFishingRewardPopup>()->GetNode().FindDescendant(
                "stopAutoBtn");
        },
    };
    user->Items().SetItem(LURE, Decimal(3));
    Open();
    // The answer leaves 3 lures after the cast, so the run cannot end for want of lures. Only the
    // finger can stop it.
    network->Answer(FISHING_URL, R"({"successCode": 0, "obtainFishId": 1, "isMythicFishing": false,
        "lureInfo": {"currencyKey": 20245, "amount": 3}, "rewardMailBundles": [{"itemId": 100, "itemCount": 5}]})");
    for (size_t run = 0; run < std::size(stops); ++run) {
        SCOPED_TRACE(run);
        Tap("autoFishToggle");
        // Turning on the automatic fishing asks for confirmation first, and this is the button
        // that agrees.
        press(UIManagedPanel::Get<UIConfirmPopup>()->GetNode().FindDescendant("first"));
        ASSERT_TRUE(FishPage().AutoFish());
        Tap("challengeButton");
        press(stops[run]());
        // Ten seconds leave ample time for another cast, as a catch takes about two. One request
        // more per run, so 1 and then 2 in all, shows that the run ended before its next cast.
        StepSeconds(10);
        EXPECT_EQ(network->Sent(FISHING_URL).size(), run + 1);
        EXPECT_FALSE(FishPage().AutoFish());
        const Ref<UIBulkGridResultPopup> summary = UIManagedPanel::Get<UIBulkGridResultPopup>();
        EXPECT_TRUE(summary->ActiveInHierarchy()) << "the run's summary";
        // The summary is closed so that the second run starts from the uncovered fishing page.
        summary->OnBackBtnClick();
        Step();
    }
}

// The server names a mythic catch by its place in the table, as the catch's animation does.
TEST_F(UIFishingEventPanelTest, AMythicCatchsPopupShowsTheFishAtTheServersPlace) {
    // Places count from zero, so 0 is a valid catch and must not be taken for no fish at all.
    const std::pair<int, const char*> catches[] = {{0, "You caught a Leviathan!"},
                                                   {2, "You caught a World Serpent!"}};
    user->Items().SetItem(LURE, Decimal(3));
    Open();
    for (const auto& [place, title] : catches) {
        // The status leaves the gauge at 0, so these catches are mythic only because the answer
        // says so. The popup has to follow isMythicFishing in the answer, not the gauge.
        network->Answer(FISHING_URL, R"({"successCode": 0, "obtainFishId": )" + std::to_string(place) +
                                         R"(, "isMythicFishing": true, "rewardMailBundles": []})");
        Below("challengeButton")->GetComponent<Button>()->clicked.Emit();
        StepSeconds(3);
        const Ref<UIFishingEventFishingRewardPopup> popup =
            UIManagedPanel::Get<UIFishingEventFishingRewardPopup>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->GetNode().FindDescendant("titleText")->GetComponent<Text>()->GetText(), title);
        // Closes the popup so that the title read on the next pass belongs to the new catch.
        popup->OnBackBtnClick();
        Step();
    }
}

TEST_F(UIFishingEventPanelTest, MissingLuresComeBackOneASecondUntilTheCap) {
    user->Items().SetItem(LURE, Decimal(0));
    const DateTime now = TimeManager::ServerTimeKstNow();
    // The last charge lies 5 * 600 = 3000 seconds back, so five lures are due at once, two more
    // than the cap of 3 allows.
    AnswerStatus(0, ", \"lureInfo\": {\"currencyKey\": 20245, \"amount\": 0, \"lastChargedTime\": \"" +
                        ServerText(now - TimeSpan::FromSeconds(LURE_CHARGE_SECONDS * 5)) + "\"}");
    Open();
    // A fight drops gold all the while, and the window is redrawn after each drop.
    const auto fight = [this](double seconds) {
        // Ten drops a second make the window redraw far more often than lures tick in. A redraw
        // that started the one-second wait anew would keep the lures from ever coming back.
        for (double fought = 0; fought < seconds; fought += 0.1) {
            user->Items().AddItemCount(GameVariables::GoldItemId, 1, LogSourceType::item_use);
            StepSeconds(0.1);
        }
    };
    // With the half second spent in opening, this makes 1.1 seconds, enough for one tick and not
    // for two.
    fight(0.6);
    EXPECT_EQ(user->Items().GetItemCount(LURE), Decimal(1)) << "at most one lure a tick";
    fight(1);
    EXPECT_EQ(user->Items().GetItemCount(LURE), Decimal(2));
    // Time for five more ticks, of which only one may add a lure: the count goes from 2 to 3 and
    // the remaining backlog is not paid out. A full store has no next lure to wait for, so the
    // countdown goes too.
    fight(5);
    EXPECT_EQ(user->Items().GetItemCount(LURE), Decimal(3)) << "the cap stops the backlog";
    EXPECT_FALSE(IsShown("chargeTimeText"));
    EXPECT_EQ(TextOf("lureCntText"), "3/3");
}

/// Lures run short, the fishing stops when it ends, and the countdown to the next lure then runs by itself:
/// no lure comes back until the fishing starts again.
class UIFishingEventPausedCountdownTest : public UIFishingEventPanelTest {
protected:
    static constexpr int SECONDS_TO_NEXT_LURE = 10;

    // Opens the window while fishing is still on and then moves the clock past its end, so the
    // change of state happens under an open window. The caller passes the end of the fishing and
    // the state expected just after it; the status answer must already be set to match.
    void ExpectCountdownRunsPast(DateTime fishingEnd, FishingEvent::EventState paused) {
        user->Items().SetItem(LURE, Decimal(0));
        Open();
        // Lands one second past the end, clear of the boundary itself.
        WallClock().Advance(fishingEnd - TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(1));
        // ChargeTime is when the last lure came, and the next is due 600 seconds later. Setting it
        // to now + 10.5 - 600 puts that lure 10.5 seconds away. The half second keeps the readings
        // off the edge of a second: 9.5 left after one second shows as 00:09, and 6.5 after three
        // more as 00:06.
        FishingEvent::ChargeTime = TimeManager::ServerTimeKstNow() +
                                   TimeSpan::FromSeconds(SECONDS_TO_NEXT_LURE - LURE_CHARGE_SECONDS + 0.5);
        StepSeconds(1);
        ASSERT_EQ(FishingEvent::GetEventState(), paused);
        EXPECT_EQ(TextOf("chargeTimeText").substr(0, 18), "Next lure in 00:09");

        StepSeconds(3);
        EXPECT_EQ(TextOf("chargeTimeText").substr(0, 18), "Next lure in 00:06");
        // Ten more seconds take the countdown 3.5 seconds past its end. The text goes away, but
        // the count stays at 0, since a lure is not handed out while fishing is paused.
        StepSeconds(SECONDS_TO_NEXT_LURE);
        EXPECT_FALSE(IsShown("chargeTimeText"));
        EXPECT_EQ(user->Items().GetItemCount(LURE), Decimal(0));
    }
};

TEST_F(UIFishingEventPausedCountdownTest, TheLureCountdownRunsByItselfWhileTheDayIsSettled) {
    // Two fishing days with an hour's settlement between them; the first ends in an hour.
    const DateTime now = TimeManager::ServerTimeKstNow();
    const auto at = [now](TimeSpan from) { return "\"" + ServerText(now + from) + "\""; };
    const auto day = [&](TimeSpan start, TimeSpan end) {
        return R"({"startTime": )" + at(start) + R"(, "endTime": )" + at(end) +
               R"(, "settlementStartTime": )" + at(end) + "}";
    };
    // The season has to outlast both days, and the second day has to be still ahead. It is that
    // coming day which makes the gap a settlement and not the closing of the event.
    network->Answer(STATUS_URL, R"({"seasonInfo": {"seasonId": 3, "startTime": )" +
                                    at(TimeSpan::FromDays(-1)) + R"(, "endTime": )" +
                                    at(TimeSpan::FromDays(2)) + R"(, "fishingSeasons": [)" +
                                    day(TimeSpan::FromDays(-1), TimeSpan::FromHours(1)) + ", " +
                                    day(TimeSpan::FromHours(2), TimeSpan::FromDays(1)) + "]}}");
    // One second past the first day's end is well inside the hour before the second day starts.
    ExpectCountdownRunsPast(now + TimeSpan::FromHours(1), FishingEvent::EventState::Settling);
}

TEST_F(UIFishingEventPausedCountdownTest, TheLureCountdownRunsByItselfOnceTheLastDayIsOver) {
    // The fixture's status has a single fishing day that ends a day from now, while the season
    // runs for two. The moment checked is therefore past the last day but still within the season.
    ExpectCountdownRunsPast(TimeManager::ServerTimeKstNow() + TimeSpan::FromDays(1),
                            FishingEvent::EventState::Closing);
}

TEST_F(UIFishingEventPanelTest, TheShopKeepsThePlayerUntilItsPurchasesComeAndARefusalOpensNothing) {
    Open();
    network->Answer(PRODUCT_URL, R"({"successCode": 3})");
    Tap("storeBtn");
    // The input is locked while the purchases are loading, so a refusal has to release it, or the
    // player would be stuck on a page that takes no touch.
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UIFishingEventShopPopup>()));
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");

    // The request now stays unanswered, which holds the window in the middle of the load, where
    // the lock can be seen.
    network->Stall(PRODUCT_URL);
    Tap("storeBtn");
    EXPECT_TRUE(InputManager::IsLocked()) << "come later, the shop would open over whatever came since";
}

// The tab's dot stands for a full stock of lures, which a drop can bring as well as the recharge.
TEST_F(UIFishingEventPanelTest, TheFishingPageAndItsTabFollowTheLuresHeld) {
    struct Change {
        const char* what;
        int heldBefore;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"lures are dropped up to the cap", 1,
         [&] { user->Items().AddItemCount(LURE, 2, LogSourceType::item_use); }},
        {"lures are spent elsewhere", 3, [&] { user->Items().UseItem(LURE, 2, LogSourceType::item_use); }},
    };
    Await(FishingEvent::UpdateFishingData());
    // The countdown stays on one second over the openings and the change.
    FishingEvent::ChargeTime = TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(0.8);
    // With ChargeTime 0.8 seconds ahead, the next lure is 600.8 seconds away, so the whole seconds
    // left stay at 600 until 0.8 seconds have been stepped. The changes cross the cap both ways: 1
    // + 2 reaches 3, and 3 - 2 drops back to 1.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        user->Items().SetItem(LURE, Decimal(change.heldBefore));
        // The count is changed through the items and not through the page, so the page has to
        // notice it by itself within the 0.2 seconds stepped.
        ember::ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIFishingEventPanel>(); },
                                     change.make, [this] { StepSeconds(0.2); });
    }
}

TEST_F(UIFishingEventPanelTest, TheLuresHeldAndTheLuresACastCostsAreGrouped) {
    // The rules are raised before the window opens, because a cap of 3 and a cost of 1 have no
    // thousands to group. Holding 1,400 stays under the new cap and covers the cost.
    Edit(vantel::VantelStaticData::Get().Shared().fishingEventConstData, [](auto& rules) {
        rules.lureMax = 1500;
        rules.requireLureCnt = 1200;
    });
    user->Items().SetItem(LURE, Decimal(1400));
    Open();
    EXPECT_EQ(TextOf("lureCntText"), "1,400/1,500");
    EXPECT_EQ(TextOf("lureCostCntText"), "1,200");
}

TEST_F(UIFishingEventPanelTest, TheCountdownShowsMinutesBeyondNinetyNine) {
    user->Items().SetItem(LURE, Decimal(0));
    Open();
    // Puts the next lure 100 minutes and 5 seconds away, which after a second shows as 100:04 and
    // not as 1:40:04. That is more than the 600 seconds a charge takes, so ChargeTime itself lies
    // in the future.
    FishingEvent::ChargeTime =
        TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(100 * 60 + 5 - LURE_CHARGE_SECONDS);
    StepSeconds(1);
    // The twenty characters include the space after the time, so an extra digit or another field
    // behind the seconds would fail the comparison.
    EXPECT_EQ(TextOf("chargeTimeText").substr(0, 20), "Next lure in 100:04 ");
}

// Lures come back on the server's clock while the player is elsewhere: the main view's icon lights its dot
// once the stock is full again, as it does after a restart that reads it.
TEST_F(UIFishingEventPanelTest, TheIconsDotLightsOnceTheLuresAreBackToFullWhileThePlayerIsElsewhere) {
    BuildPopupBar();
    user->Items().SetItem(LURE, Decimal(2));
    // The last lure came 595 seconds ago, so the third is due in about 5 seconds: after the first
    // check and well within the 10 seconds stepped before the second.
    const DateTime lastLure =
        TimeManager::ServerTimeKstNow() - TimeSpan::FromSeconds(LURE_CHARGE_SECONDS - 5);
    AnswerStatus(0, ", \"lureInfo\": {\"currencyKey\": 20245, \"amount\": 2, \"lastChargedTime\": \"" +
                        ServerText(lastLure) + "\"}");
    // The icon shows only once the model has a status. The window is not opened in this test, so
    // the dot cannot owe its light to the window's own ticking.
    Await(FishingEvent::UpdateFishingData());
    FishingEventScreens::SetActiveIcon(true);
    Step();
    // The dot's node is inactive while unlit, so the search has to include inactive nodes to find
    // it before the stock is full.
    const UIReddot& dot = *UIGamePanel::Instance()
                               .GetNode()
                               .GetComponentInChildren<UIFishingEventIcon>()
                               ->GetNode()
                               .GetComponentInChildren<UIReddot>(Inactive::INCLUDE);
    const auto lit = [&dot] { return dot.GetNode().ActiveSelf() && dot.IsRedDotOn(); };
    EXPECT_FALSE(lit()) << "two of three lures";
    StepSeconds(10);
    EXPECT_TRUE(lit()) << "the third lure is due";
}

// The tabs stay in reach while a cast waits for its answer: a page chosen then leaves the cast to end on its
// own, and nothing of it keeps the window from closing.
TEST_F(UIFishingEventPanelTest, ACastWhosePageWasLeftForAnotherTabLetsTheWindowClose) {
    user->Items().SetItem(LURE, Decimal(3));
    Open();
    network->Answer(PASS_URL, R"({"successCode": 0})");
    network->Answer(FISHING_URL, R"({"successCode": 0, "obtainFishId": 1, "isMythicFishing": false,
        "lureInfo": {"currencyKey": 20245, "amount": 2}, "rewardMailBundles": []})");
    // Emitted without a step, so the page is changed before the answer to the cast arrives.
    Below("challengeButton")->GetComponent<Button>()->clicked.Emit();
    Popup().SetPage(Page::Pass);
    StepSeconds(3);
    // The lure is spent although the page that asked for the cast is gone: the answer's amount of
    // 2 still reaches the player's items.
    EXPECT_EQ(user->Items().GetItemCount(LURE), Decimal(2)) << "the cast was made";

    Popup().OnBackBtnClick();
    Step();
    EXPECT_FALSE(IsOpen()) << "the close does nothing while the left cast counts as under way";
}

// A store of lures past the int range is full: the page shows it as it is and adds none to it.
TEST_F(UIFishingEventPanelTest, LuresHeldPastTheIntRangeShowAsTheyAreAndTakeNoRecharge) {
    // Three billion lies above 2,147,483,647, the largest 32-bit int. Forced into an int, it could
    // turn negative and look like an empty store that needs refilling.
    const Decimal held(3'000'000'000);
    user->Items().SetItem(LURE, held);
    Open();
    // Two lures would be due by the clock, and the two seconds stepped would give both time to
    // arrive. The count stays as it was only because the store is taken as full.
    FishingEvent::ChargeTime =
        TimeManager::ServerTimeKstNow() - TimeSpan::FromSeconds(LURE_CHARGE_SECONDS * 2);
    StepSeconds(2);
    EXPECT_EQ(TextOf("lureCntText"), "3,000,000,000/3");
    EXPECT_FALSE(IsShown("chargeTimeText"));
    EXPECT_EQ(user->Items().GetItemCount(LURE), held);
}

}  // namespace
}  // namespace ember
