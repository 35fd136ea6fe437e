/*
 * Hands out one shared, default-made fight, whose reference stays valid after the call.
 */
#include "player/models/battle_field/BattleFieldFight.h"

namespace ember {

const BattleFieldFight& WorldBattleFieldFight() {
    static const BattleFieldFight notInContent;
    return notInContent;
}

}  // namespace ember
