#include "player/rules/store/StoreRules.h"

#include "player/records/PlayerRecords.h"

namespace ember {

int StoreRules::GetBuyStoreItemCount(int64_t storeId) const {
    return records.userSubDataInfo.BuyStoreItemMap.ValueOr(storeId);
}

}  // namespace ember
