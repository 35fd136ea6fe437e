#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The soldiers and their equipment.
class SoldierRules : public Rules {
public:
    using Rules::Rules;

    bool IsEquippedSolderEquipment(int64_t dbKey) const;
    /// False when no soldier wears the piece.
    bool UnequipSoldierEquipment(int64_t dbKey);

    void UpdateSoldierTotalStat();
    void OpenNewSoldier();
};

}  // namespace ember
