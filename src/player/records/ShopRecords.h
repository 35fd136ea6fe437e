#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"

namespace ember {

/// One purchase from the app store.
struct UserPurchaseLogData {
    std::string Receipt;  // JSON, whose "productId" names the product.
    int64_t Time = 0;

    void Describe(Fields& f);
};

/// Who placed an order, and when. It is not saved.
struct UserPurchaseOrderRawData {
    std::string UserName;
    std::string UserAuthKey;
    int64_t BuyTimeTick = 0;

    void Describe(Fields& f);
};

/// One slot of the black market.
struct UserBlackMarketItemData {
    int64_t Id = 0;
    Decimal DiscountPercent;
    Decimal ItemCount;
    bool IsSoldOut = false;

    /// While gems are on sale, that discount replaces the slot's own, even a larger one.
    Decimal GetDiscountPercentIncludeRedGemDiscountEvent(int64_t costId) const;

    void Describe(Fields& f);
};

/// The black market.
struct UserBlackMarketData {
    int64_t LastResetTime = 0;  // Server ticks.
    int BlackMarketResetCount = 0;
    int OpenedSocketCount = 0;
    std::vector<UserBlackMarketItemData> ItemList;

    bool IsValidData() const;
    void AfterLoad();

    void Describe(Fields& f);
};

/// An offer that lasts a while after the player reaches a goal.
struct UserInstantPackageData {
    int ID = 0;            // Also the position of its definition.
    int PackageIndex = 0;  // Which of the definition's store items it sells.
    int PurchaseCount = 0;
    std::string CreateTimeIsoString;

    DateTime GetCreateTime() const;
    /// An offer that has no definition lasts a day.
    DateTime GetEndTime() const;
    bool IsExpired(DateTime now) const;
    bool IsSoldOut() const { return PurchaseCount > 0; }

    void Describe(Fields& f);
};

/// The offers that have been made, by id.
struct UserInstantPackageDatabase {
    OrderedMap<int, UserInstantPackageData> dataMap;

    bool IsValidData() const { return !dataMap.empty(); }

    void Describe(Fields& f);
};

}  // namespace ember
