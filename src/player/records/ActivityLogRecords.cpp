/*
 * Names the fields of the activity log for a `Fields` visitor, one activity's running total nested
 * inside the group.
 */
#include "player/records/ActivityLogRecords.h"

namespace ember {

void UserActivityLogData::Describe(Fields& f) {
    f("ActivityType", ActivityType);
    f("ActivityValue", ActivityValue);
}

// One filled collection is enough; a group with all seven empty is not valid. A collection added
// to the struct has to be added here as well as in `Describe`.
bool UserActivityLogGroupData::IsValidData() const {
    return !ActivityLogMap.empty() || !SelledExchangeDBKeySet.empty() || !BuyStoreItemMap.empty() ||
           !FirebaseErrorLogMap.empty() || !BlackMarketItemMap.empty() || !UsedTotalItemMap.empty() ||
           !AddedTotalItemMap.empty();
}

void UserActivityLogGroupData::Describe(Fields& f) {
    f("ActivityLogMap", ActivityLogMap);
    f("SelledExchangeDBKeySet", SelledExchangeDBKeySet);
    f("BuyStoreItemMap", BuyStoreItemMap);
    f("FirebaseErrorLogMap", FirebaseErrorLogMap);
    f("BlackMarketItemMap", BlackMarketItemMap);
    f("UsedTotalItemMap", UsedTotalItemMap);
    f("AddedTotalItemMap", AddedTotalItemMap);
}

}  // namespace ember
