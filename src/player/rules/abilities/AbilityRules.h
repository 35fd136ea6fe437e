#pragma once

#include "player/rules/Rules.h"
#include "player/rules/abilities/AbilitySlots.h"
#include "tables/values/StatData.h"

namespace ember {

/// The ability slots of each class. They open with promotions, and dark stones reroll the stats in them.
class AbilityRules : public Rules {
public:
    using Rules::Rules;

    /// How many slots of the class the current promotion opens.
    int GetMaxAbilityCount(PromotionType type) const;

    /// The slots themselves, which move when more open. Null for a class whose slots were never made.
    AbilitySlotList* GetAbilityStatList(PromotionType type) const;

    /// The class's slots, which are made if need be.
    AbilitySlotList& MakeEmptyAbilityStat(PromotionType type);

    /// Adds the slots that have opened, if the class has its slots yet.
    void OpenAbilityStatSlot(PromotionType type);

    void ToggleLockAbilityStat(UserAbilityStatInfo* userData);
    bool IsAbilityStatLockAll(PromotionType type) const;

    /// Whether a reroll would lose a stat of legend grade or better.
    bool CheckUnlockLegendStat(PromotionType type) const;
    int GetAbilityStatAboveMythicCount(PromotionType type) const;

    /// Of all classes, and of just the myth grade.
    int GetTotalAbilityMythStatCount() const;

    /// In dark stones.
    int GetResetAbilityCost(PromotionType type) const;
    bool CanResetAbility(PromotionType type) const;

    /// Rerolls the unlocked slots. The caller pays.
    bool ResetAbility(PromotionType type);

    /// What a stat gives in a slot of that class. Later classes multiply it.
    static StatData GetUserAbilityStatData(PromotionType type, int64_t abilityStatId);

    void UpdateAbilityStat();
    double GetAbilityStatValue(StatType type) const;
};

}  // namespace ember
