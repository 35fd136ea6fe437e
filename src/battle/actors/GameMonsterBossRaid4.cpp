/*
 * Takes the fourth raid boss through its skill list in turn and builds its walk-in from the shared
 * entrance steps. Each attack may start a summon or a zoom in its own slot, and SetState clears
 * both slots on a groggy or death.
 */
#include "battle/actors/GameMonsterBossRaid4.h"

#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr size_t SUMMON_SKILL = 1;
constexpr float WALK_ANIMATION_SPEED = 3;
constexpr float SLOW_ZONE = 0.3f;
constexpr double DAMAGE_GROWTH_PER_SECOND = 1.5;

}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid4);

void GameMonsterBossRaid4::PrepareEntrance() {
    GameMonsterBossRaid1::PrepareEntrance();
    attackCount = 0;
    specialAttackRoutine.StopAndClear();
    summonAttackRoutine.StopAndClear();
}

double GameMonsterBossRaid4::RaidHp() const {
    return GameVariables::MaxBossRaidHp4;
}

void GameMonsterBossRaid4::SetState(MonsterState state) {
    GameMonsterBossRaid1::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        specialAttackRoutine.StopAndClear();
    }
}

void GameMonsterBossRaid4::GetHurt(double damage) {
    GameMonsterBossRaid1::GetHurt(damage);
    CountScore(damage);
}

void GameMonsterBossRaid4::StartAttack() {
    const std::optional<SkillTurn> turn = TakeSkillInTurn(attackCount);
    if (!turn) {
        return;
    }
    // With four skills, indices 0 and 2 are plain, 1 summons and 3 is the special. The summon is
    // tested first, so with only two skills the last one summons.
    if (turn->index == SUMMON_SKILL) {
        RestartRoutine(summonAttackRoutine, SummonAttackRoutine({.firstWait = 0.1f, .minionId = MINION_ID}));
    } else if (turn->index == turn->count - 1) {
        RestartRoutine(specialAttackRoutine, SpecialAttackRoutine());
    }
    SetState(MonsterState::ATTACK);
}

double GameMonsterBossRaid4::GetAddModDamage() const {
    return DamageGrowth(DAMAGE_GROWTH_PER_SECOND);
}

Routine GameMonsterBossRaid4::AppearStartRoutine() {
    StartEntrance();
    co_await NextFrame();

    co_await WalkInRoutine({.slowZone = SLOW_ZONE, .animationSpeed = WALK_ANIMATION_SPEED});
    // Ends the tripled speed of the walk before the landing.
    SetAnimationSpeed(1);
    // WalkInRoutine has already entered SPECIAL_APPEAR_END, so the landing must not enter it
    // again.
    Land({.entersAppearEnd = false});
    co_await WaitSecondsRealtime(1);
    co_await FinishEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid4::Groggy() const {
    return {.topDrop = 0.3f, .cameraOffsetEnd = {0.15f, 0, 0}};
}

}  // namespace ember
