/*
 * Checks what follows a reload of the static data: a run of failures locks the session and asks
 * the player to quit, while a changed table passes its new values to the handlers registered for
 * it. The tests make the managers that take those values first, then register, and then invoke the
 * handlers for one table by name or for all tables.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/DebugWrapper.h"
#include "core/options/OptionManager.h"
#include "engine/base/Log.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/RequestHandler.h"
#include "services/notifications/LocalPushManager.h"
#include "session/static_data/StaticDataCalls.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Calls = StaticDataCalls;

constexpr const char* GAME_STATUS_TABLE = "GameStatus";
constexpr const char* LOCAL_PUSH_TABLE = "LocalPush";

/// A session in play whose static data has never loaded, so that every reload fails.
class StaticDataCallsTest : public SessionTest {
protected:
    StaticDataCallsTest() {
        MakePopupManagers();
        session.SetIsLoaded(true);
    }

    static bool IsPopupShown() { return UIConfirmPopupManager::GetNowConfirmPopup() != nullptr; }

    Calls& calls = session.Of<Calls>();
};

TEST_F(StaticDataCallsTest, TooManyFailuresInARowLockTheSessionAndAskToQuit) {
    calls.ReloadStaticDataFromServer();
    // The first try comes after the normal wait and each retry after the failure wait, so this sum
    // is the moment of failure number MAX_FAILURES_IN_A_ROW + 1. The two steps below stop half a
    // failure wait before it and half a wait after it.
    const double untilLastAllowed =
        Calls::NORMAL_RELOAD_SECONDS + Calls::MAX_FAILURES_IN_A_ROW * Calls::RELOAD_AFTER_FAILURE_SECONDS;
    StepSeconds(untilLastAllowed - Calls::RELOAD_AFTER_FAILURE_SECONDS / 2);
    EXPECT_FALSE(IsPopupShown());
    EXPECT_TRUE(session.StaticLoad());

    StepSeconds(Calls::RELOAD_AFTER_FAILURE_SECONDS);
    EXPECT_TRUE(IsPopupShown());
    EXPECT_FALSE(session.StaticLoad());
    EXPECT_FALSE(session.IsLoaded());
}

TEST_F(StaticDataCallsTest, ALockedSessionTriesNoReload) {
    session.Lock();
    calls.ReloadStaticDataFromServer();
    StepSeconds(10 * Calls::NORMAL_RELOAD_SECONDS);
    // The popup is what a run of failures would raise, so its absence stands for tries that were
    // not made.
    EXPECT_FALSE(IsPopupShown());
}

TEST_F(StaticDataCallsTest, TheContentLocksAreCopiedAtOnceAndAfterEachChange) {
    const auto shared = SharedTables({{"contentsLock", R"({"runePanel":true})"}});
    vantel::VantelStaticData::Get().SetShared(shared);
    UserInfoManager& user = *Make<UserInfoManager>();

    calls.RegisterStaticDataReload();
    EXPECT_TRUE(user.Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, false));

    Edit(shared->contentsLock, [](vantel::ContentsLock& lock) { lock.runePanel = false; });
    // The edit is made in the shared table itself, and this call has the registered handler copy
    // it to the player's locks.
    calls.InvokeAllStaticData();
    EXPECT_FALSE(user.Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, false));
}

TEST_F(StaticDataCallsTest, TheRequestQueueTakesItsLimitsAgainWhenTheGameStatusChanges) {
    const auto shared = SharedTables();
    vantel::VantelStaticData::Get().SetShared(shared);
    Make<UserInfoManager>();
    calls.RegisterStaticDataReload();

    Edit(shared->gameStatus, [](vantel::GameStatus& status) {
        status.queueLimitCount = 7;
        status.notReachableLimitSeconds = 9;
    });
    // Naming the one table is enough for the queue to take both limits from it.
    vantel::VantelStaticData::Get().InvokeStaticDataReload(GAME_STATUS_TABLE);
    EXPECT_EQ(vantel::RequestHandler::LoadingLimit(), 7);
    EXPECT_EQ(vantel::RequestHandler::NotReachableLimitSeconds(), 9);
}

TEST_F(StaticDataCallsTest, AReloadOfThePushTablePlansTheRemindersOnce) {
    constexpr std::string_view PLANNED = "로컬 푸시 생성 완료";
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    Make<UserInfoManager>();
    Make<OptionManager>();
    Make<LocalPushManager>();
    Step();
    OptionManager::SetOption(OptionType::NOTIFICATION, 1);
    calls.RegisterStaticDataReload();

    DebugWrapper::SetVerbose(true);
    std::vector<std::string> logged;
    // The sink is set after the registration, so lines logged while registering are not counted,
    // just those of this one reload.
    const Log::Sink before =
        Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    vantel::VantelStaticData::Get().InvokeStaticDataReload(LOCAL_PUSH_TABLE);
    // The sink refers to the local vector and has to be replaced before that vector is destroyed.
    Log::SetSink(before);
    EXPECT_EQ(
        std::ranges::count_if(logged, [&](const std::string& line) { return line.starts_with(PLANNED); }), 1);
}

}  // namespace
}  // namespace ember
