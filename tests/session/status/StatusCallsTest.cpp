/*
 * Drives the session's status calls against a scripted network and a stepped clock, and checks
 * when play ends and what the player is told. The constructor leaves a loaded session with an open
 * server and no ban. A test changes that by answering again, since the newest route that matches a
 * request wins. Request counts add up over a whole test, so each expected number is a total and
 * not the count since the last step.
 */
#include <gmock/gmock.h>

#include "battle/ExitMessage.h"
#include "core/input/InputManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "player/UserInfoManager.h"
#include "session/ports/ExitScene.h"
#include "session/status/StatusCalls.h"
#include "tests/support/SessionTest.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using namespace testing;
using vantel::ServerState;

constexpr const char* GAME_STATUS = "/game-status";
constexpr const char* BAN_CHECK = "/user/ban/check";
constexpr const char* UPLOAD = "/data/common/string";
constexpr const char* BANNED = R"({"isBanned":true})";
constexpr TextId BANNED_TEXT{9831};
constexpr TextId SAVE_FAILED_TEXT{10721};

/// A session in play, with the managers that show its popups.
class StatusCallsTest : public SessionTest {
protected:
    StatusCallsTest() {
        MakePopupManagers();
        LogInToSdk();
        session.SetIsLoaded(true);
        network->Answer(BAN_CHECK, R"({"isBanned":false})");
        AnswerStatus(ServerState::Play);
    }

    void AnswerStatus(ServerState state) {
        // Doubled braces come out as single ones and `{0}` takes the number of the state, so the
        // body is a JSON object with one numeric field.
        network->Answer(GAME_STATUS, Format(R"({{"serverState":{0}}})", static_cast<int>(state)));
    }

    size_t Sent(std::string_view part) const { return network->Sent(part).size(); }

    /// With a player in play, so that there is a whole save to upload.
    void CloseTheServer() {
        Make<UserInfoManager>();
        AnswerStatus(ServerState::Maintenance);
        calls.CheckGameStatus();
        // The first poll goes out a full interval after the call; the extra second carries the
        // clock past it and lets the answer arrive.
        StepSeconds(StatusCalls::GAME_STATUS_INTERVAL_SECONDS + 1);
        EXPECT_TRUE(Engine::IsQuitRequested());
    }

    static bool IsPopupShown() { return UIConfirmPopupManager::GetNowConfirmPopup() != nullptr; }

    // The message is read only when the exit scene is active, as `&&` stops at a false left side.
    static bool HasLeftWith(TextId message) {
        return Scenes::ActiveName() == "GetOutScene" && *GetOutSceneLmk == message;
    }

    StatusCalls& calls = session.Of<StatusCalls>();
};

TEST_F(StatusCallsTest, ThePollGoesOnWhileTheServerIsOpenAndAfterAFailedCheck) {
    calls.CheckGameStatus();
    StepSeconds(StatusCalls::GAME_STATUS_INTERVAL_SECONDS - 1);
    // Nothing is sent at the start: the poll waits out one interval before its first request.
    EXPECT_EQ(Sent(GAME_STATUS), 0);

    // The clock stands one second short of the first poll, so each pass of one interval crosses
    // just one: three passes, three requests. The answers are a state that leaves the server open,
    // a lost connection and an error status with a broken body. Each lambda has a type of its own,
    // so `std::function` gives the list a common one.
    for (const auto& answer : {std::function<void()>([&] { AnswerStatus(ServerState::NoticeUpdate); }),
                               std::function<void()>([&] { network->Drop(GAME_STATUS); }),
                               std::function<void()>([&] { network->Answer(GAME_STATUS, "{[", 500); })}) {
        answer();
        StepSeconds(StatusCalls::GAME_STATUS_INTERVAL_SECONDS);
    }
    // The failed checks report errors, and the fixture's destructor fails the test for those that
    // nobody has taken.
    TakeErrors();
    EXPECT_EQ(Sent(GAME_STATUS), 3);
    EXPECT_FALSE(Engine::IsQuitRequested());

    AnswerStatus(ServerState::Play);
    StepSeconds(StatusCalls::GAME_STATUS_INTERVAL_SECONDS);
    EXPECT_EQ(Sent(GAME_STATUS), 4);
    EXPECT_FALSE(Engine::IsQuitRequested());
}

