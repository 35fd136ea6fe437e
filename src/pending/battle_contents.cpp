/*
 * Finishes the flag battle at once and changes no state.
 */
#include "battle/GameManager.h"

namespace ember {

Task<> GameManager::AsyncFlagBattleFinish() {
    co_return;
}

}  // namespace ember
