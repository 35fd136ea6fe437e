/*
 * Answers false for promotion, awakening, info promotion and level info alike. The matching open
 * calls do nothing and leave the cache they are given unchanged.
 */
#include "screens/beast_demon/BeastDemonNeighbours.h"
#include "screens/carriage/CarriageNeighbours.h"

namespace ember {

bool HasBeastDemonPromote() {
    return false;
}

void OpenBeastDemonPromotePanel() {}

bool HasBeastDemonAwakening() {
    return false;
}

void OpenBeastDemonAwakeningPanel(Player::BeastDemonCache&, int, const BeastDemonList&) {}

bool HasBeastDemonInfoPromote() {
    return false;
}

void OpenBeastDemonInfoPromotePopup(Player::BeastDemonCache&) {}

bool HasBeastDemonLevelInfo() {
    return false;
}

void OpenBeastDemonLevelInfo(Player::BeastDemonCache&, bool) {}

}  // namespace ember
