/*
 * Runs the sixth raid boss through its skills in turn, with a zoom and slow motion on the last
 * ones. It summons nothing, so one routine slot is enough, and SetState clears it on a groggy or
 * death. The entrance is put together here from the shared walking and landing steps.
 */
#include "battle/actors/GameMonsterBossRaid6.h"

#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr float RUSH_SHARE = 20;
constexpr float LANDING_ZONE = 0.1f;
constexpr size_t SPECIAL_SKILLS = 2;
constexpr int GROGGY_BASE_COUNT = 150;
constexpr int GROGGY_COUNT_PER_LEVEL = 50;
constexpr double DAMAGE_GROWTH_PER_SECOND = 3;

}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid6);

void GameMonsterBossRaid6::PrepareEntrance() {
    GameMonsterBossRaid1::PrepareEntrance();
    attackCount = 0;
    specialAttackRoutine.StopAndClear();
}

double GameMonsterBossRaid6::RaidHp() const {
    return GameVariables::MaxBossRaidHp6;
}

void GameMonsterBossRaid6::SetState(MonsterState state) {
    GameMonsterBossRaid1::SetState(state);
    if (EndsAttackRoutines(state)) {
        specialAttackRoutine.StopAndClear();
    }
}

void GameMonsterBossRaid6::StartAttack() {
    const std::optional<SkillTurn> turn = TakeSkillInTurn(attackCount);
    if (!turn) {
        return;
    }
    // With five skills, indices 3 and 4 are special. Adding on the left avoids count - 2, which
    // would wrap round for a list of one skill.
    if (turn->index + SPECIAL_SKILLS >= turn->count) {
        RestartRoutine(specialAttackRoutine, SpecialAttackRoutine());
    }
    SetState(MonsterState::ATTACK);
}

double GameMonsterBossRaid6::GetAddModDamage() const {
    return DamageGrowth(DAMAGE_GROWTH_PER_SECOND);
}

// The first groggy takes 1 * 50 + 150 = 200, the second 250.
int GameMonsterBossRaid6::GetMaxGroggyReachingCount() const {
    return GroggyLevel * GROGGY_COUNT_PER_LEVEL + GROGGY_BASE_COUNT;
}

Routine GameMonsterBossRaid6::AppearStartRoutine() {
    StartEntrance();
    co_await NextFrame();

    // Distance and speed grow by the same factor, so the rush takes about as long as a plain walk:
    // a gap of 3 becomes 60, crossed 20 times as fast.
    co_await WalkInRoutine({.distanceShare = RUSH_SHARE,
                            .speedShare = RUSH_SHARE,
                            .slowZone = LANDING_ZONE,
                            .landsInZone = true});
    // With landsInZone the walk returns before it changes the state, so the state is entered here
    // and Land is told not to.
    SetState(MonsterState::SPECIAL_APPEAR_END);
    SetAnimationSpeed(1);
    Land({.entersAppearEnd = false});
    co_await WaitSecondsRealtime(1);
    co_await FinishEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid6::Groggy() const {
    return {.topDrop = 0.1f,
            .cameraOffsetEnd = {0.15f, 0, 0},
            .cameraMoveSeconds = 1,
            .shakeSeconds = 0.5f,
            .slowSeconds = 2};
}

}  // namespace ember
