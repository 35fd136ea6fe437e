#include "battle/actors/GameMonsterBossRaid2.h"

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr int SUMMON_TURN = 1;
constexpr int SECOND_SKILL_TURN = 3;
constexpr int STUN_TURN = 4;
}  // namespace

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

void GameMonsterBossRaid2::GetHurt(double damage) {
    GameMonsterBossRaid1::GetHurt(damage);
    CountScore(damage);
}

void GameMonsterBossRaid2::StartAttack() {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster) {
        return;
    }
    const int turn = attackCount % ATTACK_CYCLE;
    size_t skill = 0;
    if (turn == SUMMON_TURN) {
        skill = 1;
    } else if (turn == SECOND_SKILL_TURN) {
        skill = 2;
    } else if (turn == STUN_TURN) {
        skill = 3;
    }
    UseSkillId = monster->skillIds.at(skill);
    SetState(MonsterState::ATTACK);
    if (turn == SUMMON_TURN) {
        RestartRoutine(summonAttackRoutine, SummonAttackRoutine({.firstWait = 0.6f, .minionId = MINION_ID}));
    } else if (turn == STUN_TURN) {
        RestartRoutine(stunAttackRoutine, StunAttackRoutine());
    }
    ++attackCount;
}

Routine GameMonsterBossRaid2::AppearStartRoutine() {
    return FrozenEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid2::Groggy() const {
    return {.topDrop = 0, .cameraOffsetEnd = {0.1f, 0, 0}, .zoomShare = 0.9f};
}

}  // namespace ember
