#include "player/ports/BattleFieldScreens.h"
#include "screens/battle_field/BattleFieldFightScreens.h"

namespace ember::BattleFieldScreens {

void CloseBattleFieldFight() {}

void CountBattleFieldChallengeForBeastDemonEvent() {}

}  // namespace ember::BattleFieldScreens

namespace ember::BattleFieldFightScreens {

void ShowStopTimer(float /*seconds*/, TextId /*text*/, std::function<void()> /*onTimeOut*/) {}

void CloseInFightPopups() {}

}  // namespace ember::BattleFieldFightScreens
