/*
 * Adds two things to the base monster: a clip pace chosen by level in Init, and a filter in front
 * of the base SetState.
 */
#include "battle/actors/GameMonsterAtun.h"

#include "battle/actors/GameActor.h"
#include "engine/animation/Animator.h"

namespace ember {

REGISTER_COMPONENT(GameMonsterAtun);

void GameMonsterAtun::Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId,
                           int sortingOrder) {
    GameMonster::Init(monsterId, monsterLevel, isBoss, stageId, sortingOrder);
    if (Actor) {
        // MonsterLevel 4499 still gets 5, and 4500 is the first to get 10.
        Actor->ModelAnimator->SetFloat("AttackSpeed",
                                       MonsterLevel < FAST_LEVEL ? ATTACK_SPEED : FAST_ATTACK_SPEED);
    }
}

void GameMonsterAtun::SetState(MonsterState state) {
    // A HURT request ends here, so the state already running carries on.
    if (state != MonsterState::HURT) {
        GameMonster::SetState(state);
    }
}

void GameMonsterAtun::StartAttack() {
    GameMonster::StartAttack();
}

}  // namespace ember
