/*
 * Takes a shared orb for crafting or scroll use by reference and returns without keeping a share
 * in it.
 */
#include "screens/orbs/OrbActionPopups.h"

namespace ember::OrbActionPopups {

void OpenCraftingPopup(const std::shared_ptr<Player::OrbCache>&) {}
void OpenUseOrbScrollPopup(const std::shared_ptr<Player::OrbCache>&) {}

}  // namespace ember::OrbActionPopups
