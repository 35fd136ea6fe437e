#pragma once

#include "battle/actors/GameMonsterBossRaid1.h"

namespace ember {

/// The boss of the festival raid. It stands while the demon walks up to it, and wears the demon down
/// with the stage's drain. Each groggy widens its pattern by one more skill and raises its level, and so
/// its drain and the level of its summons, and a notice tells the player so.
class GameMonsterBossRaid5 : public GameMonsterBossRaid1 {
public:
    static constexpr int64_t MINION_ID = 110;

    void SetState(MonsterState state) override;
    void StartAttack() override;
    double GetAddModDamage() const override;
    Routine AppearStartRoutine() override;
    int GetMaxGroggyReachingCount() const override;

protected:
    void Update() override;
    void PrepareEntrance() override;
    double RaidHp() const override;
    GroggyStaging Groggy() const override;
    void OnGroggyEnd() override;

private:
    RoutineSlot summonAttackRoutine;
    RoutineSlot specialAttackRoutine;
    int attackCount = 0;
};

}  // namespace ember
