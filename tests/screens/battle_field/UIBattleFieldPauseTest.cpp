/*
 * Drives a battle field fight's pause through its real widgets: the countdown, the surrender
 * question and the popup that sets the automatic end. The fixture builds a small scene and fills
 * BattleField's static state, which the widgets and the tests share. A question sets the time
 * scale to 0 when it opens, the countdown draws from its budget while the scale is 0, and closing
 * the question sets the fight going again. The later tests take the same widgets through an app
 * that is left and resumed, and through fights that are already lost or ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/ports/BattleHud.h"
#include "engine/async/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "screens/battle_field/UIBattleFieldConfirmPopup.h"
#include "screens/battle_field/UIBattleFieldReservationPopup.h"
#include "screens/battle_field/UIBattleFieldView.h"
#include "screens/battle_field/UIStopTimer.h"
#include "screens/hud/RaidSurrender.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/notices/TextNotice.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

// The same number as pauseSeconds in the fixture's table, but the tests hand it to the timer
// themselves.
constexpr float PAUSE_BUDGET = 20;
constexpr float SECONDS_TOLERANCE = 0.02f;

// Only userStatus is filled. The seconds matter most here: a day of 600 leads to the 580 that the
// tests expect as the upper bound, 20 less, the same amount as pauseSeconds.
vantel::ResponseGetBattleFieldStatus DayOf(int playedCount, int seconds) {
    vantel::ResponseGetBattleFieldStatus status;
    status.userStatus =
        vantel::BattleFieldStatusDto{.dailyPlayableCount = playedCount, .dailyPlayableSeconds = seconds};
    return status;
}

/// A battle field fight's view with its pause: the countdown and both questions, over a flow that is asleep.
class UIBattleFieldPauseTest : public UITest {
protected:
    UIBattleFieldPauseTest() {
        // The limit of 30.9 has a fraction on purpose: the tests expect a lower bound of 30, so it
        // is cut down and not rounded up to 31.
        UseShippedTables({.shared = {{"battleFieldConstData",
                                      R"({"battleFieldResultTimeLimit": 30.9, "pauseSeconds": 20})"}}});
        Node* game = Node::Create("Game");
        // The node is switched off before the component is added, so GameManager::Instance() has a
        // manager to give while its flow stays asleep. The tests then set the game state by hand.
        game->SetActive(false);
        game->AddComponent<GameManager>();
        // The view's three attributes carry the names of the sibling nodes, so a node renamed here
        // has to be renamed in the attribute too.
        Show(R"(<Rect anchor="fill">
                  <UIBattleFieldView name="view" _uIStopTimer="timer"
                                     _uIBattleFieldReservationPopup="reservation"
                                     _uIBattleFieldConfirmPopup="confirm"/>
                  <UIStopTimer name="timer"/>
                  <UIBattleFieldReservationPopup name="reservation"/>
                  <UIBattleFieldConfirmPopup name="confirm"/>
                </Rect>)");
        view = UIBattleFieldView::Find();
        auto status = std::make_shared<BattleField::StatusCache>();
        status->UpdateStatus(DayOf(3, 600));
        // These members are static and outlive a test, so the constructor sets them again for each
        // one. The end time is read from the status only after UpdateStatus has filled it.
        BattleField::LastStatusCache = status;
        BattleField::IsBattleField = true;
        BattleField::ReservationEndTime = status->GetCorrectionDailyPlayableSeconds();
        // The countdown depends on the time scale, so each test starts from a running fight.
        Time::SetTimeScale(1);
        Step();
    }

    UIStopTimer& Timer() const { return view->StopTimer(); }
    UIBattleFieldConfirmPopup& Confirm() const { return view->GetUIBattleFieldConfirmPopup(); }
    UIBattleFieldReservationPopup& Reservation() const { return view->GetUIBattleFieldReservationPopup(); }

    /// The surrender question, left open for that long.
    void StopFor(double seconds) {
        // Opening the question brings the time scale to 0, which lets the countdown run during the
        // steps. Close then settles what the pause costs.
        RaidSurrender::ConfirmBattleFieldSurrender();
        StepSeconds(seconds);
        Confirm().Close();
    }

    // Sets the text in one go and keeps the focus where it is, so a number below the minimum can
    // stand: "10" stays "10" until it is saved.
    static void Type(const std::string& seconds) {
        Shown("_inputFieldSeconds").GetComponent<TextInput>()->SetText(seconds);
    }

    /// Key by key into the field, then away from it.
    static void TypeAndLeave(const std::string& seconds) {
        TextInput& field = *Shown("_inputFieldSeconds").GetComponent<TextInput>();
        field.Focus();
        // Starts with the empty text and ends with the whole one, hence the <=. For "45" the field
        // holds "", "4" and "45" in turn, and for "" it is still set once.
        for (size_t typed = 0; typed <= seconds.size(); ++typed) {
            field.SetText(seconds.substr(0, typed));
        }
        // Leaving the field is what lifts a low number to the minimum, so "10" reads "30" from
        // here on.
        field.Blur();
    }

    static std::string Typed() { return Shown("_inputFieldSeconds").GetComponent<TextInput>()->GetText(); }

    // Initialised before the constructor's body runs, so the user's data exists by the time the
    // scene is shown.
    UserInfoManager& user = *Make<UserInfoManager>();
    UIBattleFieldView* view = nullptr;
};

TEST_F(UIBattleFieldPauseTest, EveryPauseCostsAtLeastOneWholeSecondButEachSecondOnlyOnce) {
    struct Case {
        std::vector<double> pauses;
        float left;
    };
    // The expected values follow if closing takes a further second whenever the whole second on
    // show has not changed. Two pauses of 0.1: 19.9 still reads 20, so 18.9 is left, then 18.8
    // still reads 19, so 17.8. One of 3.4: 16.6 reads 17, and nothing is added. Pauses of 0.5 and
    // 0.6: 19.5 becomes 18.5, then 17.9 reads 18 and stays.
    for (const Case& each : std::vector<Case>{{{0.1, 0.1}, 17.8f}, {{3.4}, 16.6f}, {{0.5, 0.6}, 17.9f}}) {
        // Showing the timer again refills the budget, so no case inherits what the one before has
        // spent.
        Timer().Show(PAUSE_BUDGET, "Paused", nullptr);
        for (const double pause : each.pauses) {
            StopFor(pause);
            Step();
        }
        EXPECT_NEAR(Timer().Seconds(), each.left, SECONDS_TOLERANCE);
        // The label rounds up: 17.8 seconds left read "18s" and 16.6 read "17s".
        EXPECT_EQ(WordsOf("_textRemainTime"), std::to_string(static_cast<int>(std::ceil(each.left))) + "s");
    }
}

TEST_F(UIBattleFieldPauseTest, TheCountdownRunsOnlyWhileTheFightStandsAndGivesUpOnceAtZero) {
    int givenUp = 0;
    Timer().Show(2, "Paused", [&] { ++givenUp; });
    EXPECT_TRUE(Timer().IsActive());
    // Five seconds are more than the budget of two, yet at time scale 1 none of them count. The
    // comparison below can therefore be exact.
    StepSeconds(5);
    EXPECT_EQ(Timer().Seconds(), 2);
    EXPECT_EQ(Timer().GetStopTimerState(), UIStopTimer::StopTimerState::STOP);
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(Timer().GetStopTimerState(), UIStopTimer::StopTimerState::START);
    EXPECT_FALSE(Timer().IsTimeOut());
    // Three seconds have now run against a budget of two. The label stops at "0s" and does not go
    // below it.
    StepSeconds(2);
    EXPECT_TRUE(Timer().IsTimeOut());
    EXPECT_EQ(WordsOf("_textRemainTime"), "0s");
    // The callback must not run again on the steps after zero, or the fight would be given up
    // twice.
    StepSeconds(1);
    EXPECT_EQ(givenUp, 1);
    Timer().Hide();
    EXPECT_FALSE(Timer().IsActive());
    EXPECT_FALSE(Shown("timer").FindDescendant("_goWrap")->ActiveInHierarchy());
    // Hiding the timer does not refill it: a spent countdown still counts as timed out.
    EXPECT_TRUE(Timer().IsTimeOut());
}

TEST_F(UIBattleFieldPauseTest, TheAutomaticEndLiesBetweenTheResultLimitAndTheDaysSecondsLeft) {
    Reservation().Open();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(*BattleField::IsStop);
    EXPECT_EQ(Reservation().GetMinQuantity(), 30);
    EXPECT_EQ(Reservation().GetMaxQuantity(), 580);
    EXPECT_EQ(WordsOf("_textMin"), "30s");
    EXPECT_EQ(WordsOf("_textMax"), "580s");
    EXPECT_EQ(Typed(), "580");
    // The upper bound acts while typing, the lower one does not. A first digit is often below 30,
    // so lifting it at once would make a number such as 45 impossible to type.
    Type("9999");
    EXPECT_EQ(Typed(), "580");
    Type("10");
    EXPECT_EQ(Typed(), "10");
    Tap("_saveButton");
    // Saving has closed the popup, so the field is reached through the popup's own node and not
    // through Typed(). It must show the 30 that was saved, not the 10 that was typed.
    EXPECT_EQ(
        Reservation().GetNode().FindDescendant("_inputFieldSeconds")->GetComponent<TextInput>()->GetText(),
        "30");
    EXPECT_EQ(*BattleField::ReservationEndTime, 30);
    EXPECT_FALSE(Reservation().IsOpen());
    EXPECT_FALSE(*BattleField::IsStop);
    // The popup goes back to the speed of the user's speed mode, where the surrender question goes
    // back to the time scale it found.
    EXPECT_EQ(Time::TimeScale(), user.SpeedMode().GetGameSpeed());
    view->Show();
    EXPECT_EQ(WordsOf("_textAutoEnd"), "Ends by itself after 30s");
}

TEST_F(UIBattleFieldPauseTest, TheSecondsShownAreTheSecondsSavedAtEitherEnd) {
    struct Case {
        std::function<void()> choose;
        int seconds;
    };
    // Each entry ends on a bound or on a number between them. An empty field and "0" count as too
    // low. The number of twenty digits is too large for a 64-bit integer and must still come out
    // as 580. A step down from the minimum or up from the maximum changes nothing.
    const std::vector<Case> cases{
        {[] { TypeAndLeave("10"); }, 30},
        {[] { TypeAndLeave(""); }, 30},
        {[] { TypeAndLeave("0"); }, 30},
        {[] { TypeAndLeave("45"); }, 45},
        {[] { TypeAndLeave("9999"); }, 580},
        {[] { TypeAndLeave("99999999999999999999"); }, 580},
        {[this] { Tap("minButton"); }, 30},
        {[this] { Tap("maxButton"); }, 580},
        {[this] {
             Tap("minButton");
             Tap("decreaseButton");
         },
         30},
        {[this] {
             Tap("maxButton");
             Tap("increaseButton");
         },
         580},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.seconds);
        // Saving closes the popup, so each case opens it again, with the end that the case before
        // has saved.
        Reservation().Open();
        Step();
        each.choose();
        EXPECT_EQ(Typed(), std::to_string(each.seconds));
        Tap("_saveButton");
        EXPECT_EQ(*BattleField::ReservationEndTime, each.seconds);
    }
}

TEST_F(UIBattleFieldPauseTest, ClosingTheAutomaticEndKeepsItAndGoesOnAtTheGameSpeed) {
    BattleField::ReservationEndTime = 100;
    Time::SetTimeScale(3);
    Reservation().Open();
    EXPECT_EQ(Typed(), "100");
    // The 200 is typed but never saved, so closing must leave the 100 in place.
    Type("200");
    Tap("_closeButton");
    EXPECT_EQ(*BattleField::ReservationEndTime, 100);
    // The scale of 3 from before the popup is not brought back; the user's game speed decides.
    EXPECT_EQ(Time::TimeScale(), user.SpeedMode().GetGameSpeed());
}

TEST_F(UIBattleFieldPauseTest, AWorldFightOffersTheWorldsSecondsLeft) {
    vantel::WorldBattleFieldStatusDto day;
    day.dailyPlayableCount = 1;
    day.dailyPlayableSeconds = 240;
    vantel::ResponseGetWorldBattleFieldStatus world;
    world.userStatus = day;
    WorldBattleField::Init(world);
    // The two flags choose whose seconds are offered. With the world's flag set the upper bound is
    // the full 240, while an ordinary fight's 600 gave 580.
    BattleField::IsBattleField = false;
    WorldBattleField::IsWorldBattleField = true;
    Reservation().Open();
    EXPECT_EQ(Reservation().GetMaxQuantity(), 240);
}

TEST_F(UIBattleFieldPauseTest, TheSurrenderQuestionFreezesTheScoreAndEitherAnswerLetsTheFightGoOn) {
    Time::SetTimeScale(2);
    RaidSurrender::ConfirmBattleFieldSurrender();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(*BattleField::IsStop);
    // The speed is put aside when the question opens, since the scale itself is 0 by then. Both
    // answers below bring this 2 back.
    EXPECT_EQ(*BattleField::LastTimeScale, 2);
    EXPECT_EQ(WordsOf("MessageText"), "Give up this fight? The score so far, 0, is kept.");
    EXPECT_EQ(WordsOf("first"), "OK");
    EXPECT_EQ(WordsOf("second"), "Cancel");
    Tap("second");
    EXPECT_FALSE(Confirm().ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 2);
    EXPECT_FALSE(*BattleField::IsStop);
    EXPECT_EQ(*BattleField::Score, 0);

    // The second round takes the other answer: the fight is over, and the time scale must still
    // leave 0.
    RaidSurrender::ConfirmBattleFieldSurrender();
    Tap("first");
    EXPECT_EQ(GameManager::Instance().CurState(), GameState::GAME_OVER);
    EXPECT_EQ(Time::TimeScale(), 2);
}

TEST_F(UIBattleFieldPauseTest, TheQuestionLaysOutOneTwoOrThreeAnswers) {
    std::vector<std::string> answered;
    // The name is captured by value because the parameter is gone once this outer lambda returns.
    // The list is captured by reference so that all the answers write to one place.
    const auto answer = [&](std::string name) { return [&answered, name] { answered.push_back(name); }; };
    // The callbacks come in the order centre, left, right. The last button on the card runs the
    // right one, and a lone button runs the centre one.
    Confirm().Open("Which?", BtnType::THREE_BTN, answer("centre"), answer("left"), answer("right"), false,
                   "");
    const float defaultWidth = RectTransform::Of(Shown("card")).Width();
    EXPECT_EQ(WordsOf("first"), "");
    EXPECT_EQ(WordsOf("third"), "");
    Tap("third");
    Confirm().Open("Sure?", BtnType::ONE_BTN, answer("centre"), answer("left"), nullptr, false, "Go");
    EXPECT_LT(RectTransform::Of(Shown("card")).Width(), defaultWidth);
    EXPECT_EQ(WordsOf("first"), "Go");
    // A left callback is passed even for a single answer, so the kind of question decides which
    // buttons show, not the callbacks given.
    EXPECT_FALSE(Shown("card").FindDescendant("second")->ActiveSelf());
    Tap("first");
    EXPECT_EQ(answered, (std::vector<std::string>{"right", "centre"}));
}

TEST_F(UIBattleFieldPauseTest, OutsideAFightClosingTheQuestionLeavesTheSpeedButChargesThePause) {
    BattleField::IsBattleField = false;
    Timer().Show(PAUSE_BUDGET, "Paused", nullptr);
    Time::SetTimeScale(0.5f);
    Confirm().Open("Sure?", BtnType::ONE_BTN, nullptr, nullptr, nullptr, false, "");
    Confirm().Close();
    // The second Close finds nothing open. Only the first one takes a second, so 20 becomes 19
    // although no time has passed.
    Confirm().Close();
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(Timer().Seconds(), PAUSE_BUDGET - 1);
}

TEST_F(UIBattleFieldPauseTest, ClosingAQuestionThatIsNotOpenChargesNoPause) {
    // The two lists are paired by index: 0 is the surrender question, 1 the automatic end. The
    // index is printed when a check fails.
    const std::vector<std::function<void()>> closes{[this] { Confirm().Close(); },
                                                    [this] { Reservation().Close(); }};
    const std::vector<std::function<void()>> opens{[] { RaidSurrender::ConfirmBattleFieldSurrender(); },
                                                   [this] { Reservation().Open(); }};
    for (size_t each = 0; each < closes.size(); ++each) {
        // This first round does open and close the question, so that anything it leaves behind
        // would show up in the second round, where the budget must stay at 20.
        Timer().Show(PAUSE_BUDGET, "Paused", nullptr);
        opens[each]();
        closes[each]();
        // The next fight: the flow closes both questions whether or not they are open.
        Timer().Show(PAUSE_BUDGET, "Paused", nullptr);
        closes[each]();
        EXPECT_EQ(Timer().Seconds(), PAUSE_BUDGET) << each;
    }
}

TEST_F(UIBattleFieldPauseTest, LeavingTheAppAndComingBackOffersTheAutomaticEnd) {
    Timer().Show(PAUSE_BUDGET, "Paused", nullptr);
    RaidSurrender::ConfirmBattleFieldSurrender();
    // Set after the question has opened, so the 0 expected below comes from leaving the app and
    // not from the opening.
    BattleField::Score = 5;
    Engine::SetPaused(true);
    EXPECT_FALSE(Confirm().ActiveSelf());
    EXPECT_TRUE(Reservation().IsOpen());
    EXPECT_EQ(*BattleField::Score, 0);
    EXPECT_EQ(Time::TimeScale(), 0);
    // The popup is closed while the app is still away, so finding it open afterwards shows that
    // the return offers it again.
    Tap("_closeButton");
    Engine::SetPaused(false);
    EXPECT_TRUE(Reservation().IsOpen());
    EXPECT_TRUE(*BattleField::IsStop);
}

TEST_F(UIBattleFieldPauseTest, WithoutAFightLeavingTheAppStopsNothing) {
    BattleField::IsBattleField = false;
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_FALSE(Reservation().IsOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(UIBattleFieldPauseTest, LeavingTheAppAfterTheFightIsLostOffersNothingAndSaysNothing) {
    // IsBattleField is still true here, so the game state alone has to keep the popup from
    // opening.
    GameManager::Instance().SetState(GameState::GAME_OVER, GameResult::NONE);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_FALSE(Reservation().IsOpen());
    EXPECT_EQ(LastNotice(), "");
}

// The fight's strip stays under the result popup: a question of the ended fight must not wait there, paused,
// over the next fight.
TEST_F(UIBattleFieldPauseTest, TheStripAsksNothingOnceTheFightHasEnded) {
    ASSERT_NE(view, nullptr);
    GameManager::Instance().SetCurState(GameState::END);
    view->Show();
    Step();
    for (const char* button : {"_buttonReservation", "_buttonSurrender"}) {
        // Both buttons give the same words, so the last notice alone could not tell whether the
        // second tap said anything. The count must grow by exactly one for each tap.
        const size_t noticesBefore = Node::FindComponents<UINoticeDefault>().size();
        Tap(button);
        Step();
        EXPECT_FALSE(Reservation().IsOpen()) << button;
        EXPECT_FALSE(Confirm().ActiveSelf()) << button;
        EXPECT_EQ(Node::FindComponents<UINoticeDefault>().size(), noticesBefore + 1) << button;
        EXPECT_EQ(LastNotice(), "The fight is ending. Please wait.") << button;
    }
}

// A player who never paused ends the fight, and the finish's answer is slow: the wait is no pause, so the
// fight is not given up under its own result.
TEST_F(UIBattleFieldPauseTest, TheWaitForAFinishedFightsAnswerDrawsNothingFromThePause) {
    int givenUp = 0;
    Timer().Show(3, "Paused", [&] { ++givenUp; });
    GameManager::Instance().SetCurState(GameState::END);
    // As the defeat does at the fight's end.
    BattleHud::CloseBattleFieldConfirmPopup();
    // Longer than the budget of three seconds, so a countdown that ran during the wait would reach
    // zero and call the callback.
    StepSeconds(5);
    EXPECT_GT(Time::TimeScale(), 0);
    EXPECT_FALSE(Timer().IsTimeOut());
    EXPECT_EQ(givenUp, 0);
}

}  // namespace
}  // namespace ember
