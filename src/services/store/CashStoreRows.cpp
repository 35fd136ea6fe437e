#include "services/store/CashStoreRows.h"

#include "services/store/QXIAPManager.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"

namespace ember {

const StoreInfoData* FindCashStoreRow(const std::string& productId) {
    if (productId.empty()) {
        return nullptr;
    }
    for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
        if (row.CashItemType != IAPItemType::NONE &&
            QXIAPManager::GetProductIdByIAPItemType(row.CashItemType) == productId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace ember
