#pragma once

#include <optional>

#include "battle/actors/GameMonsterContent.h"

namespace ember {

/// The boss of the first boss raid, and the base of every other raid boss. It fights by the boss protocol
/// with hit points that no fight exhausts, so its score is all that ends the raid's reward. The other raid
/// bosses build their attacks from the zooms, summons and slow-downs it offers.
class GameMonsterBossRaid1 : public GameMonsterContent {
public:
    bool IsRaidBoss() const override { return true; }

protected:
    /// A summon of minions in a row between the boss and the demon, after a slowed zoom.
    struct Summon {
        float firstWait = 0;
        float slowSeconds = 1;
        float knockBack = 4;
        int64_t minionId = 0;
        int count = 10;
    };

    /// An entrance from the right: the boss starts as far beyond its place as the demon is before it,
    /// times `distanceShare`, and walks in. Within `slowZone` of its place it turns to its landing pose,
    /// unless it `landsInZone`, where the walk ends at once.
    struct WalkIn {
        float distanceShare = 1;
        float speedShare = 1;
        float slowZone = 0;
        bool landsInZone = false;
        std::optional<float> animationSpeed;
    };

    /// A zoom that leaves the top marker where it is, and remembers its sizes for the way back.
    struct Zoom {
        Vector3 top;
        float startSize = 0;
        float endSize = 0;
    };

    /// A skill taken in turn: its place in the boss's skill row, and the row's length.
    struct SkillTurn {
        size_t index = 0;
        size_t count = 0;
    };

    /// Death and every groggy state stop a raid boss's attack routines.
    static bool EndsAttackRoutines(MonsterState state);

    void PrepareEntrance() override;
    virtual double RaidHp() const;

    /// Starts a zoom to this share of the size, and returns what it takes to zoom back.
    Zoom ZoomIn(float share, float seconds);
    void ZoomBack(const Zoom& zoom, float seconds);
    /// The special attack of several raid bosses: a short zoom in slow motion while the attack plays.
    Routine SpecialAttackRoutine();
    Routine SummonAttackRoutine(Summon summon);
    void SummonMinions(int64_t minionId, int count);
    Routine WalkInRoutine(WalkIn walk);
    void SetAnimationSpeed(float speed);
    /// The growth of the boss's blows with the fight's time: `perSecond` points a second over 100.
    static double DamageGrowth(double perSecond);
    /// Sets `UseSkillId` to the next of the boss's skills in turn and counts the turn; nothing for a boss
    /// without skills.
    std::optional<SkillTurn> TakeSkillInTurn(int& attackCount);

private:
    void StepLeft(float speed);
};

}  // namespace ember
