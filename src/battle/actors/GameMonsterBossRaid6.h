#pragma once

#include "battle/actors/GameMonsterBossRaid1.h"

namespace ember {

/// The boss of the sixth raid. It rushes in from far to the right at twenty times the pace of a walk, and
/// its last two skills are special attacks.
class GameMonsterBossRaid6 : public GameMonsterBossRaid1 {
public:
    void SetState(MonsterState state) override;
    void StartAttack() override;
    double GetAddModDamage() const override;
    Routine AppearStartRoutine() override;
    int GetMaxGroggyReachingCount() const override;

protected:
    void PrepareEntrance() override;
    double RaidHp() const override;
    GroggyStaging Groggy() const override;

private:
    RoutineSlot specialAttackRoutine;
    int attackCount = 0;
};

}  // namespace ember
