#include "screens/hud/RaidSurrender.h"

namespace ember::RaidSurrender {

bool HasRaidBossTakenDamage() {
    return false;
}

void ConfirmBattleFieldSurrender() {}

}  // namespace ember::RaidSurrender
