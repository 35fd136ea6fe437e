#pragma once

#include "battle/actors/GameMonsterContent.h"

namespace ember {

/// The boss of a battle field fight, on the server's battle field and on the world battle field. It never
/// dies of damage: emptied, it rises as the next wave with more hit points, and a blow's excess carries into
/// the waves after, up to a limit. It runs in from the right, drains the demon more with each wave, knocks
/// it back every few waves, and hits harder while much of the day's time is left. The score is its waves
/// and the share of the current one taken.
class GameMonsterBattleField : public GameMonsterContent {
public:
    void Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId, int sortingOrder) override;
    void GetHurt(double damage) override;
    double GetAddModDamage() const override;
    Routine AppearStartRoutine() override;
    int GetMaxGroggyReachingCount() const override;

    /// The level of the next wave, whose step grows every few waves up to a cap.
    int SetNextLevel(int monsterLevel);
    /// The hit points of a wave at that level; 0 when the monster or the level has no row.
    double GetMonsterHp(int monsterLevel) const;
    void SetScore(double damage);

    int WavePerLevel() const { return _wavePerLevel; }
    int KnockbackCount() const { return _knockbackCount; }

protected:
    void Update() override;

private:
    /// Empties into the next waves; the excess clears further ones up to the table's limit.
    void ChangeWave(double overflow);

    int _wavePerLevel = 0;
    int _knockbackCount = 0;
};

}  // namespace ember
