#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/TextId.h"
#include "sdk/auth/AuthRecords.h"
#include "session/SessionCalls.h"
#include "tables/shared/ServerState.h"

namespace ember {

/// Watches, while the game runs, whether the server still lets players in and whether the account has been
/// banned, and holds the version checks of the start.
///
/// A poll outlives a failed request: it logs it and asks again at the next turn. The transport's own
/// server-error event is what ends a game whose server has gone.
class StatusCalls : public SessionCalls {
public:
    /// In game time.
    static constexpr double GAME_STATUS_INTERVAL_SECONDS = 60;
    static constexpr double USER_STATUS_INTERVAL_SECONDS = 100;
    /// How long leaving play waits to learn of a ban, in real time.
    static constexpr double BAN_CHECK_SECONDS = 5;

    using SessionCalls::SessionCalls;

    /// Starts the poll of the game's status, whose first check is an interval away. A closed server gets the
    /// whole user state uploaded, and the game quits as soon as that has ended, or after a bounded wait.
    void CheckGameStatus();

    /// Starts the poll of the ban, whose first check is at once. Checks only while the session is loaded.
    void CheckUserStatus();

    /// One check of the game's status, which asks the player to quit when the server is closed.
    Task<> CheckServerStatus();

    /// Absent for an account without a user id yet, which counts as not banned.
    Task<std::optional<vantel::ResponseGetCheaterData>> CheckCheater();

    /// Whether the running version is at least this one. Throws `ParseError` for a text that is no version.
    static bool CheckVersion(std::string_view version);

    /// The same, with the version as the number (major - 1) * 10000 + minor * 100 + build.
    static bool CheckVersion(int64_t version);

    /// Whether the server lets no one play in this state.
    static bool IsClosingState(vantel::ServerState state);

    /// Asks the player to quit, with a message that says whether the network is there at all.
    void ShowQuitConfirmPopup();

    /// Takes the session out of play and leaves for the exit scene with this reason. A banned account's calls
    /// are all refused, so the ban is asked then: a suspended player is told of the ban, not of the refusals.
    Task<> LeavePlay(TextId reason);

private:
    Task<> PollGameStatus();
    Task<> PollUserStatus();

    /// Whether the server is closed, or absent when it could not say.
    Task<std::optional<bool>> IsServerClosed();

    /// Starts the upload of the whole user state, which locks the session once it has been stored.
    TaskBase SaveEverythingThenLock();
    void LockWhenStored(bool isStored);

    /// Locks the session and tells the player of the ban.
    void ShowBan();

    /// False also when it cannot be known in a bounded time.
    Task<bool> IsBannedNow();
};

}  // namespace ember
