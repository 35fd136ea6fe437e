#pragma once

#include "player/records/ItemRecords.h"
#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"

namespace ember {

/// The pieces of equipment, and those that the character wears.
class EquipmentRules : public Rules {
public:
    using Rules::Rules;

    UserEquipmentInfo* AddEquipment(int64_t itemId, int upgrade, LogSourceType source,
                                    bool isNewEvent = true);
    void UpdateEquipmentTotalStat();
};

}  // namespace ember
