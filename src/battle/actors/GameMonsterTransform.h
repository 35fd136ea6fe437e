#pragma once

#include <string>

#include "battle/actors/GameMonster.h"

namespace ember {

/// A monster that will not die the first time: the blow that would kill it holds the fight while it turns
/// into a second monster with fresh hit points, which throws the demon back and fights on. Two of its kinds
/// also have a scripted fourth attack.
class GameMonsterTransform : public GameMonster {
public:
    static constexpr float TRANSFORM_READY_SECONDS = 2;
    static constexpr float GAUGE_REFILL_SECONDS = 2;
    static constexpr float KNOCKBACK_POWER = 0.4f;
    static constexpr float SETTLE_SECONDS = 0.3f;
    static constexpr float RESUME_SECONDS = 2;

    void Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId, int sortingOrder) override;
    void SetState(MonsterState state) override;
    void OnRecvAnimationEvent(const std::string& eventName) override;
    void GetHurt(double damage) override;
    void StartAttack() override;

    bool IsTransformed() const { return isTransform; }

private:
    void StopRoutines();
    /// Whether its second form and that form's level are there to change into.
    bool CanTransform() const;
    Routine TransformRoutine();
    Routine EndTransformRoutine();
    void CheckMonster9Skill4();
    void CheckMonster160Skill4();
    /// Whether a kind of monster with a scripted fourth attack is about to use it.
    bool IsFourthAttackOf(std::string_view kind) const;
    Routine Monster9Attack4Routine();
    Routine Monster160Attack4Routine();

    bool isTransform = false;
    int64_t transformId = 0;
    GameActor* baseActor = nullptr;
    GameActor* transformActor = nullptr;
    int attackCount = 0;
    RoutineSlot transformRoutine;
    RoutineSlot endTransformRoutine;
    RoutineSlot monster_9_attack_4_routine;
    RoutineSlot monster_160_attack_4_routine;
};

}  // namespace ember
