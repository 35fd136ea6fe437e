#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/json/Fields.h"
#include "engine/json/NumberKeyedMap.h"
#include "player/records/ActivityType.h"

namespace ember {

/// The running total of one activity.
struct UserActivityLogData {
    ember::ActivityType ActivityType{};
    Decimal ActivityValue;

    void Describe(Fields& f);
};

/// What the player has gained, spent and bought.
struct UserActivityLogGroupData {
    NumberKeyedMap<ActivityType, UserActivityLogData> ActivityLogMap;
    OrderedSet<int64_t> SelledExchangeDBKeySet;
    OrderedMap<int64_t, int64_t> BuyStoreItemMap;          // Store item ids, by server ticks.
    OrderedMap<int64_t, std::string> FirebaseErrorLogMap;  // Errors of the cloud service, by server ticks.
    OrderedMap<int64_t, int64_t> BlackMarketItemMap;       // Market item ids, by server ticks.
    OrderedMap<int64_t, Decimal> UsedTotalItemMap;
    OrderedMap<int64_t, Decimal> AddedTotalItemMap;

    bool IsValidData() const;

    void Describe(Fields& f);
};

}  // namespace ember
