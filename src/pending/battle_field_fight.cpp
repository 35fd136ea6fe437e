/*
 * Both flag battle tasks finish at once, without starting a battle or reporting a result.
 */
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

Task<> UIEnemyCharacterInfoPopup::OnClickBattleFieldFlagAttack(int, bool) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::StartBattleBattleFieldFlag(bool) {
    co_return;
}

}  // namespace ember
