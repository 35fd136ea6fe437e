#pragma once

#include "engine/async/Signal.h"
#include "engine/base/Resettable.h"
#include "player/models/orbs/OrbCache.h"

namespace ember::Player {

/// The orbs that the player owns, which the companions hold in their slots.
class Orb {
public:
    using OrbCache = Player::OrbCache;

    /// One per owned orb, in the order of the server's last list.
    static inline Resettable<OrbList> ObtainOrbs;
    /// Raised whenever an orb's state changes.
    static inline Resettable<Signal<>> OnChange;
};

}  // namespace ember::Player
