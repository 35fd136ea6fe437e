#include "screens/store/CashStoreGrant.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/log/DebugWrapper.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/ServerBalances.h"
#include "player/models/starter_package/StarterPackage.h"
#include "player/models/vip/Vip.h"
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
#include "tables/shared/ShopRows.h"
#include "tables/shared/VipRows.h"

namespace ember {
namespace {

const vantel::BeastDemonEventPackageData* FindEventPackage(const std::string& productId) {
    const auto& data = vantel::VantelStaticData::Get();
    if (productId.empty() || !data.HasShared()) {
        return nullptr;
    }
    return data.Shared().beastDemonEventPackageData.Find(&vantel::BeastDemonEventPackageData::inAppProductId,
                                                         productId);
}

const vantel::StarterPackageData* FindStarterPackage(const std::string& productId) {
    const auto& data = vantel::VantelStaticData::Get();
    if (productId.empty() || !data.HasShared()) {
        return nullptr;
    }
    return data.Shared().starterPackageData.Find(&vantel::StarterPackageData::inAppProductId, productId);
}

const vantel::VipData* FindVipLevel(const std::string& productId) {
    const auto& data = vantel::VantelStaticData::Get();
    if (productId.empty() || !data.HasShared()) {
        return nullptr;
    }
    return data.Shared().vipData.Find(&vantel::VipData::productId, productId);
}

/// Has the server deliver what the store sold, once for the receipt: the balances that it counts then. A
/// refusal keeps the purchase pending.
Task<std::optional<vantel::ServerDataCurrency>> Delivered(vantel::CurrencyGrantSource source, int64_t id,
                                                          ProductDto record, std::string what) {
    std::optional<vantel::ServerDataCurrency> balances =
        co_await RequestStoreDelivery(source, id, record.transactionID);
    if (!balances) {
        DebugWrapper::LogWarningFormat("The server did not take the {0} of {1}; it stays pending", what,
                                       record.id);
    }
    co_return balances;
}

/// The goods of a store row, as the game holds them, and then the server's count of the currencies that it
/// holds, so that a receipt delivered again, as after a lost answer, adds nothing twice. Signed in to no
/// character, the game has no count to take.
void GrantStoreGoods(const StoreInfoData& row, const std::optional<vantel::ServerDataCurrency>& counted) {
    ItemRules& items = UserInfoManager::Instance().Items();
    if (row.Id == GameVariables::MonthlyPassStoreId) {
        items.GrantPass(GameVariables::TorchPassId);
    } else if (row.Id == GameVariables::AdPassStoreId) {
        items.GrantPass(GameVariables::AdPassId);
    } else {
        items.AddItemCount(row.SellItemId, Decimal(row.SellItemCount), LogSourceType::store);
    }
    if (counted) {
        Player::TakeServerBalances(*counted);
    }
}

/// The server counts the goods in the currencies that it holds from the same row, and holds a pass, once for
/// the receipt; the game grants them only once it has.
Task<QXIAPManager::GrantResult> DeliverStoreGoods(const StoreInfoData* row, ProductDto record) {
    std::optional<vantel::ServerDataCurrency> counted;
    if (CountsAtTheServer()) {
        counted = co_await Delivered(vantel::CurrencyGrantSource::StorePurchase, row->Id, record, "goods");
        if (!counted) {
            co_return QXIAPManager::GrantResult::NOT_YET;
        }
    }
    GrantStoreGoods(*row, counted);
    DebugWrapper::LogFormat("The goods of {0} were granted", record.id);
    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::SUB_DATA, LocalSaveDataType::ITEM});
    co_return QXIAPManager::GrantResult::GRANTED;
}

/// The server raises the VIP level, without its price in gems, and mails the level's first-purchase rewards.
Task<QXIAPManager::GrantResult> DeliverVipLevel(int level, ProductDto record) {
    if (!co_await Delivered(vantel::CurrencyGrantSource::VipPurchase, level, record, "VIP level")) {
        co_return QXIAPManager::GrantResult::NOT_YET;
    }
    Player::Vip::SetVipLevel(level);
    co_return QXIAPManager::GrantResult::GRANTED;
}

/// The server mails a starter package; the offer is then over.
Task<QXIAPManager::GrantResult> DeliverStarterPackage(int packageId, ProductDto record) {
    if (!co_await Delivered(vantel::CurrencyGrantSource::StarterPackagePurchase, packageId, record,
                            "starter package")) {
        co_return QXIAPManager::GrantResult::NOT_YET;
    }
    Player::StarterPackage::SetPurchased(packageId);
    co_return QXIAPManager::GrantResult::GRANTED;
}

/// The server mails an event package.
Task<QXIAPManager::GrantResult> DeliverEventPackage(int packageId, ProductDto record) {
    if (!co_await Delivered(vantel::CurrencyGrantSource::BeastDemonEventPackagePurchase, packageId, record,
                            "event package")) {
        co_return QXIAPManager::GrantResult::NOT_YET;
    }
    DebugWrapper::LogFormat("The event package of {0} was mailed", record.id);
    co_return QXIAPManager::GrantResult::GRANTED;
}

}  // namespace

Task<QXIAPManager::GrantResult> CashStoreGrant::Grant(ProductDto record) {
    if (!UserInfoManager::Find()) {
        co_return QXIAPManager::GrantResult::NOT_YET;
    }
    if (const vantel::BeastDemonEventPackageData* package = FindEventPackage(record.id)) {
        co_return co_await DeliverEventPackage(package->id, std::move(record));
    }
    if (const vantel::StarterPackageData* package = FindStarterPackage(record.id)) {
        co_return co_await DeliverStarterPackage(package->id, std::move(record));
    }
    if (const vantel::VipData* vip = FindVipLevel(record.id)) {
        co_return co_await DeliverVipLevel(vip->level, std::move(record));
    }
    const StoreInfoData* row = FindCashStoreRow(record.id);
    if (!row) {
        co_return QXIAPManager::GrantResult::NOT_SOLD;
    }
    co_return co_await DeliverStoreGoods(row, std::move(record));
}

Task<std::optional<std::string>> CashStoreGrant::Open(std::string productId) {
    if (const vantel::BeastDemonEventPackageData* package = FindEventPackage(productId)) {
        co_return co_await OpenStorePurchase(vantel::CurrencyGrantSource::BeastDemonEventPackagePurchase,
                                             package->id);
    }
    if (const vantel::StarterPackageData* package = FindStarterPackage(productId)) {
        co_return co_await OpenStorePurchase(vantel::CurrencyGrantSource::StarterPackagePurchase,
                                             package->id);
    }
    if (const vantel::VipData* vip = FindVipLevel(productId)) {
        co_return co_await OpenStorePurchase(vantel::CurrencyGrantSource::VipPurchase, vip->level);
    }
    if (const StoreInfoData* row = FindCashStoreRow(productId)) {
        co_return co_await OpenStorePurchase(vantel::CurrencyGrantSource::StorePurchase, row->Id);
    }
    co_return std::string();
}

bool CashStoreGrant::Delivers(const std::string& productId) {
    return FindEventPackage(productId) || FindStarterPackage(productId) || FindVipLevel(productId) ||
           FindCashStoreRow(productId);
}

void CashStoreGrant::Install() {
    QXIAPManager::Instance().SetProductGrant(&CashStoreGrant::Grant);
    QXIAPManager::Instance().SetPurchaseOpening(&CashStoreGrant::Open);
}

}  // namespace ember
