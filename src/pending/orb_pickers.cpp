/*
 * Selects nothing for the orb passed in and keeps no reference to it.
 */
#include "screens/orbs/OrbPickers.h"

namespace ember::OrbPickers {

void SelectOrbForScroll(const std::shared_ptr<Player::OrbCache>&) {}

}  // namespace ember::OrbPickers
