/*
 * Answers that no orb effect info exists, and the open call likewise has no effect.
 */
#include "screens/soul/SoulNeighbours.h"

namespace ember {

bool HasOrbEffectInfo() {
    return false;
}

void OpenOrbEffectInfo() {}

}  // namespace ember
