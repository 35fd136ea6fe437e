#pragma once

#include "battle/actors/GameMonsterBossRaid1.h"

namespace ember {

/// The boss of the fourth raid. It walks in from the right, uses its skills in turn, summons with the
/// second and ends each cycle with a slowed special attack. It hits harder the longer the raid lasts, and
/// each hit counts twice towards its score and its combo.
class GameMonsterBossRaid4 : public GameMonsterBossRaid1 {
public:
    static constexpr int64_t MINION_ID = 1450;

    void SetState(MonsterState state) override;
    void GetHurt(double damage) override;
    void StartAttack() override;
    double GetAddModDamage() const override;
    Routine AppearStartRoutine() override;

protected:
    void PrepareEntrance() override;
    double RaidHp() const override;
    GroggyStaging Groggy() const override;

private:
    RoutineSlot summonAttackRoutine;
    RoutineSlot specialAttackRoutine;
    int attackCount = 0;
};

}  // namespace ember