TEST_F(StatusCallsTest, AClosedServerQuitsWithoutAPopup) {
    for (const ServerState state :
         {ServerState::Undefined, ServerState::Stop, ServerState::Maintenance, ServerState::ForceUpdate}) {
        EXPECT_TRUE(StatusCalls::IsClosingState(state));
    }
    EXPECT_FALSE(StatusCalls::IsClosingState(ServerState::NoticeUpdate));

    // The poll may start before the answer changes, because the route is looked up when a request
    // is sent, one interval later.
    calls.CheckGameStatus();
    AnswerStatus(ServerState::Maintenance);
    StepSeconds(StatusCalls::GAME_STATUS_INTERVAL_SECONDS + 1);
    EXPECT_TRUE(Engine::IsQuitRequested());
    EXPECT_FALSE(IsPopupShown());
}

TEST_F(StatusCallsTest, AClosedServerQuitsOnceTheWholeSaveHasGone) {
    // Set before the server closes: the upload goes out during the steps of `CloseTheServer`, and
    // without a route it would get a 404.
    network->Answer(UPLOAD, R"({"saveToken":"t","integratedSaveCount":1})");
    CloseTheServer();
    EXPECT_THAT(network->Sent(UPLOAD), SizeIs(1));
    EXPECT_TRUE(Engine::HasQuit());
}

TEST_F(StatusCallsTest, AClosedServerWaitsForTheSaveABoundedTime) {
    // A stalled upload gets no answer, so the limit on the quit delay has to end the wait. Until
    // then the quit is requested but not carried out.
    network->Stall(UPLOAD);
    CloseTheServer();
    EXPECT_THAT(network->Sent(UPLOAD), SizeIs(1));
    EXPECT_FALSE(Engine::HasQuit());

    StepSeconds(Engine::MAX_QUIT_DELAY);
    EXPECT_TRUE(Engine::HasQuit());
}

TEST_F(StatusCallsTest, TheOneShotCheckAsksBeforeItQuits) {
    Await(calls.CheckServerStatus());
    EXPECT_FALSE(IsPopupShown());

    // Unlike the poll, this check only puts up the popup, so no quit is requested before the
    // player responds.
    AnswerStatus(ServerState::Stop);
    Await(calls.CheckServerStatus());
    EXPECT_TRUE(IsPopupShown());
    EXPECT_FALSE(Engine::IsQuitRequested());
}

TEST_F(StatusCallsTest, ABanLocksTheSessionAndIsToldOnce) {
    // While the session is not loaded, the running check sends nothing; once it is loaded, the
    // same check goes on without a second call.
    session.SetIsLoaded(false);
    calls.CheckUserStatus();
    Step();
    EXPECT_EQ(Sent(BAN_CHECK), 0);

    session.SetIsLoaded(true);
    StepSeconds(StatusCalls::USER_STATUS_INTERVAL_SECONDS);
    EXPECT_EQ(Sent(BAN_CHECK), 1);

    // A lost check neither locks the session nor stops the later ones. The total of 3 is one clear
    // answer, one lost and one that finds the ban.
    network->Drop(BAN_CHECK);
    StepSeconds(StatusCalls::USER_STATUS_INTERVAL_SECONDS);
    TakeErrors();
    network->Answer(BAN_CHECK, BANNED);
    StepSeconds(StatusCalls::USER_STATUS_INTERVAL_SECONDS);
    EXPECT_EQ(Sent(BAN_CHECK), 3);
    EXPECT_FALSE(session.IsLoaded());
    EXPECT_TRUE(IsPopupShown());

    // Three more intervals leave the total at 3, so no further answer can bring up the popup
    // again.
    StepSeconds(3 * StatusCalls::USER_STATUS_INTERVAL_SECONDS);
    EXPECT_EQ(Sent(BAN_CHECK), 3);
}

