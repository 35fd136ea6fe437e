#pragma once

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"

namespace ember {

/// A countdown that has run out while the server still reports the old state asks for a reload. One reload
/// runs at a time, and each that leaves the state stale makes the next wait twice as long, up to a minute, so
/// a stale row costs the server a few calls and not one a second.
class StaleReload {
public:
    /// Ends the reload as it goes, also when the wait for it is cut because the panel's opening ended, so
    /// that the next opening may reload again.
    class Running {
    public:
        explicit Running(StaleReload& reload) : reload(reload) {}
        ~Running() { reload.End(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        StaleReload& reload;
    };

    /// True when a reload may start now; the caller then reloads and calls `End`, or keeps a `Running`.
    bool TryBegin() {
        if (inFlight || Clock::UtcNow() < nextAllowed) {
            return false;
        }
        inFlight = true;
        return true;
    }

    void End() {
        inFlight = false;
        nextAllowed = Clock::UtcNow().AddSeconds(waitSeconds);
        waitSeconds = std::min(waitSeconds * 2, MAX_WAIT_SECONDS);
    }

    /// Nothing is stale any more: the next run-out reloads at once.
    void Reset() {
        nextAllowed = DateTime{};
        waitSeconds = FIRST_WAIT_SECONDS;
    }

private:
    static constexpr double FIRST_WAIT_SECONDS = 1;
    static constexpr double MAX_WAIT_SECONDS = 60;

    bool inFlight = false;
    DateTime nextAllowed;
    double waitSeconds = FIRST_WAIT_SECONDS;
};

}  // namespace ember
