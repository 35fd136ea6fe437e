#include "battle/GameManager.h"
#include "battle/ports/BattleHud.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"

namespace ember {

Task<> GameManager::AsyncCovenantBattleFinish() {
    co_return;
}

Task<> GameManager::AsyncFlagBattleFinish() {
    co_return;
}

Routine GameManager::StartBattleFieldStageRoutine(int64_t, float) {
    co_return;
}

Routine GameManager::StartEventDungeonStageRoutine(int64_t, float) {
    co_return;
}

double GameManager::WaveDotDamageFactor(int) const {
    return 1;
}

bool BattleHud::ShowGuildBossRaidResultPopup(int64_t, double, std::vector<vantel::GuildRaidRewardUnitDto>) {
    return false;
}

void GameManager::AsyncBattleFieldBattleFinish() {}

void GameManager::AsyncWorldBattleFieldBattleFinish() {}

void GameManager::SurrenderEventDungeon() {}

void GameManager::AsyncGetSummonEventDungeonClear() {}

}  // namespace ember
