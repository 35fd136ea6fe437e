/*
 * Completes both demon town gate battle coroutines without starting a battle; awaiting them gives
 * no result that would tell the caller so.
 */
#include "player/models/labyrinth/Labyrinth.h"

#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

Task<> UIEnemyCharacterInfoPopup::OnClickDemonTownGateBattleAttack(int, bool) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::StartDemonTownGateBattle() {
    co_return;
}

}  // namespace ember
