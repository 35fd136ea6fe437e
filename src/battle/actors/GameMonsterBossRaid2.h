#pragma once

#include "battle/actors/GameMonsterBossRaid1.h"

namespace ember {

/// The boss of the second raid. It stands frozen in its entrance pose until the demon comes close, then
/// wakes at double speed. Its attacks run in a cycle of five: the second summons ten minions, the fifth
/// stuns the demon. Each hit counts twice towards its score and its combo.
class GameMonsterBossRaid2 : public GameMonsterBossRaid1 {
public:
    static constexpr int ATTACK_CYCLE = 5;
    static constexpr int64_t MINION_ID = 220;

    void SetState(MonsterState state) override;
    void GetHurt(double damage) override;
    void StartAttack() override;
    Routine AppearStartRoutine() override;

    int AttackCount() const { return attackCount; }

protected:
    void PrepareEntrance() override;
    double RaidHp() const override;
    GroggyStaging Groggy() const override;

private:
    RoutineSlot summonAttackRoutine;
    RoutineSlot stunAttackRoutine;
    int attackCount = 0;
};

}  // namespace ember
