#pragma once

#include <cstdint>

#include "tables/shared/SoulSkillType.h"

namespace ember {

class GamePlayer;

/// What the soul companion lends the player's blows. The values are neutral until its skill sets them.
class GameSoulSkill {
public:
    /// The soul's skill stores the damage that it cut while it is this one.
    enum class SkillKind {
        NONE,
        EarthFury
    };

    /// Whether the player has a soul equipped.
    bool HasEquipped() const;
    void Show(GamePlayer& owner);
    void Hide();
    /// Only the look that the player chose, without its skills.
    void SetLook(GamePlayer& owner);
    /// Its skills that may fire with each attack decision.
    void UseSoulSkill(GamePlayer& owner, bool isPvp);
    /// That skill, when it is the one equipped: the fighters call it at a blow, a hit taken or a miss.
    void UseSoulSkill(GamePlayer& owner, vantel::SoulSkillType type, bool isPvp);
    /// Its skills that answer damage over time.
    void TriggerSoulSkill(GamePlayer& owner, double damage);
    void BerserkerPower(GamePlayer& owner);

    SkillKind Skill = SkillKind::NONE;
    int TargetCount = 0;
    float FireFuryPower = 1;  // Above 1, it multiplies one target's damage once.
    float SoulFinalDamage = 0;
    float MoonlightFavorResurrectionDamage = 1;
    float MOD_SOUL_EVA = 0;
    float MOD_SOUL_ACC = 0;
    float HEAD_SHOT_CHANCE = 0;
    float StrokeofNightmareDamage = 0;
    float MOD_PVP_FINAL_DMG = 0;
    float MOD_REGISTANC_PVP_DAMAGE_REDUCTION = 0;  // Lowers the other fighter's damage reduction.
    float StunChance = 0;
    float StunTime = 0;
    float SilenceChance = 0;
    float SilenceTime = 0;
    double SilenceAddDamage = 0;
    double EnemyIncreaseDamage = 0;
    double ReduceDamage = 0;
    double EarthFuryAccrueDamage = 0;
    float EarthFuryReduceSpeed = 1;
    double SoulBarrier = 0;
    float BloodPowerEffectRegistance = 0;
    bool IsDamageImmunityActive = false;
    float ATK_SPEED = 0;                    // A share added to the attack speed.
    float RESTORATION_REDUCE_HP = 0;        // A share taken from the other fighter's healing.
    float MOD_REDUCE_PVP_ATTACK_SPEED = 0;  // A share taken from the other fighter's attack speed.
    int EnemyResurrectionCount = 0;         // The other fighter's revivals, for its revival skill.
};

}  // namespace ember
