#pragma once

#include <memory>

#include "player/models/battle_field/BattleField.h"

namespace ember::UIShockTroopRewardInfoPopup {

/// Pushes the reward table of a boss monster, by the places of the shock troops that fought it.
void Open(std::shared_ptr<Player::BattleField::BattleFieldMonsterCache> cache);

}  // namespace ember::UIShockTroopRewardInfoPopup
