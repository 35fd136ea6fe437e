#pragma once

#include "player/records/ItemRecords.h"
#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/StatType.h"

namespace ember {

/// The pieces of equipment, and those that the character wears.
class EquipmentRules : public Rules {
public:
    using Rules::Rules;

    UserEquipmentInfo* AddEquipment(int64_t itemId, int upgrade, LogSourceType source,
                                    bool isNewEvent = true);
    /// Null for a piece that is not held.
    UserEquipmentInfo* GetEquipment(int64_t dbKey) const;
    bool IsEquippedEquipment(int64_t dbKey) const;

    OrderedMap<StatType, double> GetEquipmentStatValueById(int64_t itemId, int upgrade) const;

    void UpdateEquipmentTotalStat();
    int GetTotalEquipmentCount() const;
    int GetMaxEquipmentCount() const;
};

}  // namespace ember
