#pragma once

#include <memory>
#include <vector>

namespace ember::Player {
class OrbCache;
enum class OrbEquipType;
enum class OrbDetailType;
}  // namespace ember::Player

/// The orb screens that the orb model opens; each does nothing where the screen cannot be built.
namespace ember::OrbScreens {

void OpenOrbPanel();
void OpenOrbInfoPopup(const std::shared_ptr<Player::OrbCache>& orbCache, bool hasOrb,
                      Player::OrbEquipType orbEquipType, int equipId, int equipIndex, bool hasData,
                      Player::OrbDetailType orbDetailType, int index, int equipPkId,
                      std::vector<std::shared_ptr<Player::OrbCache>> orbCaches);
void OpenOrbInventoryPopup(Player::OrbEquipType orbEquipType, int equipId, int equipIndex, int equipPkId,
                           std::vector<std::shared_ptr<Player::OrbCache>> orbCaches);

}  // namespace ember::OrbScreens
