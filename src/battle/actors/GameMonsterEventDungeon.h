#pragma once

#include "battle/actors/GameMonsterDragon.h"
#include "battle/actors/GameMonsterWaves.h"

namespace ember {

/// The boss of a summon event's dungeon, a timed score attack. It rises wave after wave by the event's
/// rules, drains the demon more with each wave, and shows the score of its waves as it is hit. A boss
/// template may carry this class itself, with the plain attacks of a monster; the five event bosses with
/// attack sets of their own derive from it.
class GameMonsterEventDungeon : public GameMonsterWaves {
public:
    Routine AppearStartRoutine() override;
    void SetScore(double damage) override;

protected:
    void Update() override;
    void PrepareEntrance() override;
    void ResetScoreText() override;
    WaveRules Rules() const override;
    ThemeContentsType WaveContents() const override { return ThemeContentsType::EVENT_DUNGEON; }
};

/// Summons and a stun in a cycle of five; it stands frozen until the demon comes close.
class GameMonsterEventDungeon2 : public GameMonsterEventDungeon {
public:
    static constexpr int64_t MINION_ID = 220;

    void SetState(MonsterState state) override;
    void StartAttack() override;
    Routine AppearStartRoutine() override;

    int AttackCount() const { return attackCount; }

protected:
    void PrepareEntrance() override;
    GroggyStaging Groggy() const override;

private:
    RoutineSlot summonAttackRoutine;
    RoutineSlot stunAttackRoutine;
    int attackCount = 0;
};

/// A dragon, whose flight ends at once when it is shocked.
class GameMonsterEventDungeon3 : public GameMonsterEventDungeon {
public:
    void SetState(MonsterState state) override;
    void OnRecvAnimationEvent(const std::string& eventName) override;
    void StartAttack() override;

    bool IsInFlight() const { return attacks.IsInFlight(); }

private:
    DragonAttacks attacks{*this, true};
};

/// Six elemental skills and a summon every seventh attack; it hits harder while much time is left.
class GameMonsterEventDungeon4 : public GameMonsterEventDungeon {
public:
    static constexpr int64_t MINION_ID = 260;

    void SetState(MonsterState state) override;
    void StartAttack() override;
    double GetAddModDamage() const override;
    Routine AppearStartRoutine() override;

    int AttackCount() const { return attackCount; }

protected:
    void PrepareEntrance() override;
    void ResetScoreText() override {}
    GroggyStaging Groggy() const override;

private:
    RoutineSlot summonAttackRoutine;
    RoutineSlot specialAttackRoutine;
    RoutineSlot subAppearRoutine;
    int attackCount = 0;
};

/// Its skills widen with its groggy level, it rises to a set level after each groggy, and it drains the
/// demon a second time by its own level. The demon is brought up to it.
class GameMonsterEventDungeon5 : public GameMonsterEventDungeon {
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
    void ResetScoreText() override {}
    GroggyStaging Groggy() const override;
    void OnGroggyEnd() override;

private:
    RoutineSlot summonAttackRoutine;
    RoutineSlot specialAttackRoutine;
    int attackCount = 0;
};

/// It walks in, zooms, summons and strikes from the air in turn, and knocks the demon back in its groggy.
class GameMonsterEventDungeon6 : public GameMonsterEventDungeon {
public:
    static constexpr int64_t MINION_ID = 1580;

    void SetState(MonsterState state) override;
    void StartAttack() override;
    double GetAddModDamage() const override;
    Routine AppearStartRoutine() override;
    int GetMaxGroggyReachingCount() const override;

protected:
    void PrepareEntrance() override;
    void ResetScoreText() override {}
    GroggyStaging Groggy() const override;
    void OnGroggyFrame(float maxGroggyTime) override;

private:
    RoutineSlot summonAttackRoutine;
    RoutineSlot specialAttackRoutine;
    int attackCount = 0;
    bool hasKnockedBack = false;
};

}  // namespace ember
