/*
 * Sorts an item into a siege reward type by finding its row and testing the row's type, giving
 * nothing when either fails.
 */
#include "tables/ItemKinds.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "tables/GameTables.h"
#include "tables/rows/ItemRows.h"

namespace ember {

std::optional<SiegeRewardType> GetSiegeRewardTypeBySiegeRewardItemId(int64_t itemId) {
    const ItemInfoData* item = GameTables::ItemInfoTable().TryGetValue(itemId);
    if (!item) {
        return std::nullopt;
    }

    if (item->Type == ItemType::COST) {
        return SiegeRewardType::COST;
    }
    if (item->Type == ItemType::MATERIAL) {
        return SiegeRewardType::MATERIAL;
    }
    if (IsEquipmentItemType(item->Type)) {
        return SiegeRewardType::EQUIPMENT;
    }
    // An unknown id has already returned quietly; only a row whose type fits no branch above is
    // logged.
    DebugWrapper::LogError(
        Format("{0} 은 정의되지 않은 아이템 타입이기에 siegeRewardType 을 정의할 수 없음", item->Type));
    return std::nullopt;
}

}  // namespace ember
