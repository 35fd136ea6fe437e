/*
 * Finds the store row behind an app-store product id, first by the row's own cash item and then,
 * for an ad-removal package, through the ad removal's product. Both paths end in the same table
 * scan, and the result points into the table, so callers do not own it.
 */
#include "services/store/CashStoreRows.h"

#include "sdk/static_data/VantelStaticData.h"
#include "services/store/QXIAPManager.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

namespace ember {
namespace {

const StoreInfoData* RowOfCashItem(const std::string& productId) {
    for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
        // Rows with no cash item are skipped before a product id is looked up for them; of several
        // matches the first wins.
        if (row.CashItemType != IAPItemType::NONE &&
            QXIAPManager::GetProductIdByIAPItemType(row.CashItemType) == productId) {
            return &row;
        }
    }
    return nullptr;
}

bool IsAdRemovalPackage(const std::string& productId) {
    const auto& data = vantel::VantelStaticData::Get();
    return data.HasShared() && data.Shared().adRemovePackageData.Find(
                                   &vantel::AdRemovePackageData::inAppProductId, productId) != nullptr;
}

}  // namespace

const StoreInfoData* FindCashStoreRow(const std::string& productId) {
    if (productId.empty()) {
        return nullptr;
    }
    if (const StoreInfoData* row = RowOfCashItem(productId)) {
        return row;
    }
    // A discounted ad removal is the ad removal under another price.
    if (IsAdRemovalPackage(productId)) {
        return RowOfCashItem(QXIAPManager::GetProductIdByIAPItemType(IAPItemType::ADREMOVE));
    }
    return nullptr;
}

}  // namespace ember
