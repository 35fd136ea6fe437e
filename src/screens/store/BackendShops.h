#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "tables/types/StoreItemType.h"
#include "tables/values/DropItemData.h"

// The shops whose sale the backend decides: the guild's, the covenant's, the ranking events' and the battle
// pass. Each is defined beside its feature's model.

namespace ember {

/// Whether the shop of that type sells the store product now. It is asked before anything is spent.
bool HasBackendShopProduct(StoreItemType type, int64_t storeId);

/// Sends the purchase of `count` and gives the rewards that the backend granted, or nothing when it refused.
Task<std::optional<std::vector<DropItemData>>> PurchaseFromBackendShop(StoreItemType type, int64_t storeId,
                                                                       int count);

/// Whether the rewards of that shop are saved whole once they have been granted.
bool SavesAllAfterBackendShop(StoreItemType type);

}  // namespace ember
