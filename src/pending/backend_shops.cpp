/*
 * Offers no product for any store type. A purchase finishes with nullopt rather than an empty list
 * of drops.
 */
#include "screens/store/BackendShops.h"

namespace ember {

bool HasBackendShopProduct(StoreItemType, int64_t) {
    return false;
}

Task<std::optional<std::vector<DropItemData>>> PurchaseFromBackendShop(StoreItemType, int64_t, int) {
    co_return std::nullopt;
}

bool SavesAllAfterBackendShop(StoreItemType) {
    return false;
}

}  // namespace ember
