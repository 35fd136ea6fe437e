#pragma once

#include "battle/actors/GameMonsterContent.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

/// A content boss that never dies of damage in its own content: emptied, it rises as the next wave at a
/// higher level with more hit points, and a blow's excess carries into the waves after, up to a limit. Every
/// few waves it knocks the demon back. The battle field's boss and the event dungeon's bosses are such.
class GameMonsterWaves : public GameMonsterContent {
public:
    /// How the waves rise, as the content's settings give it.
    struct WaveRules {
        int wavePerLevel = 0;
        /// The waves between growths of the level step: 0 never; -1 divides every wave.
        int increaseCycle = 0;
        int increaseLevel = 0;
        int maxIncreaseLevel = 0;
        /// How many further waves one blow may clear beyond the first.
        int calculateCount = 0;
        int knockbackCount = 0;
        float knockbackPower = 0;
        bool isKnockback = false;
        bool isFixedMonsterLevel = false;
        double startIncreasingWave = 0;
        double hpRate = 0;
    };

    void GetHurt(double damage) override;

    /// The level of the next wave, whose step grows every few waves up to a cap.
    int SetNextLevel(int monsterLevel);
    /// The hit points of a wave at that level; 0 when the monster or the level has no row.
    double GetMonsterHp(int monsterLevel) const;
    virtual void SetScore(double damage) = 0;

    int WavePerLevel() const { return _wavePerLevel; }
    int KnockbackCount() const { return _knockbackCount; }

protected:
    virtual WaveRules Rules() const = 0;
    /// The content in which an emptied boss rises instead of dying.
    virtual ThemeContentsType WaveContents() const = 0;
    /// What the content multiplies each wave's hit points by.
    virtual double HpFactor() const { return 1; }
    /// The first wave, and the first level step.
    void StartWaves();

private:
    /// Empties into the next waves; the excess clears further ones up to the rules' limit.
    void ChangeWave(double overflow);

    int _wavePerLevel = 0;
    int _knockbackCount = 0;
};

}  // namespace ember
