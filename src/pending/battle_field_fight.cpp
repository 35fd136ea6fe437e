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

#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

Task<> UIEnemyCharacterInfoPopup::OnClickBattleFieldFlagAttack(int, bool) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::StartBattleBattleFieldFlag(bool) {
    co_return;
}

}  // namespace ember
