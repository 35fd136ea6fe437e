/*
 * Polls a pending moment in an endless coroutine and, once no time is left, clears it before
 * calling the reader, so that a moment the reader stores survives.
 */
#include "player/models/battle_field/StatusWatch.h"

#include "core/time/TimeLeft.h"

namespace ember::Player {

namespace {

constexpr double WATCH_SECONDS = 1;

}  // namespace

Routine ReadStatusOncePassed(PendingStatusRead* pending, void (*read)()) {
    while (true) {
        co_await WaitSecondsRealtime(WATCH_SECONDS);
        const std::optional<DateTime>& moment = **pending;
        if (moment && GameExtensions::GetLeftTimeSpan(*moment) <= TimeSpan::Zero()) {
            **pending = std::nullopt;
            read();
        }
    }
}

}  // namespace ember::Player
