/*
 * Runs the second raid boss by handing its attack counter and two routine slots to the shared
 * cycle of five, and clears both slots whenever a groggy or death state is entered.
 */
#include "battle/actors/GameMonsterBossRaid2.h"

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid2);

void GameMonsterBossRaid2::PrepareEntrance() {
    GameMonsterBossRaid1::PrepareEntrance();
    attackCount = 0;
}

double GameMonsterBossRaid2::RaidHp() const {
    return GameVariables::MaxBossRaidHp2;
}

void GameMonsterBossRaid2::SetState(MonsterState state) {
    GameMonsterBossRaid1::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        stunAttackRoutine.StopAndClear();
    }
}

// The base call has already counted the damage once, so in the round a hit of 100 adds 200 to the
// score, and during a groggy it adds 2 to the combo.
void GameMonsterBossRaid2::GetHurt(double damage) {
    GameMonsterBossRaid1::GetHurt(damage);
    CountScore(damage);
}

void GameMonsterBossRaid2::StartAttack() {
    StartCycleOfFive({attackCount, summonAttackRoutine, stunAttackRoutine},
                     {.firstWait = 0.6f, .minionId = MINION_ID});
}

Routine GameMonsterBossRaid2::AppearStartRoutine() {
    return FrozenEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid2::Groggy() const {
    return CloseUpGroggy();
}

}  // namespace ember
