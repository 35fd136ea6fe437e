/*
 * Rates every orb set at level 0 without reading the player state it receives.
 */
#include "player/models/orbs/OrbSets.h"

namespace ember {

int GetOrbSetLevel(const PlayerState&, int) {
    return 0;
}

}  // namespace ember
