/*
 * Checks the hot time popup and the HUD icon that shows the same status. The tests stage a status
 * as JSON, open the popup, step time until the answer is in, and then read texts, sprites, notices
 * and the requests sent. The second fixture builds on the first: it adds an icon node and lets the
 * popup read the status, since both draw on what HotTime last heard. Order matters throughout, as
 * an answer must be staged before the step that asks for it. Server time is moved as well, to
 * reach a buff's end or the Korean midnight.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/hot_time/HotTime.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/hot_time/UIHotTimeIcon.h"
#include "screens/hot_time/UIHotTimePopup.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using Player::HotTime;

constexpr const char* STATUS_URL = "/blessing-event/7/";
constexpr const char* START_URL = "/blessing-event/7/start";
// How long the tests step for a staged answer to arrive and be shown.
constexpr double ANSWER_SECONDS = 1;
constexpr const char* REFUSED_STATUS = R"({"successCode": 5})";
constexpr const char* REFUSED_NOTICE = "That did not go through. Please try again.";
// Long enough for an earlier notice to leave the screen, so that a notice read afterwards must be
// a new one.
constexpr double NOTICE_GONE_SECONDS = 10;
constexpr int SHORT_BUFF_SECONDS = 5;

// Builds a status answer. The end time is fixed when this is called, so time stepped before the
// answer is read already counts against leftSeconds. With no buff running the end time is empty
// and the 600 seconds of duration show as "00:10:00".
std::string StatusJson(int used, int limit, bool active, int leftSeconds = 0) {
    // Korean time is nine hours ahead of UTC and the end is sent in UTC, so the nine hours come
    // off before the seconds left are added.
    const DateTime endUtc =
        TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(leftSeconds);
    return R"({"buffTitle": "Ashen", "usedCount": )" + std::to_string(used) + R"(, "limitCount": )" +
           std::to_string(limit) + R"(, "isActive": )" + (active ? "true" : "false") +
           R"(, "durationSecond": 600, "activeEndTime": ")" + (active ? endUtc.ToString("o") : "") + R"("})";
}

class UIHotTimePopupTest : public PanelSessionTest<UIHotTimePopup> {
protected:
    // The status is staged first because opening the popup asks for it at once.
    void Open(const std::string& status) {
        network->Answer(STATUS_URL, status);
        Popup().Open();
        StepSeconds(ANSWER_SECONDS);
    }

    // Emits the click directly, so a lock on the input doesn't stop it, and steps no time. Two
    // calls in a row therefore both come before the first answer.
    static void TapStart() { Popup().ButtonReceive().TargetButton()->clicked.Emit(); }

    /// From half a minute before the Korean midnight to a few seconds after it.
    void PassMidnight() {
        // The clock is set 30 seconds before the next midnight, so 40 seconds of steps end about
        // 10 seconds into the new day.
        constexpr double MIDNIGHT_PASSED_SECONDS = 40;
        // Date() cuts the time back to the start of today; a day more is the coming midnight.
        TimeManager::SetServerTickByDateTime(
            TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
        TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
        StepSeconds(MIDNIGHT_PASSED_SECONDS);
    }

    // Five seconds run the buff out, and one more lets the status read that follows be answered.
    void PassTheShortBuff() { StepSeconds(SHORT_BUFF_SECONDS + ANSWER_SECONDS); }
};

// The count shows the starts left, limit less used, so 3 - 3 gives "0/3". Opening the popup also
// marks hot time as visited for today.
TEST_F(UIHotTimePopupTest, WithNoStartLeftTheButtonIsOffAndATapAsksNothing) {
    Open(StatusJson(3, 3, false));
    EXPECT_EQ(TextOf("_textCount"), "0/3");
    EXPECT_EQ(TextOf("_textTime"), "00:10:00");
    EXPECT_TRUE(HotTime::GetVisitHotTimeToday(vantel::HottimeType::StageRank));
    TapStart();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "None are left for today.");
    EXPECT_TRUE(network->Sent(START_URL).empty());
}

TEST_F(UIHotTimePopupTest, TheKindPicksTheTitleAndTheBlessingsLook) {
    for (const bool isEvent : {false, true}) {
        std::string status = StatusJson(1, 3, false);
        // Position 1 is just after the opening brace, so the kind becomes the first field of the
        // answer.
        status.insert(1, isEvent ? R"("hotTimeType": 1, )" : R"("hotTimeType": 0, )");
        Open(status);
        EXPECT_EQ(TextOf("titleText"), isEvent ? "Blessing Event" : "Hot Time");
        EXPECT_EQ(IsShown("_goBlessingHotTime"), isEvent);
        EXPECT_EQ(IsShown("_goBlessingRewardBack"), isEvent);
        EXPECT_EQ(IsShown("_goRewardBack"), !isEvent);
    }
}

// 2000 - 500 leaves 1500, and both numbers get a thousands separator.
TEST_F(UIHotTimePopupTest, AHeapOfStartsIsGrouped) {
    Open(StatusJson(500, 2000, false));
    EXPECT_EQ(TextOf("_textCount"), "1,500/2,000");
}

TEST_F(UIHotTimePopupTest, ARunningBuffIsNotStartedAgainAndItsEndFetchesTheStatus) {
    Open(StatusJson(1, 3, true, SHORT_BUFF_SECONDS));
    TapStart();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "The hot time is running already.");
    EXPECT_TRUE(network->Sent(START_URL).empty());

    // The reads so far are counted before the buff ends, so that a larger number afterwards can
    // only come from the read that its end sets off.
    const size_t reads = network->Sent(STATUS_URL).size();
    network->Answer(STATUS_URL, StatusJson(1, 3, false));
    PassTheShortBuff();
    EXPECT_EQ(TextOf("_textTime"), "00:10:00");
    EXPECT_GT(network->Sent(STATUS_URL).size(), reads);
}

// Its end reads the status again in place: a popup that the player opened over it stays.
TEST_F(UIHotTimePopupTest, TheBuffsEndLeavesAPopupOpenedOverIt) {
    Open(StatusJson(1, 3, true, SHORT_BUFF_SECONDS));
    Below("_buttonHelp")->GetComponent<Button>()->clicked.Emit();
    const Ref<UIHelpPopup> help = UIHelpPopupManager::GetNowHelpPopup();
    ASSERT_TRUE(help);

    network->Answer(STATUS_URL, StatusJson(1, 3, false));
    PassTheShortBuff();
    // Stops the test unless the status was read again; otherwise the help popup would have
    // survived nothing.
    ASSERT_EQ(TextOf("_textTime"), "00:10:00");
    // The reference is tested before it is used, so a help popup that was destroyed fails the
    // check instead of being read.
    EXPECT_TRUE(help && help->ActiveInHierarchy());
}

TEST_F(UIHotTimePopupTest, AStartIsAskedOnceAndTakesTheNewStatus) {
    Open(StatusJson(0, 3, false));
    network->Answer(START_URL, StatusJson(1, 3, true, 600));
    // The second tap falls while the first start is still waiting for its answer, and must send
    // nothing.
    TapStart();
    TapStart();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(START_URL).size(), 1U) << "one start at a time";
    EXPECT_EQ(TextOf("_textCount"), "2/3");
}

// The same refusal is given twice: once after the popup was closed, where it must stay silent, and
// once with the popup on show, where it must be told. No start is used up either way, so the count
// stays at 3 of 3.
TEST_F(UIHotTimePopupTest, ARefusedStartSaysSoWhileThePopupShowsAndLeavesTheStatus) {
    Open(StatusJson(0, 3, false));
    network->Answer(START_URL, R"({"successCode": 5})");
    // Refused after the popup was left, it says nothing over the screen in front.
    TapStart();
    UIPanelStackManager::Instance().PopPanel();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "");

    Open(StatusJson(0, 3, false));
    network->Answer(START_URL, R"({"successCode": 5})");
    TapStart();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(TextOf("_textCount"), "3/3");
}

// Opens the popup without the Open helper, which would step past the answer; the lock and the
// dimmed screen exist only while the read is under way.
TEST_F(UIHotTimePopupTest, TheStatusReadHoldsTapsAndShowsTheWaitUntilItsAnswer) {
    network->Answer(STATUS_URL, StatusJson(1, 3, false));
    Popup().Open();
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(LoadingDeem::IsShow()) << "a slow read dims the screen rather than leave taps unanswered";
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(InputManager::IsLocked());
}

/// The HUD's hot time icon, open to the player, over a status read by the popup.
class UIHotTimeIconTest : public UIHotTimePopupTest {
protected:
    UIHotTimeIconTest() {
        // The training missions are cut down to a single COMPLETE row and the user is placed on
        // it, which is what opens the icon to the player.
        ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
        PutRows(TableManager::TrainingMissionInfoTable(),
                {{.Id = 9, .MissionNo = 9, .MissionType = TrainingMissionType::COMPLETE}});
        user->TrainingMissions().SetTrainingMission(9, 0);
        // The red dot is behind an option, so it is switched on for the test of the dot.
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        Node& hud = *Node::Create("hud", &UIPanelStackManager::Instance().GetNode());
        // The named nodes here are the ones the icon switches and the tests look up. "button",
        // "textLeftTime" and "goRedDot" are not in this markup, so they have to come from the
        // control itself.
        icon = Build(R"(<ShortcutButton class="UIHotTimeIcon" icon="ui_icon_hottime">
              <Row>
                <Icon name="_goIcon" sprite="ui_icon_hottime" size="24"/>
                <Icon name="_goBlessingIcon" sprite="ui_icon_crown_white" size="24"/>
                <Stack name="_goFillBack" size="76 14">
                  <Image name="_imageFill" sprite="gauge_fill" anchor="fill"/>
                  <Image name="_imageBlessingFill" sprite="gauge_fill" anchor="fill"/>
                </Stack>
              </Row>
            </ShortcutButton>)",
                     &hud);
    }

    /// The status as the popup reads it, the popup closed again.
    void Read(const std::string& status) {
        Open(status);
        UIPanelStackManager::Instance().PopPanel();
    }

    // Asks whether the node can really be seen: a gauge image counts as hidden when the
    // _goFillBack around it is off.
    bool Shows(std::string_view name) const { return icon->FindDescendant(name)->ActiveInHierarchy(); }
    float Fill() const { return icon->FindDescendant("_imageFill")->GetComponent<Image>()->FillAmount(); }

    Node* icon = nullptr;
};

/// The user state calls the icon every second; between those calls its gauge shows the buff's time left.
TEST_F(UIHotTimeIconTest, TheGaugeDrainsWithTheBuffBetweenTheCallsOfEverySecondAndGoesWithIt) {
    // 300 of 600 seconds left is a gauge of 0.5. The few seconds stepped here take off less than
    // 0.01, well within the tolerance of 0.02.
    Read(StatusJson(1, 3, true, 300));
    for (int second = 0; second < 3; ++second) {
        Popup().SetActiveIcon(true, false);
        EXPECT_TRUE(Shows("_goFillBack"));
        EXPECT_NEAR(Fill(), 0.5F, 0.02F) << "after the call of second " << second;
        StepSeconds(0.5);
        EXPECT_NEAR(Fill(), 0.5F, 0.02F) << "half a second after the call of second " << second;
        StepSeconds(0.5);
    }

    // Staged for the read that the buff's end sets off; 300 more seconds are sure to pass that
    // end.
    network->Answer(STATUS_URL, StatusJson(2, 3, false));
    StepSeconds(300);
    Popup().SetActiveIcon(true, false);
    EXPECT_FALSE(Shows("_goFillBack"));
    EXPECT_EQ(icon->FindDescendant("textLeftTime")->GetComponent<Text>()->GetText(), "Hot Time");
}

TEST_F(UIHotTimeIconTest, AStartShowsTheIconWithItsGaugeAtOnce) {
    // The icon starts hidden and isn't called again below, so it must be the start itself that
    // brings it up together with its gauge.
    Popup().SetActiveIcon(false, false);
    Open(StatusJson(0, 3, false));
    network->Answer(START_URL, StatusJson(1, 3, true, 600));
    TapStart();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(Shows("button"));
    EXPECT_TRUE(Shows("_goFillBack"));
}

// Both fills sit in the same gauge, so exactly one of them may show for each kind, along with its
// matching icon.
TEST_F(UIHotTimeIconTest, TheKindPicksTheIconAndTheGauge) {
    for (const bool isEvent : {false, true}) {
        std::string status = StatusJson(1, 3, true, 300);
        status.insert(1, isEvent ? R"("hotTimeType": 1, )" : R"("hotTimeType": 0, )");
        Read(status);
        Popup().SetActiveIcon(true, false);
        EXPECT_EQ(Shows("_goBlessingIcon"), isEvent);
        EXPECT_EQ(Shows("_imageBlessingFill"), isEvent);
        EXPECT_EQ(Shows("_goIcon"), !isEvent);
        EXPECT_EQ(Shows("_imageFill"), !isEvent);
    }
}

/// The dot asks for a first look of the day while a start is left.
TEST_F(UIHotTimeIconTest, TheDotWaitsForTheDaysFirstLookWhileAStartIsLeft) {
    struct Case {
        int used;
        bool visited;
        bool dot;
    };
    // With a limit of 3, two used leave one start and three leave none. The dot needs both a start
    // left and no visit yet, so either one missing turns it off.
    for (const Case& c : {Case{2, false, true}, Case{3, false, false}, Case{2, true, false}}) {
        Read(StatusJson(c.used, 3, false));
        // Comes after Read, whose opening has just set the visit for today.
        HotTime::SetVisitHotTimeToday(vantel::HottimeType::StageRank, c.visited ? 1 : 0);
        Popup().SetActiveIcon(true, false);
        EXPECT_EQ(Shows("goRedDot"), c.dot) << c.used << " used, visited " << c.visited;
    }
    Popup().SetActiveIcon(false, false);
    EXPECT_FALSE(Shows("button"));
}

// Its countdowns tick as time goes, so it is read by what the status changes rather than whole.
TEST_F(UIHotTimePopupTest, TheOpenPopupFollowsTheStatusThatTheServerGives) {
    Open(StatusJson(1, 3, false));
    ASSERT_EQ(TextOf("_textCount"), "2/3");
    ASSERT_EQ(UITest::LookOf(Popup().ButtonReceive().GetNode()).find("button_off"), std::string::npos);

    network->Answer(STATUS_URL, StatusJson(3, 3, false));
    // The status is asked for past the popup, which has to notice the new one by itself. The step
    // gives it a chance to redraw.
    Await(HotTime::GetHotTimeStatusAsync());
    Step();

    EXPECT_EQ(TextOf("_textCount"), "0/3");
    // Finding "button_off" in the button's look means that it is drawn as off; before, with two
    // starts left, it was absent.
    EXPECT_NE(UITest::LookOf(Popup().ButtonReceive().GetNode()).find("button_off"), std::string::npos);
}

TEST_F(UIHotTimePopupTest, TheDaysTurnReadsTheStartsThatTheNewDayGivesBack) {
    Open(StatusJson(3, 3, false));
    ASSERT_EQ(TextOf("_textCount"), "0/3");

    // Staged before the clock moves, because the turn of the day makes the popup ask without any
    // tap.
    network->Answer(STATUS_URL, StatusJson(0, 3, false));
    PassMidnight();

    EXPECT_EQ(TextOf("_textCount"), "3/3");
    EXPECT_EQ(UITest::LookOf(Popup().ButtonReceive().GetNode()).find("button_off"), std::string::npos);
}

// The status last heard stays on show, and the player hears that the read did not go through.
TEST_F(UIHotTimePopupTest, AStatusReadThatFailsSaysSoAndKeepsTheLastStatus) {
    // Two ways to fail: the server answers with a refusal, or the request gets no answer because
    // the connection drops.
    const std::function<void()> failures[] = {
        [this] { network->Answer(STATUS_URL, REFUSED_STATUS); },
        [this] { network->Drop(STATUS_URL); },
    };
    for (const std::function<void()>& fail : failures) {
        Open(StatusJson(1, 3, false));
        // Waits out the notice of the pass before, so the check for an empty notice holds and the
        // one read later belongs to this failure.
        StepSeconds(NOTICE_GONE_SECONDS);
        ASSERT_EQ(LastNotice(), "");

        fail();
        Popup().Open();
        StepSeconds(ANSWER_SECONDS);

        EXPECT_EQ(LastNotice(), REFUSED_NOTICE);
        EXPECT_EQ(TextOf("_textCount"), "2/3");
        EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    }
}

// A refused read is told to whoever looks at the popup: the one opening it, or the one it is shown to.
TEST_F(UIHotTimePopupTest, ARefusedReadIsToldWhileThePopupOpensOrShows) {
    struct Case {
        const char* read;
        bool closedFirst;
        bool isOpening;
        const char* notice;
    };
    // The notice is due if the popup is being opened or is still on show. Only the last case has
    // neither: the popup was closed and nobody is opening it, so the refusal stays silent.
    const Case cases[] = {
        {"opening it afresh", true, true, REFUSED_NOTICE},
        {"a read again while it shows, as at the day's turn", false, false, REFUSED_NOTICE},
        {"a read after it was closed", true, false, ""},
    };
    for (const Case& c : cases) {
        Open(StatusJson(1, 3, false));
        if (c.closedFirst) {
            UIPanelStackManager::Instance().PopPanel();
        }
        StepSeconds(NOTICE_GONE_SECONDS);
        network->Answer(STATUS_URL, REFUSED_STATUS);
        if (c.isOpening) {
            Popup().Open();
        } else {
            // Reads the status again without counting as an opening by the player.
            Popup().TryOpen(false);
        }
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(LastNotice(), c.notice) << c.read;
    }
}

// Every opening would add its own read at the day's turn, and a refusal would be told as often.
TEST_F(UIHotTimePopupTest, TheDaysTurnReadsOnceHoweverOftenThePopupWasOpened) {
    // Two openings are closed again and a third stays. If each had left its own hook on the day's
    // turn, midnight would send three reads instead of one.
    for (int opening = 0; opening < 2; ++opening) {
        Open(StatusJson(1, 3, false));
        UIPanelStackManager::Instance().PopPanel();
    }
    Open(StatusJson(1, 3, false));
    const size_t reads = network->Sent(STATUS_URL).size();
    PassMidnight();
    EXPECT_EQ(network->Sent(STATUS_URL).size(), reads + 1);
}

}  // namespace
}  // namespace ember
