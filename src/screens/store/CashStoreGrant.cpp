#include "screens/store/CashStoreGrant.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Resettable.h"
#include "player/UserInfoManager.h"
#include "player/ports/ItemSpending.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/store/CashStoreRows.h"
#include "services/store/ProductDto.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

Resettable<Task<>> lastDelivery;

const vantel::BeastDemonEventPackageData* FindEventPackage(const std::string& productId) {
    const auto& data = vantel::VantelStaticData::Get();
    if (productId.empty() || !data.HasShared()) {
        return nullptr;
    }
    return data.Shared().beastDemonEventPackageData.Find(&vantel::BeastDemonEventPackageData::inAppProductId,
                                                         productId);
}

/// The server mails an event package, once for the receipt.
void DeliverEventPackage(const vantel::BeastDemonEventPackageData& package, const ProductDto& record) {
    *lastDelivery = RequestCurrencyGrant(vantel::CurrencyGrantSource::BeastDemonEventPackagePurchase,
                                         package.id, record.transactionID);
    DebugWrapper::LogFormat("The event package of {0} was sent to be mailed", record.id);
}

}  // namespace

bool CashStoreGrant::Grant(const ProductDto& record) {
    if (!UserInfoManager::Find()) {
        return false;
    }
    if (const vantel::BeastDemonEventPackageData* package = FindEventPackage(record.id)) {
        DeliverEventPackage(*package, record);
        return true;
    }
    const StoreInfoData* row = FindCashStoreRow(record.id);
    if (!row) {
        return false;
    }
    if (row->Id == GameVariables::MonthlyPassStoreId) {
        UserInfoManager::Instance().Items().GrantPass(GameVariables::TorchPassId);
    } else if (row->Id == GameVariables::AdPassStoreId) {
        UserInfoManager::Instance().Items().GrantPass(GameVariables::AdPassId);
    } else {
        UserInfoManager::Instance().Items().AddItemCount(row->SellItemId, Decimal(row->SellItemCount),
                                                         LogSourceType::store);
    }
    // The server counts the goods in the currencies that it holds from the same row, and holds a pass, once
    // for the receipt.
    RequestCurrencyGrant(vantel::CurrencyGrantSource::StorePurchase, row->Id, record.transactionID);
    DebugWrapper::LogFormat("The goods of {0} were granted", record.id);
    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::SUB_DATA, LocalSaveDataType::ITEM});
    return true;
}

bool CashStoreGrant::Delivers(const std::string& productId) {
    return FindEventPackage(productId) || FindCashStoreRow(productId);
}

Task<> CashStoreGrant::LastDelivery() {
    return *lastDelivery;
}

void CashStoreGrant::Install() {
    QXIAPManager::Instance().SetProductGrant(&CashStoreGrant::Grant);
}

}  // namespace ember
