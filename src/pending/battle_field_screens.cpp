#include "player/ports/BattleFieldScreens.h"
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"

namespace ember::BattleFieldScreens {

void OpenBattlePassShop() {}

void CloseBattleFieldFight() {}

void CountBattleFieldChallengeForBeastDemonEvent() {}

}  // namespace ember::BattleFieldScreens

namespace ember::UIBattleFieldMonsterDetailPanel {

void Open(std::shared_ptr<Player::BattleField::BattleFieldMonsterCache> /*cache*/, bool /*isRecord*/) {}

}  // namespace ember::UIBattleFieldMonsterDetailPanel
