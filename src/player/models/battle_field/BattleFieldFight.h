#pragma once

#include <cstdint>
#include <map>

namespace ember {

/// The monster of a battle field region that the demon is fighting.
struct BattleFieldMonsterCache {
    /// What the monster's attribute does to a fight.
    enum class Attribute {
        NONE = 0,
        StrongAttack = 2,
        StrongHP = 3,
        DecreaseDamage = 4,
        DecreaseCriticalChance = 5
    };

    Attribute AttributeType = Attribute::NONE;
    double Param0 = 0;
    int RegionId = -1;
    bool IsBoss = false;
};

/// Whose flag stands over a region.
struct BattleFieldFlagStatus {
    bool IsMyFlag = false;
};

/// The flag fight that the server has started: the debuff stacks of both sides and the defender's hit points.
struct BattleFieldFlagBattleStatus {
    static constexpr float FULL_HP_RATIO = 100;

    int attackerDebuffCount = 0;
    int defenderDebuffCount = 0;
    float currentHpRatio = FULL_HP_RATIO;  // Percent of the defender's maximum.
};

/// What a fight in the battle field, or in the world battle field, knows of its content.
struct BattleFieldFight {
    bool IsInContent = false;  // `IsBattleField`, or `IsWorldBattleField`.
    bool EnableFlag = false;
    BattleFieldMonsterCache CurrentMonsterCache;
    std::map<int, BattleFieldFlagStatus> MapBattleFieldFlagStatusById;  // By region.
    bool IsFlagBattle = false;  // `IsBattleFieldFlag`, or `IsWorldBattleFieldFlag`.
    int StartIncreasingWave = 0;
    double BattleFieldDamagerRate = 0;
    double ReservationEndTime = 0;  // Seconds.
    BattleFieldFlagBattleStatus FlagBattleStatus;
};

/// The battle field's fight, and the world battle field's.
const BattleFieldFight& BattleFieldFightOf(bool isWorld);
/// The world battle field model's side of `BattleFieldFightOf`.
const BattleFieldFight& WorldBattleFieldFight();
/// Out of both battle fields and their flag fights. Left on, a mark makes the next fight read as the field's,
/// or as a flag fight.
void ClearBattleFieldMarks();
/// The flag battle's boss damage bonus, in percent.
int BattleFieldFlagBossDmgBuffRatio();

}  // namespace ember
