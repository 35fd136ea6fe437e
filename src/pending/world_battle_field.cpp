/*
 * Presents the world battle field as a mode that is not being played: there is no current monster
 * and no boss. The monster area and the reward popup accept a monster cache and draw nothing from
 * it.
 */
#include "player/models/world_battle_field/WorldBattleField.h"

namespace ember::Player {

bool WorldBattleField::IsWorldBattleField() {
    return false;
}

// Null means that there is no current monster, so a caller must test the pointer before it asks
// for IsBoss.
std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> WorldBattleField::CurrentMonsterCache() {
    return nullptr;
}

bool WorldBattleField::WorldBattleFieldMonsterCache::IsBoss() const {
    return false;
}

}  // namespace ember::Player

#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/ViewBattleFieldWorld.h"

namespace ember {

void ViewBattleFieldMonsterArea::CreateMonster(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

void ViewBattleFieldMonsterArea::SetRewardImage(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

void UIBattleFieldRewardInfoPopup::SetUI(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

}  // namespace ember
