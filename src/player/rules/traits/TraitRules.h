#pragma once

#include "player/rules/CommonErrorType.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

NAMED_ENUM(LevelUpTraitErrorType,
    NONE = 0,
    MAX_TRAIT_LEVEL = 1,
    IS_NOT_MAX_PREV_TRAIT_LEVEL = 2,
    NOT_ENOUGH_COST = 3,
    UNKNOWN = 4,
);

/// The tree of traits, which apples of life raise. A group has a root, three branches, and a leaf on each
/// branch. Each opens when the one before it is at its maximum, and any full leaf opens the next group.
/// These rules check the prices; the caller pays.
class TraitRules : public Rules {
public:
    using Rules::Rules;

    int GetTraitLevel(int64_t traitId) const;
    int GetTotalTraitLevel() const;
    bool IsMaxTraitLevel(int64_t traitId) const;

    /// Whether the trait is open.
    bool IsMaxPrevTraitLevel(int64_t traitId) const;

    bool CanLevelUpTrait(int64_t traitId, LevelUpTraitErrorType& error) const;
    bool LevelUpTrait(int64_t traitId, LevelUpTraitErrorType& error);

    /// In blue gems.
    Decimal GetResetTraitCost() const;
    Decimal GetUsedTotalAppleCount() const;
    bool CanResetTraitLevel(CommonErrorType& error) const;

    /// Takes back every level, and gives back the apples. When none were spent it is false, with no error.
    bool ResetTraitLevel(Decimal& usedAppleCount, CommonErrorType& error);

    static StatData GetTraitStatValue(int64_t traitId, int traitLevel);
    double GetTraitStatValue(StatType type) const;
    void UpdateTraitStat();

private:
    bool HasFullLeaf(int groupId) const;
    bool IsFull(int groupId, int traitNo) const;
};

}  // namespace ember
