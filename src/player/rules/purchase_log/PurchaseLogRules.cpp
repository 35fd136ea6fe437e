/*
 * Appends receipts to the list in the player's records and saves the log after each one.
 */
#include "player/rules/purchase_log/PurchaseLogRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"

namespace ember {

PurchaseLogRules& PlayerState::PurchaseLog() {
    return Rule<PurchaseLogRules>();
}

void PurchaseLogRules::AddPurchaseLogData(const UserPurchaseLogData& data) {
    records.purchaseLogList.push_back(data);
    services.Save(LocalSaveDataType::PURCHASE_LOG);
}

// This refers to the live list, so adding a receipt may move its elements.
const std::vector<UserPurchaseLogData>& PurchaseLogRules::GetPurchaseLogDataList() const {
    return records.purchaseLogList;
}

}  // namespace ember
