#include "player/ports/WorldBattleFieldScreens.h"
#include "screens/world_battle_field/UIWorldBattleFieldMonsterDetailPanel.h"

namespace ember::WorldBattleFieldScreens {

void CloseWorldBattleFieldFight() {}

}  // namespace ember::WorldBattleFieldScreens

namespace ember::UIWorldBattleFieldMonsterDetailPanel {

void Open(std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache> /*cache*/,
          bool /*isRecord*/) {}

}  // namespace ember::UIWorldBattleFieldMonsterDetailPanel
