#include "battle/GameManager.h"

namespace ember {

Task<> GameManager::AsyncFlagBattleFinish() {
    co_return;
}

Routine GameManager::StartEventDungeonStageRoutine(int64_t, float) {
    co_return;
}

double GameManager::WaveDotDamageFactor(int) const {
    return 1;
}

void GameManager::AsyncWorldBattleFieldBattleFinish() {}

void GameManager::SurrenderEventDungeon() {}

void GameManager::AsyncGetSummonEventDungeonClear() {}

}  // namespace ember
