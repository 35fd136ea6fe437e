#pragma once

#include <optional>

#include "engine/base/OrderedSet.h"
#include "player/rules/Rules.h"
#include "tables/types/ItemType.h"
#include "tables/values/StatData.h"

namespace ember {

/// The sockets of equipment, and the options that are crafted into them.
class CraftingRules : public Rules {
public:
    using Rules::Rules;

    /// What an option gives on pieces of that item. Absent when either is unknown.
    std::optional<StatData> GetEquipmentCraftingStat(int64_t itemId, int64_t optionId) const;
    OrderedSet<StatType> GetAvailableCraftingStatTypeByItemType(ItemType type);
};

}  // namespace ember
