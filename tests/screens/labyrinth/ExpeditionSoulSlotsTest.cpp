/*
 * Tests the timers of two soul slots: an elapsed time that counts up until a given end, and a
 * waiting line that counts down to one. Each test builds a slot from markup, starts a display with
 * times taken relative to the server clock, steps that clock and reads the text the slot shows.
 * Callbacks are counted, because an end has to be reported once, and not at all when the display
 * never started.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "engine/widgets/Text.h"
#include "screens/labyrinth/ExpeditionSoulSlots.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

/// The labyrinth's soul slots, whose timers run on the test's clock.
class ExpeditionSoulSlotsTest : public UITest {
protected:
    template <class View>
    View& Build(const char* xml) {
        return *Show(xml)->template GetComponent<View>();
    }

    ViewLabyrinthGateSoulSlot& GateSlot() {
        return Build<ViewLabyrinthGateSoulSlot>(R"(<ViewLabyrinthGateSoulSlot name="slot"/>)");
    }

    ViewLobbyExplorationSoulSlot& LobbySlot() {
        return Build<ViewLobbyExplorationSoulSlot>(R"(<ViewLobbyExplorationSoulSlot name="slot"/>)");
    }

    // The clock is read anew at each call, so a time that several starts have to share must be
    // kept in a variable.
    static DateTime Now() { return TimeManager::ServerTimeKstNow(); }
    static DateTime Ago(int seconds) { return Now() - TimeSpan::FromSeconds(seconds); }
    static DateTime In(double seconds) { return Now() + TimeSpan::FromSeconds(seconds); }
};

// 1 * 3600 + 2 * 60 + 3 = 3723 seconds, which the slot writes as 01:02:03.
constexpr int ONE_HOUR_TWO_MINUTES_THREE = 3723;
constexpr int THIRTY_HOURS = 30 * 3600;

TEST_F(ExpeditionSoulSlotsTest, TheElapsedTimeCountsUpByTheSecondAndInDaysPastADay) {
    ViewLabyrinthGateSoulSlot& slot = GateSlot();
    slot.SetTimeRoutineToStartTime(Ago(ONE_HOUR_TWO_MINUTES_THREE), In(600), nullptr);
    EXPECT_EQ(WordsOf("_textRemainTime"), "01:02:03");
    // Slightly more than a second, so that the clock is past the boundary at which the text
    // changes, not right on it.
    StepSeconds(1.01);
    EXPECT_EQ(WordsOf("_textRemainTime"), "01:02:04");

    ViewLobbyExplorationSoulSlot& lobby = LobbySlot();
    // 30 hours are one day and 6 hours; past a day the text leaves the clock form and names days
    // and hours.
    lobby.SetTimeRoutineToStartTime(Ago(THIRTY_HOURS), In(600), nullptr);
    EXPECT_EQ(WordsOf("_textExplorationTime", &lobby.GetNode()), "1d 6h");
}

TEST_F(ExpeditionSoulSlotsTest, TheLastSecondEmptiesTheTextAndCallsBackOnce) {
    ViewLabyrinthGateSoulSlot& slot = GateSlot();
    int calls = 0;
    // The end lies 1.5 seconds ahead and the step below covers 3, so the display goes on being
    // stepped after its end and a repeated callback would show in the count.
    slot.SetTimeRoutineToStartTime(Ago(10), In(1.5), [&] { ++calls; });
    EXPECT_EQ(WordsOf("_textRemainTime"), "00:00:10");
    StepSeconds(3);
    EXPECT_EQ(WordsOf("_textRemainTime"), "");
    EXPECT_EQ(calls, 1);
}

// The screens start a display again from its end, as a reload does; in its last second that must not loop.
TEST_F(ExpeditionSoulSlotsTest, AnEndThatStartsTheDisplayAgainComesOnceTheEndHasPassed) {
    // Caps the restarts: if an end were reported too early, each restart would report it again at
    // once, and the test would recurse without limit instead of failing on its count.
    constexpr int RUNAWAY = 10;
    // Fixed once and shared by the three displays, so a restart aims at the same end and not at a
    // new one half a second later.
    const DateTime end = In(0.5);
    int calls = 0;
    bool passed = true;
    const auto ended = [&](const std::function<void()>& again) {
        ++calls;
        // Stays false after the first callback that comes before the end, whatever later ones do.
        passed = passed && Now() >= end;
        if (calls < RUNAWAY) {
            again();
        }
    };
    ViewLabyrinthGateSoulSlot& gate = GateSlot();
    // A std::function that captures itself by reference, so it has to outlive the steps in which
    // the callback runs.
    std::function<void()> gateAgain = [&] {
        gate.SetTimeRoutineToStartTime(Ago(10), end, [&] { ended(gateAgain); });
    };
    gateAgain();
    ViewLobbyExplorationSoulSlot& lobby = LobbySlot();
    std::function<void()> lobbyAgain = [&] {
        lobby.SetTimeRoutineToStartTime(Ago(10), end, [&] { ended(lobbyAgain); });
    };
    lobbyAgain();
    std::function<void()> waitAgain = [&] {
        lobby.SetTimeRoutineToWaitingTime(end, [&] { ended(waitAgain); });
    };
    waitAgain();
    StepSeconds(2);
    // One callback for each of the three displays: the restart made inside it finds the end
    // already passed and starts nothing.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(passed);
}

TEST_F(ExpeditionSoulSlotsTest, APassedEndOrAHiddenSlotStartsNothingAndNeverCallsBack) {
    ViewLabyrinthGateSoulSlot& slot = GateSlot();
    int calls = 0;
    slot.SetTextRemainTime("kept");
    // The end is a second ago, so this start must leave both the text and the count alone.
    slot.SetTimeRoutineToStartTime(Ago(60), Ago(1), [&] { ++calls; });
    slot.SetActive(false);
    slot.SetTimeRoutineToStartTime(Ago(60), In(600), [&] { ++calls; });
    StepSeconds(2);
    // The slot is hidden by now, so its text is read through the node and not as words on the
    // screen.
    EXPECT_EQ(slot.GetNode().FindDescendant("_textRemainTime")->GetComponent<Text>()->GetText(), "kept");
    EXPECT_EQ(calls, 0);

    // The lobby's slot empties its text whether or not the display starts.
    ViewLobbyExplorationSoulSlot& lobby = LobbySlot();
    lobby.SetTextExplorationTime("kept");
    lobby.SetTimeRoutineToStartTime(Ago(60), Ago(1), [&] { ++calls; });
    EXPECT_EQ(WordsOf("_textExplorationTime", &lobby.GetNode()), "");
    EXPECT_EQ(calls, 0);
}

TEST_F(ExpeditionSoulSlotsTest, TheWaitingLineCountsDownThenHidesAndCallsBack) {
    ViewLobbyExplorationSoulSlot& lobby = LobbySlot();
    int calls = 0;
    // 65.5 seconds remain; the half second is dropped and the line reads 00:01:05.
    lobby.SetTimeRoutineToWaitingTime(In(65.5), [&] { ++calls; });
    EXPECT_TRUE(Shown("_goWaitingTime").ActiveInHierarchy());
    EXPECT_EQ(WordsOf("_textWaitingTime"), "Next expedition in 00:01:05");
    StepSeconds(67);
    EXPECT_FALSE(lobby.GetNode().FindDescendant("_goWaitingTime")->ActiveSelf());
    EXPECT_EQ(calls, 1);

    // Dropped, a countdown neither shows nor calls back.
    lobby.SetTimeRoutineToWaitingTime(In(5), [&] { ++calls; });
    lobby.InitWaitingTime();
    EXPECT_FALSE(lobby.GetNode().FindDescendant("_goWaitingTime")->ActiveSelf());
    // Goes past the dropped countdown's end at 5 seconds, where a timer left running would have
    // called back.
    StepSeconds(7);
    EXPECT_EQ(calls, 1);

    // A wait that is already over hides the line that an earlier one showed.
    lobby.SetTimeRoutineToWaitingTime(In(30), nullptr);
    lobby.SetTimeRoutineToWaitingTime(Ago(1), [&] { ++calls; });
    // Checked without a step in between: the line hides within the call itself, and a wait that is
    // over does not call back.
    EXPECT_FALSE(lobby.GetNode().FindDescendant("_goWaitingTime")->ActiveSelf());
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ember
