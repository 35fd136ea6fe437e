#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// What the skills of one fighter's companions are doing to cooldowns just now.
struct CompanionCooldownEffects {
    // `SKILL_COOLTIME_ACCELERATION`: added to the speed of the fighter's own cooldowns, which is 1 at first.
    float soulAcceleration = 0;
    float wingAcceleration = 0;
    float beastDemonAcceleration = 0;

    // `REDUCE_SKILL_COOLTIME_ACCELERATION`: taken from the speed of the opponent's.
    float wingSlowdown = 0;
    float beastDemonSlowdown = 0;

    // `REDUCE_SKILL_COOLTIME`: seconds off each cooldown that the fighter starts.
    float beastDemonReduction = 0;
};

/// The cooldowns of skills, and the values with which a skill fights. Times are seconds of game time, and
/// nothing here is saved. Every value of a skill that is not in the table is 0.
class SkillCooldownRules : public Rules {
public:
    using Rules::Rules;

    /// One frame of countdown for every owned skill. Only a fight between players has `opposing` companions.
    void UpdateSkillCooltime(const CompanionCooldownEffects& own,
                             const CompanionCooldownEffects& opposing = {});

    /// Starts the cooldown of an equipped skill. The opponent in a fight between players can lengthen it.
    void ResetSkillCoolTime(int64_t skillId, const CompanionCooldownEffects& own,
                            PlayerState* opponent = nullptr);

    /// Starts the short pause of all skills that follows the use of any.
    void ResetSkillDelayTime();

    void ClearSkillCooltime();

    /// Makes one of the equipped skills ready, which it may already be.
    void UpdateRandomSkillCooltimeClear();

    /// These are 0 for a skill that is not equipped.
    float GetRemainSkillCooltime(int64_t skillId) const;
    float GetSkillDelayTime(int64_t skillId) const;

    /// Before and after the reduction by arousal.
    static float GetMaxSkillCooltime(int64_t skillId);
    float GetSkillCoolTime(int64_t skillId) const;

    /// In the distances between monsters.
    int GetSkillRange(int64_t skillId) const;
    int GetSkillAttackCount(int64_t skillId) const;
    double GetSkillBaseDamageMod(int64_t skillId) const;
    float GetSkillEffectTime(int64_t skillId) const;

private:
    // Nothing counts with it; each slot keeps its own cooldown.
    [[maybe_unused]] int32_t skillCoolTimeCount = 0;
};

}  // namespace ember
