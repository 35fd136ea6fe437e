#pragma once

#include <memory>

#include "player/models/world_battle_field/WorldBattleField.h"

namespace ember::UIWorldBattleFieldMonsterDetailPanel {

/// Pushes the world monster's detail; in record mode it shows a past fight of the player rather than a
/// monster on the map.
void Open(std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache> cache, bool isRecord);

}  // namespace ember::UIWorldBattleFieldMonsterDetailPanel
