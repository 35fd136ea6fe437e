#pragma once

#include <functional>
#include <string>

#include "session/SessionCalls.h"

namespace ember {

/// Keeps the shared static data fresh while the game runs: it reloads it every half minute, runs the actions
/// of the tables that changed, and after too many failures in a row asks the player to quit.
class StaticDataCalls : public SessionCalls {
public:
    /// In game time.
    static constexpr double NORMAL_RELOAD_SECONDS = 30;
    static constexpr double RELOAD_AFTER_FAILURE_SECONDS = 1;

    /// One failure more than this in a row ends the game.
    static constexpr int MAX_FAILURES_IN_A_ROW = 5;

    using SessionCalls::SessionCalls;

    /// Copies the content locks now, and then after each reload that changes them; the request queue's limits
    /// and the local notifications follow their tables likewise.
    void RegisterStaticDataReload();

    void RefreshContentsLock();

    /// Gives the request queue the game status's limits: at the title, and after each reload that changes
    /// them.
    void TakeQueueLimits();

    /// `type` is a table's accessor name, such as "ContentsLock".
    void AddStaticDataReload(const std::string& type, std::function<void()> action);
    void InvokeAllStaticData();

    /// Starts the reloads, the first one half a minute away. They wait while the session is locked.
    void ReloadStaticDataFromServer();

private:
    Task<> ReloadLoop();

    /// False when the reload failed.
    Task<bool> Reload(bool isFirst);
};

}  // namespace ember
