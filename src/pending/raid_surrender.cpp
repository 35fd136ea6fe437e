/*
 * Takes the surrender call and returns, so the battlefield fight goes on as before.
 */
#include "screens/hud/RaidSurrender.h"

namespace ember::RaidSurrender {

void ConfirmBattleFieldSurrender() {}

}  // namespace ember::RaidSurrender
