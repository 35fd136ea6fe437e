#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "player/models/orbs/OrbCache.h"
#include "sdk/cloud/commerce/CommerceRecords.h"
#include "tables/shared/CommerceRows.h"

namespace ember::Player {

/// A top-level category of the market, over its row.
class CommerceBigCategoryCache {
public:
    explicit CommerceBigCategoryCache(const vantel::CommerceBigCategoryData& row) : row(&row) {}

    std::string Name() const;
    int BigCategoryId() const { return row->bigCategoryId; }
    const std::vector<int>& MiddleCategoryIds() const { return row->middleCategoryIds; }
    bool Enable() const { return row->enable; }

private:
    const vantel::CommerceBigCategoryData* row;
};

/// A second-level category of the market, over its row.
class CommerceMiddleCategoryCache {
public:
    explicit CommerceMiddleCategoryCache(const vantel::CommerceMiddleCategoryData& row) : row(&row) {}

    std::string Name() const;
    int MiddleCategoryId() const { return row->middleCategoryId; }
    vantel::ObjectType ObjectType() const { return row->objectType; }
    const std::vector<int>& CommerceIds() const { return row->commerceIds; }
    bool Enable() const { return row->enable; }

private:
    const vantel::CommerceMiddleCategoryData* row;
};

/// A thing that the market trades: for a currency its item id, for an orb its orb type.
class CommerceListCache {
public:
    explicit CommerceListCache(const vantel::CommerceData& row) : row(&row) {}

    int Id() const { return row->id; }
    int ObjectId() const { return row->objectId; }
    bool Enable() const { return row->enable; }
    vantel::ObjectType ObjectType() const { return row->objectType; }

private:
    const vantel::CommerceData* row;
};

/// One listing as the server last sent it. An orb listing (a negative currency key) carries the orb's cache;
/// a currency listing sells an amount of the item whose id is its currency key. Times are in Korean time, and
/// a time that the server left out reads as now and never as passed.
class CommerceProductCache {
public:
    explicit CommerceProductCache(vantel::CommerceProductDto record);

    int Id() const { return record.id; }
    int Price() const { return record.objectRegisteredPrice; }
    int Amount() const { return record.objectRegisteredAmount; }
    /// The price of one unit; 0 for a listing of no units, whose quotient has no end.
    double UnitPrice() const;
    int CurrencyKey() const { return record.currencyKey; }
    const std::string& CommerceUuid() const { return record.exchangeUuid; }
    /// None for a currency listing, and for an orb that the tables lack.
    const std::shared_ptr<OrbCache>& GetOrbCache() const { return orbCache; }
    bool IsOrb() const { return record.currencyKey < 0; }
    int SellerCharacterId() const { return record.sellerCharacterId; }

    DateTime ReleaseTime() const { return KstOf(record.releaseTime); }
    DateTime CloseTime() const { return KstOf(record.closeTime); }
    DateTime BuyTime() const { return KstOf(record.buyTime); }
    DateTime SettleTime() const { return KstOf(record.settleTime); }
    /// Still waiting for its release.
    bool IsRelease() const;
    bool IsClose() const { return HasPassed(record.closeTime); }
    bool IsBuy() const { return HasPassed(record.buyTime); }
    bool IsSettle() const { return HasPassed(record.settleTime); }

    int TotalCount() const { return record.totalCount; }
    float MinPrice() const { return record.minPrice; }
    float AvgPrice() const { return record.avgPrice; }
    float LastPrice() const { return record.lastPrice; }
    int64_t SortingOrder() const { return GetSrtingOrder(); }
    bool IsSecret() const { return record.isSecret; }
    const std::string& StringId() const { return record.stringId; }
    const std::string& PassWord() const { return record.password; }
    int ValidationFailCount() const { return record.validationFailCount; }
    int ValidationFailCountLimit() const { return record.validationFailCountLimit; }
    const std::string& NextCanValidationTime() const { return record.nextCanValidationTime; }
    const vantel::CommerceProductDto& Record() const { return record; }

    /// Buys with the password, or openly when it is empty.
    Task<vantel::ResponseCommercePurchase> TryPurchase(std::string password = {}) const;
    /// On success gives the listed currency back, or reloads the orbs that the server gave back.
    Task<vantel::ResponseCommercePurchase> CancelProductRegister() const;
    Task<vantel::ResponseCommerceSettle> Settle() const;
    void UpdageValidationInfo(int count, int limit, std::string nextResetTime);

private:
    static DateTime KstOf(const std::string& iso);
    static bool HasPassed(const std::string& iso);
    /// Listing count first, then the item's grade, then its id.
    int64_t GetSrtingOrder() const;

    vantel::CommerceProductDto record;
    std::shared_ptr<OrbCache> orbCache;
};

using CommerceProductList = std::vector<std::shared_ptr<CommerceProductCache>>;

}  // namespace ember::Player
