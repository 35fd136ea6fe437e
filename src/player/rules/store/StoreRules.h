#pragma once

#include "player/rules/Rules.h"
#include "tables/types/LimitItemType.h"
#include "tables/types/StoreItemType.h"

namespace ember {

struct StoreInfoData;

/// What has been bought in the store, passes included, and what is on sale. Times are server ticks.
class StoreRules : public Rules {
public:
    using Rules::Rules;

    /// Purchases in the product's current period.
    int GetBuyStoreItemCount(int64_t storeId) const;
    void SetStoreItemCount(int64_t storeId, int count);
    void BuyStoreItem(int64_t storeId, int count);

    /// Starts a new period for the products with that kind of limit.
    void ResetBuyStoreItemCount(LimitItemType limitType);

    /// Whether the product is offered now on that page. `allowSoldout` keeps one that was bought out for
    /// good.
    bool IsValidStoreItem(int64_t storeId, StoreItemType itemType, bool allowSoldout = false) const;

    /// Whether the product is bought out and its sale ends before it would refill. True for an unknown one.
    bool IsExpiredItem(int64_t storeId) const;

    /// 0 for a sale without an end.
    int64_t GetRemainStoreItemTime(int64_t storeId) const;

    /// The gem products as they stood at the first call.
    const std::vector<const StoreInfoData*>& GetRedGemStoreItems();

    void ActivateAdPass();

    int64_t GetMonthlyPassBuyTime() const;
    void SetMonthlyPassBuyTime(int64_t time);

    /// Below 1 without a pass.
    int64_t GetMonthlyPassRemainTime() const;
    bool IsMonthlyPassActivate() const { return GetMonthlyPassRemainTime() > 0; }

private:
    bool StartsPassAttendance() const { return !services.IsSnapshot(); }

    bool IsBoughtOut(const StoreInfoData& row) const;
    bool IsUnlockedByPurchase(const StoreInfoData& row) const;
    bool IsOnSaleNow(const StoreInfoData& row) const;
    bool IsRedGemProduct(const StoreInfoData& row) const;
    void AnnouncePass();

    std::optional<std::vector<const StoreInfoData*>> redGemItems;
};

}  // namespace ember
