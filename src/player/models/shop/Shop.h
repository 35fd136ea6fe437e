#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/content_shop/ContentShopRecords.h"
#include "tables/shared/ShopRows.h"

namespace ember::Player {

/// One product of a content shop as the server listed it, with the purchases of the period so far, which
/// the popup raises after each purchase.
class ContentShopProductCache {
public:
    explicit ContentShopProductCache(vantel::ContentShopProductDto data);

    const vantel::ContentShopProductDto& Data() const { return _data; }
    int PurchaseCount = 0;

    int Id() const { return _data.id; }
    TextId NameLmk() const { return _data.nameLmk; }
    std::string Name() const;
    int MailBundleId() const { return _data.mailBundleId; }
    int CostKey() const { return _data.costKey; }
    int CostValue() const { return _data.costValue; }
    int MaxPurchaseCount() const { return _data.maxPurchaseCount; }
    vantel::ResetType PurchaseResetType() const {
        return static_cast<vantel::ResetType>(_data.purchaseResetType);
    }
    const std::string& SellEndTimeIsoString() const { return _data.sellEndTimeIsoString; }
    const std::string& SellStartTimeIsoString() const { return _data.sellStartTimeIsoString; }
    /// In the zone that the texts state; absent when not set.
    DateTime SellStartTime() const;
    DateTime SellEndTime() const;
    int MinLevel() const { return _data.minLevel; }
    bool IsService() const { return _data.isService; }
    const std::vector<vantel::MailBundleDto>& MailBundleDtos() const { return _data.mailBundles; }
    vantel::ShopProductType ShopProductType() const {
        return static_cast<vantel::ShopProductType>(_data.shopProductType);
    }
    int ConditionId() const { return _data.conditionId; }
    bool IsLastSetpUp() const { return _data.isLastStepUp; }
    float WorthValue() const { return _data.worthValue; }
    /// The step before this one, or null.
    std::shared_ptr<ContentShopProductCache> ConditionCache() const;

    /// Whether the product belongs in the list now.
    bool GetProductActive() const;
    /// Whether a step that is always shown has its step before sold out.
    bool GetProductViewActive() const;

private:
    bool HasOwnStock() const;
    bool IsSoldOut() const;

    vantel::ContentShopProductDto _data;
};

/// The content shops: the last list fetched, by shop type and by product id, and the purchases.
class Shop {
public:
    using CacheList = std::vector<std::shared_ptr<ContentShopProductCache>>;

    /// The last fetch only; a fetch of one type drops the lists of the others.
    static inline Resettable<OrderedMap<vantel::ShopType, CacheList>> _ContentShopProductCacheMap;
    /// Every product fetched in this run; never emptied.
    static inline Resettable<OrderedMap<int, std::shared_ptr<ContentShopProductCache>>>
        ContentShopProductCacheByIdMap;

    static std::shared_ptr<ContentShopProductCache> GetShopProductCacheById(int id);
    /// A new empty list for a type that the last fetch did not have.
    static CacheList GetShopCaches(vantel::ShopType type);
    static void OpenShopPanel(TextId lmk, vantel::ShopType shopType, int logSourceType,
                              std::function<void()> callback);
    static void UpdateShopData(const vantel::ResponseGetContentShopProduct& res);

    static Task<vantel::ResponseGetContentShopProduct> AsyncGetContentShopProduct(vantel::ShopType shopType);
    static Task<vantel::ResponseBase> AsyncContentShopPurchase(vantel::ShopType shopType, int productId,
                                                               int count);
};

}  // namespace ember::Player
