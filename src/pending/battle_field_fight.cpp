#include "player/models/battle_field/BattleFieldFight.h"

namespace ember {

const BattleFieldFight& BattleFieldFightOf(bool) {
    static const BattleFieldFight notInContent;
    return notInContent;
}

int BattleFieldFlagBossDmgBuffRatio() {
    return 0;
}

}  // namespace ember
