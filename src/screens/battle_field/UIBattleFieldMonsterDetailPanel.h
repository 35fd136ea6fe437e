#pragma once

#include <memory>

#include "player/models/battle_field/BattleField.h"

namespace ember::UIBattleFieldMonsterDetailPanel {

/// Pushes the monster's detail; in record mode it shows a past fight of the player rather than a monster
/// on the map.
void Open(std::shared_ptr<Player::BattleField::BattleFieldMonsterCache> cache, bool isRecord);

}  // namespace ember::UIBattleFieldMonsterDetailPanel
