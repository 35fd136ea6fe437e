#pragma once

#include <cstddef>
#include <cstdint>

namespace ember {

class GamePlayer;

/// What the wing companion lends the player's blows and guard. Neutral until its skill sets them.
class GameWingSkill {
public:
    /// The skill that the wing fires when a stroke of hate of the x128 rung lands.
    void TriggerWingSkill();
    void Hide();

    bool HasEquipped() const;
    void Show(GamePlayer& owner);
    void SetLook(GamePlayer& owner);
    void UseWingSkill(GamePlayer& owner, bool isPvp);
    /// Readies berserk mode's boost.
    void BloodTime(GamePlayer& owner);
    void RealEncroachingAbyss(GamePlayer& owner);
    void BrilliantDarkness(GamePlayer& owner);
    /// Whether its bleeding fires at this hit of a target, which has taken that many hits.
    bool UseHitCountSkill(int hitCount);
    /// A parameter of the equipped wing's skill; the bleeding reads its seconds at 1 and its share of the
    /// target's maximum hit points at 3.
    double SkillParam(size_t index) const;

    int SkillId = 0;  // The player's skill that the wing strengthens.
    int AddSkillRange = 0;
    float AddSkillPower = 0;
    double AbyssDamage = 1;
    float AbyssFinalDmg = 0;
    float WingFinalDamage = 0;
    float ReduceFinalDamage = 0;
    double WingPower = 0;
    double WingModStrokeOfDmg = 0;
    double BloodTimeBerserkerPower = 0;
    float StrokeofNightmareDamage = 0;
    float ReduceAttackSpeed = 0;
    float MOD_DAMAGE_REDUCTION = 0;
    float MOD_REGISTANC_PVP_DAMAGE_REDUCTION = 0;  // Lowers the other fighter's damage reduction.
    float MOD_REGISTANCE_FIXED_DMG = 0;
    float SKILL_CHANCE_DARKNESS_SLASH = 0;
    float SKILL_COOLTIME_ACCELERATION = 0;
    float REDUCE_SKILL_COOLTIME_ACCELERATION = 0;  // Slows the other fighter's cooling skills.
    double WingBarrier = 0;
    double BloodTimeBerserkerDuration = 0;  // A share added to berserk mode's length.
    float AttackSpeed = 0;                  // A share added to the attack speed.
    bool CanImmortalWingSkill = false;      // Armed by its skill: the next decision repeats a skill.
};

}  // namespace ember
