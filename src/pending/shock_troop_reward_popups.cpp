/*
 * Accepts a monster cache for the reward popup and gives up its share of it on return.
 */
#include "screens/battle_field/UIShockTroopRewardInfoPopup.h"

namespace ember::UIShockTroopRewardInfoPopup {

void Open(std::shared_ptr<Player::BattleField::BattleFieldMonsterCache> /*cache*/) {}

}  // namespace ember::UIShockTroopRewardInfoPopup
