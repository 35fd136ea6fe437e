#include "screens/store/EventShopPurchase.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "engine/base/Decimal.h"
#include "player/UserInfoManager.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/items/ItemRules.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using vantel::ResetType;
using vantel::ResponseSuccessCodeBase;

bool Holds(int64_t itemId, int64_t amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

/// A currency of the shared table is counted by the server, which sees the spend with the purchase.
bool IsServerCurrency(int64_t itemId) {
    return SharedData().currencyData.Find(&vantel::CurrencyData::key, static_cast<int>(itemId)) != nullptr;
}

}  // namespace

int EventShopPurchase::QuantityLimit(ResetType sellType, int sellCount, int bought, int unlimitedMost) {
    if (!IsCountedLimit(sellType)) {
        return unlimitedMost;
    }
    return sellCount - bought;
}

int EventShopPurchase::MaxQuantity(int64_t priceItemId, int unitPrice, int limit) {
    // The server's limit may be vast, so the count is halved into rather than counted up to.
    int64_t most = 0;
    int64_t beyond = int64_t{std::max(limit, 0)} + 1;
    while (beyond - most > 1) {
        const int64_t quantity = most + (beyond - most) / 2;
        if (Holds(priceItemId, unitPrice * quantity)) {
            most = quantity;
        } else {
            beyond = quantity;
        }
    }
    return static_cast<int>(std::max<int64_t>(most, 1));
}

Task<ResponseSuccessCodeBase> EventShopPurchase::PayAndPost(Order order, Post post) {
    const InputLock lock(true);
    ResponseSuccessCodeBase answer = co_await post();
    if (answer.successCode != 0) {
        co_return answer;
    }
    // The server has sold and taken the price of what it counts; the device pays only now, so neither a
    // refusal nor a lost answer costs anything.
    const int64_t total = static_cast<int64_t>(order.unitPrice) * order.quantity;
    UserInfoManager::Instance().Items().UseItem(order.priceItemId, Decimal(total), order.source);
    if (order.priceItemId == GameVariables::GemItemId) {
        FirebaseLogger::Instance().LogInAppPurchaseByRedGem(order.productId, static_cast<int>(total),
                                                            order.quantity, order.analyticsName);
    }
    if (order.uploadsLocalSpend && !IsServerCurrency(order.priceItemId)) {
        co_await UserInfoManager::Instance().CloudSave().SaveDataToServer(LocalSaveDataType::ITEM);
    }
    co_return answer;
}

}  // namespace ember
