/*
 * Records store purchases and pass state in the player's sub data. Each of the three writing
 * methods changes records.userSubDataInfo first and then requests a SUB_DATA save, so the save
 * request follows the change it covers. The life cycle methods have empty bodies.
 */
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/store/StoreRules.h"

namespace ember {

LifeCycleRules& PlayerState::LifeCycle() {
    return Rule<LifeCycleRules>();
}

void LifeCycleRules::MakeNewData(const std::string&) {}

void LifeCycleRules::InitUserData() {}

StoreRules& PlayerState::Store() {
    return Rule<StoreRules>();
}

// Adds to the running total for this store item and does not replace it: buying 2 and then 3
// raises the total by 5. The count is not checked, so a negative one would lower it.
void StoreRules::BuyStoreItem(int64_t storeId, int count) {
    records.userSubDataInfo.BuyStoreItemMap[storeId] += count;
    services.Save(LocalSaveDataType::SUB_DATA);
}

// Calling this again leaves the flag true but requests another save.
void StoreRules::ActivateAdPass() {
    records.userSubDataInfo.IsAdPassActivated = true;
    services.Save(LocalSaveDataType::SUB_DATA);
}

// Overwrites the earlier purchase time, so only the latest one is kept.
void StoreRules::SetMonthlyPassBuyTime(int64_t time) {
    records.userSubDataInfo.MonthlyPassBoughtTimeTick = time;
    services.Save(LocalSaveDataType::SUB_DATA);
}

// Does not consult MonthlyPassBoughtTimeTick: the remaining time is 0 even directly after
// SetMonthlyPassBuyTime.
int64_t StoreRules::GetMonthlyPassRemainTime() const {
    return 0;
}

}  // namespace ember
