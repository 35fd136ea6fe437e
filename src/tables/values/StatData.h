#pragma once

#include "tables/types/StatType.h"
#include "tables/types/UserPassiveType.h"

namespace ember {

/// An amount of one stat. The type `NONE` stands for no stat.
struct StatData {
    StatType Type{};
    double Value = 0;

    bool operator==(const StatData&) const = default;
};

/// One line of a piece of equipment's stats. The type `NOT_USED` marks the line of its skill.
struct EquipmentStat {
    StatType Type{};
    double Value = 0;
};

/// What a piece of equipment gives when a soldier wears it.
struct SoldierEquipmentStat {
    int64_t SoldierId = 0;
    ember::StatType StatType{};
    double StatValue = 0;
    double AppliedRatio = 0;
    double BonusStatValue = 0;
};

/// A passive of the dark powers, at the level that they sum to.
struct PassiveData {
    UserPassiveType Type{};
    int Level = 0;
    double Value = 0;

    bool operator==(const PassiveData&) const = default;
};

}  // namespace ember
