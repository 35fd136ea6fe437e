#include "screens/store/CashStoreGrant.h"

#include "core/log/DebugWrapper.h"
#include "player/UserInfoManager.h"
#include "player/ports/ItemSpending.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "services/store/CashStoreRows.h"
#include "services/store/ProductDto.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tables/rows/StoreRows.h"

namespace ember {
namespace {

/// Using a pass item is what starts the pass.
void GrantPass(int64_t passItemId) {
    ItemRules& items = UserInfoManager::Instance().Items();
    UserItemInfo* item = items.AddItemCount(passItemId, 1, LogSourceType::none);
    items.SetItemNew(item, false);
    items.UseItem(passItemId, 1, LogSourceType::store);
}

}  // namespace

bool CashStoreGrant::Grant(const ProductDto& record) {
    const StoreInfoData* row = FindCashStoreRow(record.id);
    if (!row || !UserInfoManager::Find()) {
        return false;
    }
    if (row->Id == GameVariables::MonthlyPassStoreId) {
        GrantPass(GameVariables::TorchPassId);
    } else if (row->Id == GameVariables::AdPassStoreId) {
        GrantPass(GameVariables::AdPassId);
    } else {
        UserInfoManager::Instance().Items().AddItemCount(row->SellItemId, Decimal(row->SellItemCount),
                                                         LogSourceType::store);
    }
    // The server counts the goods in the currencies that it holds from the same row, and holds a pass.
    RequestCurrencyGrant(vantel::CurrencyGrantSource::StorePurchase, row->Id);
    DebugWrapper::LogFormat("The goods of {0} were granted", record.id);
    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::SUB_DATA, LocalSaveDataType::ITEM});
    return true;
}

void CashStoreGrant::Install() {
    QXIAPManager::Instance().SetProductGrant(&CashStoreGrant::Grant);
}

}  // namespace ember
