#pragma once

#include "player/rules/Rules.h"
#include "tables/types/ArousalStatType.h"
#include "tables/types/StatType.h"

namespace ember {

/// The arousal of skills, and the stats that owning them gives. Each step of arousal either improves the
/// skill itself or adds a stat.
class SkillArousalRules : public Rules {
public:
    using Rules::Rules;

    /// The price of leaving that step, in `SkillArousalCostId`.
    static Decimal GetSkillArousalCost(int64_t skillId, int arousal);

    /// The skill level that a step requires.
    static int GetUpgradeValueForArousal(int arousal);

    bool CanArouseSkill(int64_t skillId) const;

    /// The caller pays afterwards.
    bool ArouseSkill(int64_t skillId);

    /// The row of the arousal stat table that a step gives, or 0.
    static int64_t GetArousalStatId(int64_t skillId, int arousal);

    /// The sum of one kind of effect over the steps that the skill has reached.
    double GetArousalEffectValue(int64_t skillId, ArousalStatType statType) const;

    void UpdateSkillStat();
    double GetTotalSkillStatValue(StatType type) const;
};

}  // namespace ember
