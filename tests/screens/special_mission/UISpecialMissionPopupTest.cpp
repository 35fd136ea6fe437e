/*
 * Drives the special mission popup and its icon against scripted server answers, and checks what
 * they draw, which requests go out and which notices appear. Serve scripts the state that a read
 * will get; Open awaits such a read, pushes the popup and lets a second pass; the tests then tap
 * widgets and step time. The event's start and end are worked out from the server clock, so a
 * negative time left makes an event that is already over. An answer is scripted before the tap or
 * read that asks for it, and time is stepped before its effect is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/special_mission/SpecialMission.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/special_mission/UISpecialMissionIcon.h"
#include "screens/special_mission/UISpecialMissionPopup.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ServerTimes.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::SpecialMission;

constexpr const char* STATE_URL = "/special-mission/7";
constexpr const char* REWARD_URL = "/special-mission/7/receive/reward";
constexpr const char* EXTEND_URL = "/special-mission/7/extend";
constexpr double ANSWER_SECONDS = 1;

// Rows keyed by table name, handed to the base fixture's constructor. The sortOrder runs from 0 to
// 4, in step with the five-entry arrays that the first test compares the track with.
const vantel::ShippedSharedTables::JsonByKey STEPS = {
    {"specialMissionRewardData", R"([
        {"rewardId": 1, "rewardMailBundleId": 233, "sortOrder": 0},
        {"rewardId": 2, "rewardMailBundleId": 234, "sortOrder": 1},
        {"rewardId": 3, "rewardMailBundleId": 235, "sortOrder": 2},
        {"rewardId": 4, "rewardMailBundleId": 236, "sortOrder": 3},
        {"rewardId": 5, "rewardMailBundleId": 237, "sortOrder": 4}])"},
};

// JSON wants the bare words; std::to_string of a bool would give 1 or 0.
std::string Flag(bool value) {
    return value ? "true" : "false";
}

/// The popup over a state with the first `cleared` missions cleared and the first `rewarded` rewards taken.
class UISpecialMissionPopupTest : public PanelSessionTest<UISpecialMissionPopup> {
protected:
    UISpecialMissionPopupTest() : PanelSessionTest(STEPS) {
        // The base constructor has already taken STEPS by now, so the bundle cache is filled from
        // this session's shared tables.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
    }

    // Scripts the answer without reading it; nothing changes until something asks STATE_URL.
    // Missions and rewards are counted from the front: 3 cleared and 1 rewarded give true, true,
    // true, false, false and true, false, false, false, false. The two counts are not checked
    // against each other, so the caller keeps rewarded no higher than cleared.
    void Serve(int cleared, int rewarded, TimeSpan left, int extendCount = 0) {
        std::string missions;
        std::string rewards;
        for (int i = 0; i < SpecialMission::MISSION_TYPE_COUNT; ++i) {
            // The comma goes before an entry and is left out for the first, as JSON allows none
            // after the last.
            const std::string separator = i == 0 ? "" : ", ";
            missions += separator + R"({"isCleared": )" + Flag(i < cleared) + "}";
            rewards += separator + R"({"isRewarded": )" + Flag(i < rewarded) + "}";
        }
        // One reading of the clock serves both times, so the event lasts exactly one day plus
        // left. With left at minus one day, start and end both fall on the same moment a day ago.
        const DateTime now = TimeManager::ServerTimeKstNow();
        network->Answer(STATE_URL, R"({"extendCount": )" + std::to_string(extendCount) +
                                       R"(, "extendCountLimit": 2, "eventStartTime": ")" +
                                       ServerText(now - TimeSpan::FromDays(1)) + R"(", "eventEndTime": ")" +
                                       ServerText(now + left) + R"(", "mission": [)" + missions +
                                       R"(], "missionReward": [)" + rewards + "]}");
    }

    // The state is awaited before the push, because a popup that finds no state closes at once.
    void Open(int cleared, int rewarded, TimeSpan left, int extendCount = 0) {
        Serve(cleared, rewarded, left, extendCount);
        Await(SpecialMission::AsyncGet({}));
        PushPanel<UISpecialMissionPopup>();
        StepSeconds(ANSWER_SECONDS);
    }

    // Emits the signal directly, without a hit test, so the tap also arrives when the button is
    // drawn off.
    static void TapBottom() { Below("_bottomBtn")->GetComponent<Button>()->clicked.Emit(); }

    const TimeSpan day = TimeSpan::FromDays(1);
};

TEST_F(UISpecialMissionPopupTest, ClearedStepsGlowUntilTakenAndTheButtonTakesThem) {
    Open(3, 1, day);
    // A taken step is covered, and a cleared one not yet taken glows. With 3 cleared and 1 taken,
    // step 0 is covered, steps 1 and 2 glow, and steps 3 and 4 do neither.
    const bool covered[] = {true, false, false, false, false};
    const bool glowing[] = {false, true, true, false, false};
    for (int step = 0; step < SpecialMission::MISSION_TYPE_COUNT; ++step) {
        // The same two checks run for each step, so the trace tells which one failed.
        SCOPED_TRACE(step);
        const std::string path = "track/step" + std::to_string(step);
        EXPECT_EQ(IsShown(path + "/cover"), covered[step]);
        EXPECT_EQ(IsShown(path + "/glow"), glowing[step]);
    }
    EXPECT_TRUE(IsShown("line1/on"));
    EXPECT_FALSE(IsShown("line2/on"));
    EXPECT_TRUE(IsShown("accountCheck"));
    EXPECT_FALSE(IsShown("buyRemoveADCheck"));
    EXPECT_EQ(TextOf("_bottomBtn/label"), "Receive");
    EXPECT_TRUE(IsShown("_bottomRedDot"));
    EXPECT_FALSE(IsShown("_extleft"));
    // Nothing has been tapped yet: opening the popup is enough to set the visit flag.
    EXPECT_TRUE(user->Flags().GetCheckVisitSpecialMission());

    // The claim's own answer holds nothing but bundles, so the state with all three rewards taken
    // is scripted too, for a read that follows the claim.
    Serve(3, 3, day);
    network->Answer(REWARD_URL, R"({"receivedBundles": [{"itemId": 101, "itemCount": 5}]})");
    TapBottom();
    StepSeconds(ANSWER_SECONDS);
    // Steps 1 and 2 were both due, yet one tap sends one request rather than one for each reward.
    EXPECT_EQ(network->Sent(REWARD_URL).size(), 1U);
    EXPECT_TRUE(IsShown("track/step2/cover"));
    EXPECT_FALSE(IsShown("_bottomRedDot"));
}

TEST_F(UISpecialMissionPopupTest, ATimeUpOffersTheExtensionsLeftAndTheButtonExtends) {
    // The end lies a day back. One extension used out of 2 leaves 2 - 1 = 1, hence the 1/2.
    Open(1, 1, TimeSpan::Zero() - day, 1);
    EXPECT_EQ(TextOf("_extleft"), "Extensions left: 1/2");
    EXPECT_EQ(TextOf("_bottomBtn/label"), "Extend Time");
    EXPECT_EQ(TextOf("_remainTime"), "The time is up. Extend it to go on.");

    network->Answer(EXTEND_URL, R"({"extendCount": 2, "extendCountLimit": 2, "eventStartTime": ")" +
                                    ServerText(TimeManager::ServerTimeKstNow()) + R"(", "eventEndTime": ")" +
                                    ServerText(TimeManager::ServerTimeKstNow() + day) +
                                    R"(", "mission": [], "missionReward": []})");
    // No time is stepped between the taps, so the second comes while the first request is still
    // unanswered.
    TapBottom();
    TapBottom();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(EXTEND_URL).size(), 1U) << "one extension a tap, however quick the second";
    EXPECT_FALSE(IsShown("_extleft"));
    // The same button claims rewards while the time runs, so the second tap must not turn into a
    // claim either.
    EXPECT_TRUE(network->Sent(REWARD_URL).empty());
}

TEST_F(UISpecialMissionPopupTest, TheButtonDrawnOffSaysWhyNothingIsTaken) {
    // One cleared and one taken leaves nothing due while later missions remain, so the notice
    // speaks of clearing. Below, with all rewards taken, the same tap gets the notice about having
    // received them.
    Open(1, 1, day);
    TapBottom();
    EXPECT_EQ(LastNotice(), "The mission is not cleared yet.");

    Open(SpecialMission::MISSION_TYPE_COUNT, SpecialMission::MISSION_TYPE_COUNT, day);
    TapBottom();
    EXPECT_EQ(LastNotice(), "You have already received this reward.");
    // The time passes before the check, so that a request sent late would be caught as well.
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(network->Sent(REWARD_URL).empty());
}

TEST_F(UISpecialMissionPopupTest,
       ARefusedClaimOrExtensionSaysSoAndTheRewardLeftAfterOpensNothingOverTheNext) {
    // A well-formed answer whose successCode is not 0 is a refusal by the server, as opposed to a
    // request that fails on the way.
    constexpr const char* REFUSED = R"({"successCode": 5})";
    Open(0, 0, TimeSpan::Zero() - day, 1);
    network->Answer(EXTEND_URL, REFUSED);
    TapBottom();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(TextOf("_extleft"), "Extensions left: 1/2");
    // Both refusals use the same words, so the first notice has to fade before the second is
    // checked, or it could pass for it.
    StepSeconds(5);

    Open(3, 1, day);
    // The state stays at three cleared and one taken, so a read after the refusal still finds two
    // rewards due and the red dot stays lit.
    Serve(3, 1, day);
    network->Answer(REWARD_URL, REFUSED);
    TapBottom();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(IsShown("_bottomRedDot"));
    // This notice has to be gone before the last check of the test, which expects none.
    StepSeconds(5);

    // Taken after the popup was left: the gems come, and nothing shows over the screen in front.
    Serve(3, 2, day);
    network->Answer(REWARD_URL, R"({"receivedBundles": [{"itemId": 102, "itemCount": 5}]})");
    // Counted before the tap, so the check is for a gain of 5 whatever the session began with.
    const Decimal gems = user->Items().GetItemCount(GameVariables::GemItemId);
    TapBottom();
    // The popup goes before any time is stepped, so the claim's answer arrives with the popup
    // already closed.
    UIPanelStackManager::Instance().PopPanel();
    StepSeconds(ANSWER_SECONDS);
    // The refused claim and this one: requests sent earlier in the test stay in the list.
    EXPECT_EQ(network->Sent(REWARD_URL).size(), 2U);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), gems + Decimal(5));
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    // The result popup may not have been created at all, so the reference is tested before its
    // node is asked for.
    EXPECT_FALSE(result && result->GetNode().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "");
}

// Back from a mission's screen, the popup reads the state again; a refused read keeps the popup and the
// mission as they were drawn.
TEST_F(UISpecialMissionPopupTest, ARefusedReadAsThePopupComesBackSaysSoAndKeepsTheMission) {
    Open(1, 0, day);
    Below("nickNameMoveBtn")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    // Scripted after the popup was left, so that the read in Open succeeds and the one on coming
    // back is refused.
    network->Answer(STATE_URL, R"({"successCode": 5})");
    UIPanelStackManager::Instance().PopPanel();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(SpecialMission::HasInit());
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    // One cleared and none taken still leaves a reward due, so the dot shows that the earlier
    // state was kept.
    EXPECT_TRUE(IsShown("_bottomRedDot"));
}

TEST_F(UISpecialMissionPopupTest, WithoutAStateThePopupClosesAtOnce) {
    // Neither Serve nor AsyncGet has run, so the popup has nothing to draw from.
    PushPanel<UISpecialMissionPopup>();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

// A refresh starts the countdown again, and none that ran before ticks on beside it.
TEST_F(UISpecialMissionPopupTest, ARefreshRestartsTheCountdownInPlaceOfAddingOne) {
    constexpr const char* UNTOUCHED = "untouched";
    Open(0, 0, day);
    StepSeconds(0.5);
    Popup().RefreshUI();
    // Lets whatever the refresh writes at once be written before the marker goes in, or it would
    // overwrite it.
    Step();
    Text& countdown = *const_cast<Node*>(Below("_remainTime"))->GetComponent<Text>();
    countdown.SetText(UNTOUCHED);
    // With one tick a second, the old countdown would be due about 0.5 seconds after the refresh
    // and the new one after a full second. A wait of 0.6 falls between them, so a changed text can
    // only come from the old one.
    StepSeconds(0.6);
    EXPECT_EQ(countdown.GetText(), UNTOUCHED) << "the countdown begun before the refresh still ticks";
}

/// Shown again, as after each load of the state, the icon counts the time left at once and never reads as
/// ended while the mission runs.
TEST_F(UISpecialMissionPopupTest, TheIconShownAgainCountsTheTimeLeftAtOnce) {
    Node& hud = *Node::Create("hud", &UIPanelStackManager::Instance().GetNode());
    Node& icon =
        *Build(R"(<ShortcutButton class="UISpecialMissionIcon" icon="ui_icon_special_mission"/>)", &hud);
    Serve(0, 0, day);
    Await(SpecialMission::AsyncGet({}));
    const Text& timeLeft = *icon.FindDescendant("textLeftTime")->GetComponent<Text>();

    icon.GetComponent<UISpecialMissionIcon>()->SetActiveIcon(true, false);
    // No step lies between the call and this check, so the text has to be written within
    // SetActiveIcon itself. A day left, less the moment the read took, begins with 23.
    EXPECT_EQ(timeLeft.GetText().substr(0, 3), "23:") << "a running mission read " << timeLeft.GetText();
    StepSeconds(0.5);
    EXPECT_EQ(timeLeft.GetText().substr(0, 3), "23:") << "a running mission read " << timeLeft.GetText();
}

TEST_F(UISpecialMissionPopupTest, TheOpenPopupFollowsTheStateThatTheServerGives) {
    Open(1, 1, day);
    ASSERT_FALSE(IsShown("track/step1/glow"));

    Serve(2, 1, day);
    // The state is read here without touching the popup, which has to notice the change by itself
    // within the next frame. With 2 cleared and 1 taken, the step at index 1 is now due.
    Await(SpecialMission::AsyncGet({}));
    Step();

    EXPECT_TRUE(IsShown("track/step1/glow"));
    EXPECT_TRUE(IsShown("nickNameCheck"));
    EXPECT_TRUE(IsShown("_bottomRedDot"));
}

TEST_F(UISpecialMissionPopupTest, TheOfferAfterADefeatWaitsForTheAdventureAndNeverCoversAContentsFight) {
    GameManager& game = *Make<GameManager>();
    Step();
    // Stops the routines that the game began in its first step, so that they do not interfere with
    // the state set by hand below.
    game.StopAllRoutines();
    Serve(0, 0, day);
    Await(SpecialMission::AsyncGet({}));
    Serve(0, 0, day);
    // The floor that held out is fought again at once from its result.
    game.ContentsType = ThemeContentsType::ORDEAL_DUNGEON;
    game.SetState(GameState::ROUNDING, GameResult::NONE);
    SpecialMission::ShowPopup();
    StepSeconds(5);
    const UIPanelStackManager& stack = UIPanelStackManager::Instance();
    EXPECT_TRUE(stack.IsEmpty()) << "the popup came over the tower's fight";

    // ShowPopup is not called again: the offer made above is still waiting, and the change back to
    // the adventure is enough to let it open.
    game.ContentsType = ThemeContentsType::ADVENTURE;
    StepSeconds(5);
    EXPECT_EQ(stack.GetLastPanel(), UIManagedPanel::Get<UISpecialMissionPopup>().Get());
}

}  // namespace
}  // namespace ember
