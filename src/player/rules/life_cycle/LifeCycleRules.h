#pragma once

#include "core/time/DayOffsetType.h"
#include "engine/scene/Routine.h"
#include "player/rules/Rules.h"

namespace ember {

/// How a state comes into being, and what keeps it alive: a new player's records, the preparation of loaded
/// ones for play, and all that the passing of time does to them.
class LifeCycleRules : public Rules {
public:
    using Rules::Rules;

    /// Replaces every record with that of a new player.
    void MakeNewData(const std::string& authKey);

    /// Builds the stats from the records. For the player who is playing it first repairs them and catches up
    /// on the time away, and then starts the timers. The tables and the server's time must be there.
    void InitUserData();
};

}  // namespace ember
