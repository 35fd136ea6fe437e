/*
 * Holds the products of the content shops as last fetched and decides which of them a list shows.
 * A successful fetch goes through UpdateShopData, which files one shared cache per product under
 * both its shop type and its id. Step-up products use the id map to find the step before them, so
 * a purchase count raised on a cache also decides whether the next step opens.
 */
#include "player/models/shop/Shop.h"

#include "core/texts/Localization.h"
#include "player/ports/ArenaScreens.h"
#include "session/QXVantelManager.h"
#include "session/arena/ArenaCalls.h"

namespace ember::Player {

namespace {

ArenaCalls& Calls() {
    return QXVantelManager::Instance().Of<ArenaCalls>();
}

}  // namespace

// The count is copied before data is moved from; this relies on PurchaseCount being declared
// before _data in the class.
ContentShopProductCache::ContentShopProductCache(vantel::ContentShopProductDto data)
    : PurchaseCount(data.currentPurChaseCount), _data(std::move(data)) {}

std::string ContentShopProductCache::Name() const {
    return Localization::Dev(_data.nameLmk);
}

// The server writes the times; one that cannot be read puts the product off sale, so that it never breaks
// the shop's list.
DateTime ContentShopProductCache::SellStartTime() const {
    // An unreadable start lies in the far future and an unreadable end in the far past, so either
    // one alone closes the sale period.
    return DateTime::TryParse(_data.sellStartTimeIsoString).value_or(DateTime::MaxValue());
}

DateTime ContentShopProductCache::SellEndTime() const {
    return DateTime::TryParse(_data.sellEndTimeIsoString).value_or(DateTime::MinValue());
}

std::shared_ptr<ContentShopProductCache> ContentShopProductCache::ConditionCache() const {
    return Shop::GetShopProductCacheById(_data.conditionId);
}

// The exact opposite of IsSoldOut: with a limit of 3, two purchases leave stock and the third
// sells the product out.
bool ContentShopProductCache::HasOwnStock() const {
    return PurchaseResetType() == vantel::ResetType::None || PurchaseCount < MaxPurchaseCount();
}

/// A product without a limit is never sold out.
bool ContentShopProductCache::IsSoldOut() const {
    return PurchaseResetType() != vantel::ResetType::None && PurchaseCount >= MaxPurchaseCount();
}

/// A step is offered once the step before it is sold out; the last step stays listed after its own stock.
bool ContentShopProductCache::GetProductActive() const {
    if (ShopProductType() != vantel::ShopProductType::StepUp) {
        return true;
    }
    // A negative condition id marks the first step, which leaves the list with its own stock.
    if (ConditionId() < 0) {
        return HasOwnStock();
    }
    const std::shared_ptr<ContentShopProductCache> before = ConditionCache();
    // With three steps of limit 1, only the first is listed at the start; buying it lists the
    // second in its place, and buying that lists the last, which then stays. A step whose
    // predecessor is unknown remains hidden.
    if (!before || !before->IsSoldOut()) {
        return false;
    }
    return HasOwnStock() || IsLastSetpUp();
}

// Steps of this type are all active for GetProductActive, and this tells which of them are
// unlocked; products of other types always are.
bool ContentShopProductCache::GetProductViewActive() const {
    if (ShopProductType() != vantel::ShopProductType::AllViewStepUp || ConditionId() < 0) {
        return true;
    }
    const std::shared_ptr<ContentShopProductCache> before = ConditionCache();
    return before && before->IsSoldOut();
}

std::shared_ptr<ContentShopProductCache> Shop::GetShopProductCacheById(int id) {
    return ContentShopProductCacheByIdMap->ValueOr(id);
}

// Returns a copy of the list whose pointers keep their caches alive, so a caller can go on using
// it after the next fetch clears the map.
Shop::CacheList Shop::GetShopCaches(vantel::ShopType type) {
    return _ContentShopProductCacheMap->ValueOr(type);
}

void Shop::OpenShopPanel(TextId lmk, vantel::ShopType shopType, int logSourceType,
                         std::function<void()> callback) {
    ArenaScreens::OpenContentShopPopup(lmk, shopType, logSourceType, std::move(callback));
}

void Shop::UpdateShopData(const vantel::ResponseGetContentShopProduct& res) {
    _ContentShopProductCacheMap->Clear();
    for (const vantel::ContentShopProductDto& product : res.purchasableProducts) {
        auto cache = std::make_shared<ContentShopProductCache>(product);
        (*_ContentShopProductCacheMap)[static_cast<vantel::ShopType>(product.shopType)].push_back(cache);
        ContentShopProductCacheByIdMap->Set(product.id, cache);
    }
}

Task<vantel::ResponseGetContentShopProduct> Shop::AsyncGetContentShopProduct(vantel::ShopType shopType) {
    vantel::ResponseGetContentShopProduct response =
        co_await Calls().AsyncGetContentShopProduct(static_cast<int>(shopType));
    // A refused fetch keeps the last lists.
    if (response.IsSuccess()) {
        UpdateShopData(response);
    }
    co_return response;
}

Task<vantel::ResponseBase> Shop::AsyncContentShopPurchase(vantel::ShopType shopType, int productId,
                                                          int count) {
    return Calls().AsyncContentShopPurchase(static_cast<int>(shopType), productId, count);
}

}  // namespace ember::Player