// A banned account's calls are all refused: whatever refusal ends play, the player is told of the ban.
TEST_F(StatusCallsTest, LeavingPlayTellsOfABanRatherThanOfTheRefusals) {
    // Only an answer that confirms the ban replaces the given message. A clear, lost or missing
    // answer keeps it.
    const std::vector<std::pair<std::function<void()>, TextId>> cases = {
        {[&] { network->Answer(BAN_CHECK, BANNED); }, BANNED_TEXT},
        {[&] { network->Answer(BAN_CHECK, R"({"isBanned":false})"); }, SAVE_FAILED_TEXT},
        {[&] { network->Drop(BAN_CHECK); }, SAVE_FAILED_TEXT},
        {[&] { network->Stall(BAN_CHECK); }, SAVE_FAILED_TEXT},
    };
    for (const auto& [answer, told] : cases) {
        // The pass before has left the session unloaded, so each case has to load it again.
        session.SetIsLoaded(true);
        answer();
        // In the stalled case the ban check runs to its time limit, so the wait allows twice that.
        Await(calls.LeavePlay(SAVE_FAILED_TEXT), 2 * StatusCalls::BAN_CHECK_SECONDS);
        TakeErrors();
        EXPECT_TRUE(StepUntil([&] { return HasLeftWith(told); }));
        EXPECT_FALSE(session.IsLoaded());
    }
}

// The ban check may wait behind calls that never answer: the player leaves without waiting for it, with
// the input free.
TEST_F(StatusCallsTest, LeavingPlayDoesNotWaitForTheBanCheck) {
    network->Stall(BAN_CHECK);
    // The task is kept and not awaited, so that the test can see the scene change at half the ban
    // check's limit, while the check still waits.
    Task<> leaving = calls.LeavePlay(SAVE_FAILED_TEXT);
    EXPECT_TRUE(StepUntil([] { return HasLeftWith(SAVE_FAILED_TEXT); }, StatusCalls::BAN_CHECK_SECONDS / 2));
    EXPECT_FALSE(InputManager::IsLocked());
    // The rest of the task runs out inside the test, and the errors it reports are taken before
    // the fixture looks for them.
    Await(std::move(leaving), 2 * StatusCalls::BAN_CHECK_SECONDS);
    TakeErrors();
}

TEST_F(StatusCallsTest, ABanFoundAfterPlayHasEndedIsToldOnTheExitScene) {
    MoveToRestartGameScene(SAVE_FAILED_TEXT);
    ASSERT_TRUE(StepUntil([] { return HasLeftWith(SAVE_FAILED_TEXT); }));

    // The ban arrives when the exit scene already shows another message, and its text has to take
    // that message's place.
    network->Answer(BAN_CHECK, BANNED);
    calls.CheckUserStatus();
    EXPECT_TRUE(StepUntil([] { return HasLeftWith(BANNED_TEXT); }));
    EXPECT_FALSE(session.IsLoaded());
}

TEST_F(StatusCallsTest, TheQuitPopupQuitsWithOrWithoutANetwork) {
    for (const bool isReachable : {true, false}) {
        device->isNetworkReachable = isReachable;
        calls.ShowQuitConfirmPopup();
        // An assertion that ends the test, because the next line dereferences the current popup,
        // which is null when none is shown.
        ASSERT_TRUE(IsPopupShown());
        UIConfirmPopupManager::GetNowConfirmPopup()->OnBackBtnClick();
        EXPECT_TRUE(Engine::IsQuitRequested());
    }
}

// This build is 0.1.0.
TEST_F(StatusCallsTest, VersionsCompareNumberByNumber) {
    EXPECT_TRUE(StatusCalls::CheckVersion("0.1"));
    EXPECT_TRUE(StatusCalls::CheckVersion("0.1.0"));
    // Missing parts count as lower than a zero: a fourth part makes the asked version newer than
    // this build, though all the shared numbers are equal.
    EXPECT_FALSE(StatusCalls::CheckVersion("0.1.0.0"));
    EXPECT_FALSE(StatusCalls::CheckVersion("0.2"));
    // The braces choose the overload for numbers. For this build the limit lies between -9900,
    // which passes, and -9899, which does not.
    EXPECT_TRUE(StatusCalls::CheckVersion(int64_t{-9900}));
    EXPECT_FALSE(StatusCalls::CheckVersion(int64_t{-9899}));
    // Text that is no version throws, so a caller can tell it from a version that is too new.
    EXPECT_ANY_THROW(StatusCalls::CheckVersion("six"));
}

}  // namespace
}  // namespace ember
