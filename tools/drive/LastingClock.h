#pragma once

#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/SharedClock.h"

namespace ember {

/// The virtual clock of a driven game. It starts at a fixed date in a new data folder, and in a used one
/// where the last run stopped, so no save is ever from the future. In case the run is killed, the folder
/// always holds a time a little ahead of the clock. Given a shared clock, such as that of a backend which
/// several games share, it moves that one on by the same spans.
class LastingClock {
public:
    /// Only reads: nothing is written before the first `Advance`, when the game holds the folder's lock.
    /// An empty path shares no clock.
    explicit LastingClock(const std::string& dataFolder, const std::string& sharedClockPath = {});
    ~LastingClock();

    void Advance(TimeSpan span);

private:
    void Write(DateTime time);

    std::string path;
    VirtualClock clock;
    std::optional<SharedClock> shared;
    std::optional<DateTime> written;
    /// The disk has refused to keep the time; it is said once.
    bool isRefused = false;
};

}  // namespace ember
