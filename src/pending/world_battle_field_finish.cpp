/*
 * Finishing a world battle field fight starts no work and returns at once.
 */
#include "battle/GameManager.h"

namespace ember {

void GameManager::AsyncWorldBattleFieldBattleFinish() {}

}  // namespace ember
