#include "player/ports/BattleFieldScreens.h"

namespace ember::BattleFieldScreens {

void CountBattleFieldChallengeForBeastDemonEvent() {}

}  // namespace ember::BattleFieldScreens
