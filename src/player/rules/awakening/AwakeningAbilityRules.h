#pragma once

#include "player/rules/Rules.h"
#include "player/rules/awakening/AwakeningErrors.h"
#include "tables/types/PromotionType.h"
#include "tables/values/StatData.h"

namespace ember {

/// Each class's nine awakening abilities, in a grid of three by three. A "reset" draws the next card of a
/// deck that was shuffled once, and raises that cell. Indices 0 to 8 are the cells, row by row, and 9 to 15
/// are the bingo lines through them. Reach it as `state.Awakening().Abilities()`.
class AwakeningAbilityRules : public Rules {
public:
    /// Cells and lines.
    static constexpr int INDEX_COUNT = 16;

    using Rules::Rules;

    /// Each cell as often as it can be raised.
    static std::vector<int> ShuffledDeck();

    /// That of a line is its lowest cell's, rounded down to tens.
    int GetCharacterAwakeAbilityLevel(PromotionType type, int index) const;
    int GetTotalCharacterAwakeAbilityLevel(PromotionType type, bool includeBingoAbility) const;
    bool IsMaxCharacterAwakeAbilityLevel(PromotionType type) const;

    /// A cell or the diagonal gives a multiplier, under the stat `NONE`; any other line gives a stat. At
    /// level 0 it is that of `initLevel`, for a preview.
    StatData GetCharacterAwakeAbilityStat(PromotionType type, int index, int initLevel) const;

    /// For one of the ten awakening stats. It is 1 until the abilities are open.
    double MultiplierOfStat(PromotionType type, int statIndex) const;
    std::vector<StatData> StatsOfLines(PromotionType type) const;

    Decimal GetResetCharacterAwakeAbilityCost(PromotionType type) const;
    bool CanResetCharacterAwakeAbility(PromotionType type,
                                       CanResetCharacterAwakeAbilityErrorType& error) const;

    /// Pays for one draw, and makes it.
    bool ResetCharacterAwakeAbility(PromotionType type, CanResetCharacterAwakeAbilityErrorType& error);
    void ShowResetCharacterAwakeAbility(CanResetCharacterAwakeAbilityErrorType error) const;

private:
    bool AreOpen(PromotionType type) const;
};

}  // namespace ember
