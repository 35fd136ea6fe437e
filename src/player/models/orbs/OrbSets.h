#pragma once

namespace ember {

class PlayerState;

/// The level of an orb set that the player has completed; 0 without it.
int GetOrbSetLevel(const PlayerState& state, int orbSetId);

}  // namespace ember
