#pragma once

#include "battle/actors/GameMonsterBossRaid1.h"

namespace ember {

/// The boss of the fifth raid. It walks in from the right, summons minions, zooms for its special
/// attacks, and with its fourth skill lifts off to strike from the air. Each groggy knocks the demon back.
class GameMonsterBossRaid5_Normal : public GameMonsterBossRaid1 {  // NOLINT(readability-identifier-naming)
public:
    static constexpr int64_t MINION_ID = 1580;

    void SetState(MonsterState state) override;
    void StartAttack() override;
    double GetAddModDamage() const override;
    Routine AppearStartRoutine() override;
    int GetMaxGroggyReachingCount() const override;

protected:
    void PrepareEntrance() override;
    double RaidHp() const override;
    GroggyStaging Groggy() const override;
    void OnGroggyFrame(float maxGroggyTime) override;

private:
    RoutineSlot summonAttackRoutine;
    RoutineSlot specialAttackRoutine;
    int attackCount = 0;
    bool hasKnockedBack = false;
};

}  // namespace ember
