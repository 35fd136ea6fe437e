/*
 * Accepts the full argument lists for the orb info and inventory popups without opening either.
 * The orb lists are taken by value and released on return, so no orb is kept alive from here.
 */
#include "player/ports/OrbScreens.h"

namespace ember::OrbScreens {

void OpenOrbInfoPopup(const std::shared_ptr<Player::OrbCache>&, bool, Player::OrbEquipType, int, int, bool,
                      Player::OrbDetailType, int, int, std::vector<std::shared_ptr<Player::OrbCache>>) {}

void OpenOrbInventoryPopup(Player::OrbEquipType, int, int, int,
                           std::vector<std::shared_ptr<Player::OrbCache>>) {}

}  // namespace ember::OrbScreens
