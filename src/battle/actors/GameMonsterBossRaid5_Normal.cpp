/*
 * Runs a raid boss that can leave the ground to attack. StartHidingAttack picks the skill in turn
 * and uses the two slots, which SetState clears on a groggy or death. A flag, reset at the start
 * of each groggy, limits the knockback in OnGroggyFrame to one.
 */
#include "battle/actors/GameMonsterBossRaid5_Normal.h"

#include "battle/actors/GamePlayer.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr int GROGGY_BASE_COUNT = 80;
constexpr int GROGGY_COUNT_PER_LEVEL = 10;
constexpr double DAMAGE_GROWTH_PER_SECOND = 5;
}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid5_Normal);

void GameMonsterBossRaid5_Normal::PrepareEntrance() {
    GameMonsterBossRaid1::PrepareEntrance();
    attackCount = 0;
    specialAttackRoutine.StopAndClear();
    summonAttackRoutine.StopAndClear();
}

double GameMonsterBossRaid5_Normal::RaidHp() const {
    return GameVariables::MaxBossRaidHp5;
}

void GameMonsterBossRaid5_Normal::SetState(MonsterState state) {
    GameMonsterBossRaid1::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        specialAttackRoutine.StopAndClear();
    }
    if (state == MonsterState::GROGGY_START) {
        // AddGroggyReachingCount enters this state before it starts GroggyRoutine, so the flag is
        // down before the first OnGroggyFrame.
        hasKnockedBack = false;
    }
}

void GameMonsterBossRaid5_Normal::StartAttack() {
    StartHidingAttack(
        {attackCount, summonAttackRoutine, specialAttackRoutine},
        {.firstWait = 0.5f, .slowSeconds = 1, .knockBack = 2, .minionId = MINION_ID, .count = 5});
}

// At 5 a second the value reaches 400 after 60 seconds.
double GameMonsterBossRaid5_Normal::GetAddModDamage() const {
    return DamageGrowth(DAMAGE_GROWTH_PER_SECOND);
}

// The first groggy takes 1 * 10 + 80 = 90, the second 100.
int GameMonsterBossRaid5_Normal::GetMaxGroggyReachingCount() const {
    return GroggyLevel * GROGGY_COUNT_PER_LEVEL + GROGGY_BASE_COUNT;
}

Routine GameMonsterBossRaid5_Normal::AppearStartRoutine() {
    return WalkInEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid5_Normal::Groggy() const {
    return DeepGroggy();
}

void GameMonsterBossRaid5_Normal::OnGroggyFrame(float maxGroggyTime) {
    KnockBackOnceInGroggy(maxGroggyTime, hasKnockedBack);
}

}  // namespace ember
