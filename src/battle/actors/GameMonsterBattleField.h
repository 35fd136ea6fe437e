#pragma once

#include "battle/actors/GameMonsterWaves.h"

namespace ember {

/// The boss of a battle field fight, on the server's battle field and on the world battle field. It rises
/// wave after wave by the battle field's rules, runs in from the right, drains the demon more with each
/// wave, and hits harder while much of the day's time is left. The score is its waves and the share of the
/// current one taken.
class GameMonsterBattleField : public GameMonsterWaves {
public:
    void Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId, int sortingOrder) override;
    double GetAddModDamage() const override;
    Routine AppearStartRoutine() override;
    int GetMaxGroggyReachingCount() const override;
    void SetScore(double damage) override;

protected:
    void Update() override;
    WaveRules Rules() const override;
    ThemeContentsType WaveContents() const override { return ThemeContentsType::BattleField; }
    double HpFactor() const override;
};

}  // namespace ember
