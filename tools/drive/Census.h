#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ember {

/// What the game holds at one moment, to tell a leak from growth: what lives in the engine, and what the
/// process takes of the memory.
struct Census {
    int nodes = 0;
    int tasks = 0;
    int subscriptions = 0;
    int64_t residentKb = 0;
    int64_t peakResidentKb = 0;
    /// What the live allocations hold, which a sanitizer's own memory does not swell.
    int64_t heapKb = 0;
    /// The server's date and the time of the last day mission reset, which changes once a day; empty and zero
    /// while there is no player.
    std::string serverDate;
    int64_t dayResetTicks = 0;

    static Census Take();
    /// The nodes of each screen built on the canvas, by the screen's name: a screen is built once and kept,
    /// so one that grows as the player goes on leaks.
    static std::map<std::string, int> NodesByScreen();

    /// One line of `name=value` pairs.
    std::string ToLine() const;
};

}  // namespace ember
