#pragma once

#include <cstdint>

namespace ember {

/// What the wing companion lends the player's blows and guard. Neutral until its skill sets them.
class GameWingSkill {
public:
    /// The skill that the wing fires when a stroke of hate of the x128 rung lands.
    void TriggerWingSkill();
    void Hide();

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
    float MOD_REGISTANCE_FIXED_DMG = 0;
    float SKILL_CHANCE_DARKNESS_SLASH = 0;
    double WingBarrier = 0;
};

}  // namespace ember
