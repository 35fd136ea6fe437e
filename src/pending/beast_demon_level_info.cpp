/*
 * Reports no level info, and opening it leaves the cache untouched.
 */
#include "screens/beast_demon/BeastDemonNeighbours.h"

namespace ember {

bool HasBeastDemonLevelInfo() {
    return false;
}

void OpenBeastDemonLevelInfo(Player::BeastDemonCache&, bool) {}

}  // namespace ember
