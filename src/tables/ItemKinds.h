#pragma once

#include <cstdint>
#include <optional>

#include "tables/types/ItemType.h"
#include "tables/types/SiegeRewardType.h"

// What the item table alone can tell of an item.

namespace ember {

constexpr bool IsEquipmentItemType(ItemType type) {
    return type >= ItemType::WEAPON && type <= ItemType::CHAKRAM;
}

/// Absent for an unknown item, and for one that is no currency, material or equipment.
std::optional<SiegeRewardType> GetSiegeRewardTypeBySiegeRewardItemId(int64_t itemId);

}  // namespace ember
