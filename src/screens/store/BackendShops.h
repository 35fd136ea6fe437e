#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "tables/types/StoreItemType.h"
#include "tables/values/DropItemData.h"

// The shops whose sale the backend decides: the guild's, the covenant's, the ranking events' and the battle
// pass. The backend takes the price there, so the game pays only what a purchase's answer confirms.

namespace ember {

struct StoreInfoData;

/// What the backend sold of one purchase.
struct BackendShopSale {
    /// The units paid for on the server; the game mirrors that price.
    int units = 0;
    std::vector<DropItemData> rewards;
};

/// Whether the shop of that type sells the store product now. It is asked before anything is sent.
bool HasBackendShopProduct(StoreItemType type, int64_t storeId);

/// Sends the purchase of `count` and gives what the backend sold, or nothing when it sold none. Goods that
/// the backend does not mail (the guild shop's) are granted here, once.
Task<std::optional<BackendShopSale>> PurchaseFromBackendShop(StoreItemType type, int64_t storeId, int count);

/// The price of one unit of a store row. The guild and blood shops' products are priced in the backend's
/// shared data, which is what the backend charges.
Decimal StorePrice(const StoreInfoData& row);

/// Whether the rewards of that shop are saved whole once they have been granted.
bool SavesAllAfterBackendShop(StoreItemType type);

}  // namespace ember
