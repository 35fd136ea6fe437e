/*
 * Gives neutral multipliers: 100 damage or 100 HP times 1 stays 100, whereas 0 would wipe the
 * value out.
 */
#include "player/models/ego/EgoDungeonFight.h"

namespace ember {

double EgoDungeonMonsterDamageMultiplier() {
    return 1;
}

double EgoDungeonMonsterHpMultiplier() {
    return 1;
}

}  // namespace ember
