#include "player/ports/BattleFieldScreens.h"

namespace ember::BattleFieldScreens {

void OpenBattlePassShop() {}

void CloseBattleFieldFight() {}

void CountBattleFieldChallengeForBeastDemonEvent() {}

}  // namespace ember::BattleFieldScreens
