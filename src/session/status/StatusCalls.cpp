/*
 * Polls the server's state and the account's ban, and takes the player out of the game when either
 * calls for it. PollGameStatus asks until the server is closed, then uploads the user state and
 * quits; PollUserStatus goes on asking and hands a ban to ShowBan. Both log a failed request and
 * try again, while cancellation passes through and ends them. LeavePlay is the way out for other
 * reasons and asks about a ban on its way. Locking the session is the shared step, but after an
 * upload it happens only if the data was stored.
 */
#include "session/status/StatusCalls.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Wait.h"
#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "session/ClientVersion.h"
#include "session/QXVantelManager.h"
#include "session/config/ConfigCalls.h"
#include "session/login/QXVantelLogin.h"
#include "session/ports/ExitScene.h"
#include "session/ports/PlayerSave.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId SERVER_CLOSED_TEXT{9815};
constexpr TextId BANNED_TEXT{9831};
constexpr TextId NO_NETWORK_TEXT{10027};
constexpr TextId CONNECTION_LOST_TEXT{10433};
constexpr TextId QUIT_BUTTON_TEXT{10780};

/// The numbered form of a version counts the major version from 1.
constexpr int64_t MAJOR_WEIGHT = 10000;
constexpr int64_t MINOR_WEIGHT = 100;
constexpr size_t NUMBERED_PARTS = 3;

void ShowQuitPopup(TextId message) {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(message), BtnType::ONE_BTN,
        {.onOkClick = [] { Engine::RequestQuit(); }, .buttonName = Localization::Dev(QUIT_BUTTON_TEXT)});
}

void LogPollFailure(std::string_view poll, const std::exception& error) {
    DebugWrapper::LogWarningFormat("[QXVANTEL] The {0} check failed, and is tried again - {1}", poll,
                                   error.what());
}

}  // namespace

// Undefined counts as closed too, so a status without a known state keeps players out.
bool StatusCalls::IsClosingState(vantel::ServerState state) {
    using enum vantel::ServerState;
    return state == Undefined || state == Stop || state == Maintenance || state == ForceUpdate;
}

void StatusCalls::CheckGameStatus() {
    PollGameStatus();
}

void StatusCalls::CheckUserStatus() {
    PollUserStatus();
}

Task<> StatusCalls::PollGameStatus() {
    while (true) {
        co_await Delay(GAME_STATUS_INTERVAL_SECONDS);
        // The comparison matters: an absent answer is not equal to true, so a failed check keeps
        // the poll going. Testing the optional alone would take an answer of false for a closed
        // server.
        if (co_await IsServerClosed() == true) {
            break;
        }
    }

    // The upload may take a while, and quitting waits for it, within the engine's limit.
    Engine::DelayQuitUntil(SaveEverythingThenLock());
    // Comes after the delay is registered, so that the quit finds the upload it has to wait for.
    Engine::RequestQuit();
}

Task<std::optional<bool>> StatusCalls::IsServerClosed() {
    try {
        const auto status =
            co_await session.Of<ConfigCalls>().LoadGameStatusData(Device::Current().Version());
        co_return IsClosingState(status.serverState);
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        LogPollFailure("game status", error);
        co_return std::nullopt;
    }
}

TaskBase StatusCalls::SaveEverythingThenLock() {
    return SaveDataAllToServer(Callback(this, &StatusCalls::LockWhenStored));
}

void StatusCalls::LockWhenStored(bool isStored) {
    // After a failed upload the session stays unlocked.
    if (isStored) {
        session.Lock();
    }
}

// Unlike the poll, this does not catch a failed request: the exception reaches whoever awaits the
// task.
Task<> StatusCalls::CheckServerStatus() {
    const auto status = co_await session.Of<ConfigCalls>().LoadGameStatusData(Device::Current().Version());
    if (IsClosingState(status.serverState)) {
        // The upload is started and not awaited, so the popup comes up while it runs.
        SaveEverythingThenLock();
        ShowQuitPopup(SERVER_CLOSED_TEXT);
    }
}

Task<> StatusCalls::PollUserStatus() {
    while (true) {
        if (session.IsLoaded()) {
            try {
                const auto cheater = co_await CheckCheater();
                if (cheater && cheater->isBanned) {
                    ShowBan();
                }
            } catch (const OperationCanceled&) {
                throw;
            } catch (const std::exception& error) {
                LogPollFailure("ban", error);
            }
        }
        // Stands outside the check, so a session not yet loaded and a failed request both wait the
        // full interval before the next turn.
        co_await Delay(USER_STATUS_INTERVAL_SECONDS);
    }
}

void StatusCalls::ShowBan() {
    // Locked before anything is shown, whichever way the player is told.
    session.Lock();
    // Play may have ended already, and the exit scene has no popups: its message is the ban then.
    if (UIConfirmPopupManager::Find()) {
        ShowQuitPopup(BANNED_TEXT);
    } else {
        MoveToRestartGameScene(BANNED_TEXT);
    }
}

Task<> StatusCalls::LeavePlay(TextId reason) {
    session.Lock();
    // Play ends at once: the ban check may wait behind the calls still queued, and meanwhile no screen may
    // go on with what it was doing nor hold the input. A ban found then takes the place of the reason.
    MoveToRestartGameScene(reason);
    if (co_await IsBannedNow()) {
        MoveToRestartGameScene(BANNED_TEXT);
    }
}

Task<bool> StatusCalls::IsBannedNow() {
    // Without a network the answer cannot come, so this does not spend the five seconds waiting
    // for it.
    if (!Device::Current().IsNetworkReachable()) {
        co_return false;
    }
    try {
        const auto cheater = co_await WithTimeout(CheckCheater(), BAN_CHECK_SECONDS);
        // An absent answer gives false, the same as an account that is not banned.
        co_return cheater && cheater->isBanned;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogWarningFormat("[QXVANTEL] Whether the account is banned is not known - {0}",
                                       error.what());
        co_return false;
    }
}

Task<std::optional<vantel::ResponseGetCheaterData>> StatusCalls::CheckCheater() {
    return session.Login().CheckCheater(Token());
}

bool StatusCalls::CheckVersion(std::string_view version) {
    return ClientVersion::Current() >= ClientVersion::Parse(version);
}

// Version 1.4.12 gives (1 - 1) * 10000 + 4 * 100 + 12 = 412, and 2.0.5 gives 10005. Parts after
// the third are ignored, and 1.4 alone throws. Minor and build must stay below 100 for the order
// to hold: 1.2.100 and 1.3.0 both give 300.
bool StatusCalls::CheckVersion(int64_t version) {
    const std::vector<std::string> parts = Split(Device::Current().Version(), '.');
    if (parts.size() < NUMBERED_PARTS) {
        throw ParseError(Device::Current().Version(), "a version of three numbers or more");
    }
    const int64_t numbered = (ParseInt64(parts[0]) - 1) * MAJOR_WEIGHT + ParseInt64(parts[1]) * MINOR_WEIGHT +
                             ParseInt64(parts[2]);
    return numbered >= version;
}

void StatusCalls::ShowQuitConfirmPopup() {
    // The network is looked at when the popup is made; the text does not follow later changes.
    ShowQuitPopup(Device::Current().IsNetworkReachable() ? CONNECTION_LOST_TEXT : NO_NETWORK_TEXT);
}

}  // namespace ember
