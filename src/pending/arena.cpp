/*
 * Ends each arena challenge, battle start and battle finish without doing anything, so a caller
 * that awaits one simply carries on.
 */
#include "battle/GameManager.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"

namespace ember {

// The co_return is needed even here: it makes the body a coroutine, which creates the Task.
Task<> UIEnemyCharacterInfoPopup::OnClickArenaChallenge(int64_t, int, int, bool) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::StartBattleArena(int64_t, int, int) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::OnClickServerArenaChallenge(int64_t, int, int, int, bool) {
    co_return;
}

Task<> UIEnemyCharacterInfoPopup::StartBattleServerArena(int64_t, int, int, int) {
    co_return;
}

Task<> GameManager::AsyncArenaBattleFinish() {
    co_return;
}

Task<> GameManager::AsyncServerArenaBattleFinish() {
    co_return;
}

}  // namespace ember
