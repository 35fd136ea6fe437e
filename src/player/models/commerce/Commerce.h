#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/commerce/CommerceCaches.h"

namespace ember::Player {

/// The client side of the trading market: its settings, the category and entry caches of the tables, the last
/// search, the player's own listings and history, the search filters and orders that the screens set, and the
/// secret-trade counters. Its operations run the market's calls and keep those caches; the screens charge and
/// grant what the answers say.
class Commerce {
public:
    /// The full enchant range, which filters nothing.
    static constexpr int MIN_ENCHANT_LEVEL = 0;
    static constexpr int MAX_ENCHANT_LEVEL = 9;

    /// The share of the price that the seller keeps.
    static float Commission();
    static float MaxRegisterCount();
    static float RegisterFeeRate();
    static bool IsServiceStore();

    static inline Resettable<std::vector<CommerceBigCategoryCache>> BigCategoryCaches;
    static inline Resettable<std::vector<CommerceMiddleCategoryCache>> MiddleCategoryCaches;
    static inline Resettable<std::vector<CommerceListCache>> CommerceListCaches;
    static inline Resettable<OrderedMap<int, CommerceListCache>> CommerceListByIdMap;
    /// The last search: a page of listings, or the currencies' prices.
    static inline Resettable<CommerceProductList> CommerceCaches;
    static inline Resettable<CommerceProductList> MyCommerceCaches;
    static inline Resettable<CommerceProductList> HistoryCommerceCaches;

    // The orb search; empty filters nothing.
    static inline Resettable<std::vector<int>> OrbTypeFilter;
    static inline Resettable<std::vector<int>> RarityFilter;
    static inline Resettable<std::vector<int>> EnchantLevelFilter;
    static inline Resettable<std::vector<int>> EnchantableCountFilter;
    static inline Resettable<std::vector<int>> OrbSetIdFilter;
    static inline Resettable<int> MinEnchantLevel;
    static inline Resettable<int> MaxEnchantLevel;
    /// "DESC" rather than "ASC" for the total price.
    static inline Resettable<bool> IsPriceDescendingOrder;
    /// "DESC_EACH" rather than "ASC_EACH" for the unit price.
    static inline Resettable<bool> IsSinglePriceDescendingOrder;

    static inline Resettable<int> secretSellCount;
    static inline Resettable<int> secretSellCountLimit;
    static inline Resettable<std::string> nextSecretSellResetTime;
    static inline Resettable<int> secretBuyCount;
    static inline Resettable<int> secretBuyCountLimit;
    static inline Resettable<std::string> nextSecretBuyResetTime;

    /// Asks the market panel to search again.
    static inline Resettable<Signal<>> OnChange;
    /// The player's own listings changed.
    static inline Resettable<Signal<>> OnChangeSale;

    /// Builds the category and entry caches once; a later call keeps them.
    static void Init();
    /// Throws for an id that no entry has.
    static const CommerceListCache& GetCommerceListCache(int id);

    static void UpdateCommerceProductList(const std::vector<vantel::CommerceProductDto>& records);
    static void UpdateMyCommerceProductList(const std::vector<vantel::CommerceProductDto>& records);
    static void UpdateHistoryCommerceProductList(const std::vector<vantel::CommerceProductDto>& records);

    static void UpdateOrbTypeFilter(const std::vector<int>& filters);
    static void UpdateRarityFilter(const std::vector<int>& filters);
    static void UpdateEnchantableCountFilter(const std::vector<int>& filters);
    static void UpdateOrbSetIdFilter(const std::vector<int>& filters);
    /// Every level from `min` to `max`, or none for the full range.
    static void UpdateEnchantLevelFilter(int min, int max);

    static void OnSearch() { OnChange->Emit(); }
    static void OnSale() { OnChangeSale->Emit(); }

    // A refused list answer leaves the lists and counters as they were.

    static Task<vantel::ResponseGetCommerceProductList> AsyncGetCommerceProductList(
        std::vector<int> objectTypes, std::vector<int> orbTypes, std::vector<int> rarities,
        std::vector<int> enchantLevels, std::string priceOrder, int page, int count,
        std::vector<int> enchantableCounts, std::vector<int> orbSetIds, std::vector<int> currencyKeys);
    static Task<vantel::ResponseGetCommerceProductList> AsyncGetCommerceCurrencyProductList(
        std::vector<int> currencyKeys);
    static Task<vantel::ResponseGetCommerceProductList> AsyncGetCommerceMyRegisteredProduct();
    static Task<vantel::ResponseGetCommerceProductList> AsyncGetMyCommerceTransactionDetail();
    /// The smallest page, for its secret-purchase counters alone.
    static Task<vantel::ResponseGetCommerceProductList> AsyncUpdateSecretBuyInfo();
    /// Reloads the orbs whatever the answer.
    static Task<vantel::ResponseCommercePurchase> AsyncCommerceRegisterProduct(int objectType, int objectKey,
                                                                               int price, int amount,
                                                                               int secretFlag,
                                                                               std::string password);
    static Task<vantel::ResponseCommercePurchase> AsyncCommercePurchase(std::string commerceUuid);
    static Task<vantel::ResponseCommercePurchase> AsyncCommercePurchaseByPassword(std::string commerceUuid,
                                                                                  std::string password);
    static Task<vantel::ResponseCommercePurchase> AsyncCommerceCancelProductRegister(
        std::string commerceUuid);
    static Task<vantel::ResponseCommerceSettle> AsyncCommerceSettle(std::vector<std::string> commerceUuids);
    static Task<vantel::CommercePriceInformationDto> AsyncGetCommercePriceInformation(int objectType,
                                                                                      int orbId,
                                                                                      int setEffectId,
                                                                                      int currencyKey);
    static Task<vantel::ResponseValidationInfo> AsyncGetCommercePriceValidatePassword(
        std::string exchangeUuid, std::string password);
    /// The secret listings of that code; the caller makes its own caches of them.
    static Task<vantel::ResponseGetCommerceProductList> AsyncGetCommercePriceInformationById(std::string id);

private:
    static void Replace(CommerceProductList& list, const std::vector<vantel::CommerceProductDto>& records);
    static void TakeSecretBuyInfo(const vantel::ResponseGetCommerceProductList& res);
};

}  // namespace ember::Player
