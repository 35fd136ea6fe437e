/*
 * Keeps the shared tables fresh and passes their changes on. Registration ties actions to table
 * names, and the static data runs them when a reload changes their table. ReloadLoop does the
 * timing and counts failures, while Reload does one attempt and turns errors into false. Register
 * only after the shared tables are loaded, since the content locks are read at once.
 */
#include "session/static_data/StaticDataCalls.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Wait.h"
#include "engine/scene/Engine.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/RequestHandler.h"
#include "session/QXVantelManager.h"
#include "session/ports/ContentsLock.h"
#include "session/ports/LocalPushes.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId RELOAD_FAILED_TEXT{10798};

constexpr const char* CONTENTS_LOCK_TABLE = "ContentsLock";
constexpr const char* LOCAL_PUSH_TABLE = "LocalPush";
constexpr const char* GAME_STATUS_TABLE = "GameStatus";

}  // namespace

void StaticDataCalls::RegisterStaticDataReload() {
    // Run by hand this first time, since the registered action waits for a reload that changes the
    // table.
    RefreshContentsLock();
    vantel::VantelStaticData& staticData = session.Static();
    staticData.AddStaticDataReload(CONTENTS_LOCK_TABLE,
                                   Callback(this, &StaticDataCalls::RefreshContentsLock));
    staticData.AddStaticDataReload(LOCAL_PUSH_TABLE, [] { RefreshLocalPushes(); });
    staticData.AddStaticDataReload(GAME_STATUS_TABLE, Callback(this, &StaticDataCalls::TakeQueueLimits));
}

void StaticDataCalls::RefreshContentsLock() {
    SetContentsLockData(*session.Static().Shared().contentsLock);
}

void StaticDataCalls::TakeQueueLimits() {
    const vantel::VantelStaticData& staticData = session.Static();
    // Before the first load there is no status row to read, so the queue keeps the limits it has.
    if (!staticData.HasShared()) {
        return;
    }
    const vantel::GameStatus& status = *staticData.Shared().gameStatus;
    vantel::RequestHandler::SetQueueLimitCount(status.queueLimitCount);
    vantel::RequestHandler::SetNotReachableLimitSeconds(status.notReachableLimitSeconds);
}

void StaticDataCalls::AddStaticDataReload(const std::string& type, std::function<void()> action) {
    session.Static().AddStaticDataReload(type, std::move(action));
}

void StaticDataCalls::InvokeAllStaticData() {
    session.Static().InvokeAllStaticData();
}

// Call this once: each call starts another endless loop with its own failure count.
void StaticDataCalls::ReloadStaticDataFromServer() {
    ReloadLoop();
}

Task<> StaticDataCalls::ReloadLoop() {
    bool isFirst = true;
    int failuresInARow = 0;
    double reloadSeconds = NORMAL_RELOAD_SECONDS;
    while (true) {
        co_await Delay(reloadSeconds);
        // A locked session skips the attempt but keeps the delay and the failure count, which only
        // a successful reload clears.
        if (!session.StaticLoad()) {
            continue;
        }

        if (co_await Reload(isFirst)) {
            failuresInARow = 0;
            reloadSeconds = NORMAL_RELOAD_SECONDS;
            // Cleared only on success, so attempts after a failed first one still count as the
            // first.
            isFirst = false;
        } else {
            ++failuresInARow;
            reloadSeconds = RELOAD_AFTER_FAILURE_SECONDS;
        }

        // Five failures are let pass and the sixth ends the game. With one second between retries,
        // that is about five seconds after the first failure, plus the time the attempts take.
        if (failuresInARow > MAX_FAILURES_IN_A_ROW) {
            // Locking stops further reloads, so the popup comes once.
            session.Lock();
            UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(RELOAD_FAILED_TEXT), BtnType::ONE_BTN,
                                                      {.onOkClick = [] { Engine::RequestQuit(); }});
        }
    }
}

Task<bool> StaticDataCalls::Reload(bool isFirst) {
    vantel::VantelStaticData& staticData = session.Static();
    try {
        if (!co_await staticData.ReloadShared(Token(), isFirst)) {
            co_return false;
        }
    } catch (const OperationCanceled&) {
        // Cancellation ends the loop instead of counting as a failed reload.
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogWarningFormat("[QXVANTEL] The static data could not be reloaded - {0}",
                                       error.what());
        co_return false;
    }

    // Memory is released as the tables are replaced, so there is nothing more to free here.
    MailbundleManager::InitMailBundleCache(&staticData.Shared().mailBundleData.Rows());
    co_return true;
}

}  // namespace ember
