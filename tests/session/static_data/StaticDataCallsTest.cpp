#include <gmock/gmock.h>

#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/static_data/StaticDataCalls.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Calls = StaticDataCalls;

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
    EXPECT_FALSE(IsPopupShown());
}

TEST_F(StaticDataCallsTest, TheContentLocksAreCopiedAtOnceAndAfterEachChange) {
    const auto shared = SharedTables({{"contentsLock", R"({"runePanel":true})"}});
    vantel::VantelStaticData::Get().SetShared(shared);
    UserInfoManager& user = *Make<UserInfoManager>();

    calls.RegisterStaticDataReload();
    EXPECT_TRUE(user.Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, false));

    Edit(shared->contentsLock, [](vantel::ContentsLock& lock) { lock.runePanel = false; });
    calls.InvokeAllStaticData();
    EXPECT_FALSE(user.Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, false));
}

}  // namespace
}  // namespace ember
