/*
 * Supplies fixed covenant answers: both counts are zero whatever the session holds, and the battle
 * start is a coroutine that finishes without doing anything.
 */
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "session/QXVantelManager.h"

namespace ember {

int QXVantelManager::MyCovenantCount() const {
    return 0;
}

int QXVantelManager::OpponentCovenantCount() const {
    return 0;
}

Task<> UIEnemyCharacterInfoPopup::StartBattleCovenantofBlood() {
    co_return;
}

}  // namespace ember
