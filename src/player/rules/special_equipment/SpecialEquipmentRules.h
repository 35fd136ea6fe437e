#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// Cloaks, belts, wands and the other special equipment.
class SpecialEquipmentRules : public Rules {
public:
    using Rules::Rules;

    void UpdateSpecialEquipmentStat();
};

}  // namespace ember
