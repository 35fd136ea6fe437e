#include "player/ports/WorldBattleFieldScreens.h"

namespace ember::WorldBattleFieldScreens {

void CloseWorldBattleFieldFight() {}

}  // namespace ember::WorldBattleFieldScreens
