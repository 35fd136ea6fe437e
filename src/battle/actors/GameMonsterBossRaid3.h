#pragma once

#include "battle/actors/GameMonsterBossRaid1.h"

namespace ember {

/// The boss of the third raid. Its entrance comes with a sequence of effects and its own music cue; it
/// summons on every seventh attack and otherwise strikes with one of six elements. It hits harder the
/// longer the raid lasts, and each hit counts twice towards its score and its combo.
class GameMonsterBossRaid3 : public GameMonsterBossRaid1 {
public:
    static constexpr int SUMMON_CYCLE = 7;
    static constexpr int64_t MINION_ID = 260;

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
    RoutineSlot subAppearRoutine;
    int attackCount = 0;
};

}  // namespace ember
