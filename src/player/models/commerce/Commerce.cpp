/*
 * Keeps the state of the exchange, that is its category tables, product lists, filters and secret
 * trade counters, in caches shared by all callers, and passes requests to the session's commerce
 * calls. Init fills the table caches and has to run before a lookup by id. Requests that fetch
 * lists replace their cached list only when the answer is a success, and hand the answer back
 * either way. Purchases, cancellations, settlements and price questions pass straight through and
 * leave these caches alone.
 */
#include "player/models/commerce/Commerce.h"

#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/services/PassBuffServices.h"
#include "session/QXVantelManager.h"
#include "session/commerce/CommerceCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {
namespace {

constexpr int FIRST_PAGE = 1;
constexpr int SMALLEST_PAGE = 1;
constexpr const char* ASCENDING_ORDER = "ASC";

CommerceCalls& Calls() {
    return QXVantelManager::Instance().Of<CommerceCalls>();
}

// Dereferences the table's entry at each call, so the shared tables must be loaded before any of
// the rates or switches below are asked for.
const vantel::CommerceConstData& Settings() {
    return *SharedData().commerceConstData;
}

// The first argument is the one overwritten; its old content is gone, and an empty source empties
// it.
void Copy(std::vector<int>& filter, const std::vector<int>& filters) {
    filter.assign(filters.begin(), filters.end());
}

}  // namespace

// Gives the share that remains after the commission, not the commission itself: a table value of
// 0.05 comes back as 0.95. RegisterFeeRate, by contrast, returns its table value unchanged.
float Commerce::Commission() {
    return 1 - Settings().commission;
}

// The limit comes from the player's VIP buff. Find may give null, and the answer is then 0, so a
// caller can ask before there is a user.
float Commerce::MaxRegisterCount() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Services().Of<PassBuffServices>().GetVipBuffValue(
                      vantel::BuffType::EXCHANGE_MAX_REGISTER_COUNT)
                : 0;
}

float Commerce::RegisterFeeRate() {
    return Settings().registerFeeRate;
}

bool Commerce::IsServiceStore() {
    return Settings().isServiceStore;
}

void Commerce::Init() {
    // One filled cache is enough to stop, so a repeated call adds no second copy of the rows. The
    // id map needs no test of its own, as it is filled in the same loop as the list.
    if (!CommerceListCaches->empty() || !BigCategoryCaches->empty() || !MiddleCategoryCaches->empty()) {
        return;
    }
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    for (const vantel::CommerceBigCategoryData& row : shared.commerceBigCategoryData) {
        BigCategoryCaches->emplace_back(row);
    }
    for (const vantel::CommerceMiddleCategoryData& row : shared.commerceMiddleCategoryData) {
        MiddleCategoryCaches->emplace_back(row);
    }
    for (const vantel::CommerceData& row : shared.commerceData) {
        CommerceListCaches->emplace_back(row);
        // The map gets an object of its own, built from the same row, so a change to the entry in
        // the list would not show in the one found by id.
        CommerceListByIdMap->Set(row.id, CommerceListCache(row));
    }
}

// Reads the map that Init fills, and returns a reference into it, not a copy.
const CommerceListCache& Commerce::GetCommerceListCache(int id) {
    return CommerceListByIdMap->At(id);
}

// Builds new product objects in the order of the records. Code that still holds a pointer from the
// earlier list keeps that product alive, but it gets no further updates. An empty answer leaves an
// empty list.
void Commerce::Replace(CommerceProductList& list, const std::vector<vantel::CommerceProductDto>& records) {
    list.clear();
    for (const vantel::CommerceProductDto& record : records) {
        list.push_back(std::make_shared<CommerceProductCache>(record));
    }
}

void Commerce::UpdateCommerceProductList(const std::vector<vantel::CommerceProductDto>& records) {
    Replace(*CommerceCaches, records);
}

void Commerce::UpdateMyCommerceProductList(const std::vector<vantel::CommerceProductDto>& records) {
    Replace(*MyCommerceCaches, records);
}

void Commerce::UpdateHistoryCommerceProductList(const std::vector<vantel::CommerceProductDto>& records) {
    Replace(*HistoryCommerceCaches, records);
}

void Commerce::UpdateOrbTypeFilter(const std::vector<int>& filters) {
    Copy(*OrbTypeFilter, filters);
}

void Commerce::UpdateRarityFilter(const std::vector<int>& filters) {
    Copy(*RarityFilter, filters);
}

void Commerce::UpdateEnchantableCountFilter(const std::vector<int>& filters) {
    Copy(*EnchantableCountFilter, filters);
}

void Commerce::UpdateOrbSetIdFilter(const std::vector<int>& filters) {
    Copy(*OrbSetIdFilter, filters);
}

// The bounds are kept apart from the list, so they can still be read when the list is empty. A min
// of 3 and a max of 5 give 3, 4, 5, both ends included; a min above max gives no levels.
void Commerce::UpdateEnchantLevelFilter(int min, int max) {
    *MinEnchantLevel = min;
    *MaxEnchantLevel = max;
    // Cleared before the early return, since otherwise the levels of a narrower choice would stay
    // in force after a switch back to the full range.
    EnchantLevelFilter->clear();
    // The full range is stored as an empty list, not as a list of every level.
    if (min == MIN_ENCHANT_LEVEL && max == MAX_ENCHANT_LEVEL) {
        return;
    }
    for (int level = min; level <= max; ++level) {
        EnchantLevelFilter->push_back(level);
    }
}

// Called only with successful answers, by the product search and by AsyncUpdateSecretBuyInfo. The
// three values are taken together, so count, limit and reset time come from the same answer.
void Commerce::TakeSecretBuyInfo(const vantel::ResponseGetCommerceProductList& res) {
    *secretBuyCount = res.secretBuyCount;
    *secretBuyCountLimit = res.secretBuyCountLimit;
    *nextSecretBuyResetTime = res.nextSecretBuyResetTime;
}

// Uses only the filters it is given; those stored by the Update methods are not read here, so the
// caller has to pass them. A failed answer leaves the last list and the counters as they were.
Task<vantel::ResponseGetCommerceProductList> Commerce::AsyncGetCommerceProductList(
    std::vector<int> objectTypes, std::vector<int> orbTypes, std::vector<int> rarities,
    std::vector<int> enchantLevels, std::string priceOrder, int page, int count,
    std::vector<int> enchantableCounts, std::vector<int> orbSetIds, std::vector<int> currencyKeys) {
    vantel::ResponseGetCommerceProductList res = co_await Calls().AsyncGetCommerceProductList(
        std::move(objectTypes), std::move(orbTypes), std::move(rarities), std::move(enchantLevels),
        std::move(priceOrder), page, count, std::move(enchantableCounts), std::move(orbSetIds),
        std::move(currencyKeys));
    if (res.IsSuccess()) {
        UpdateCommerceProductList(res.objects);
        TakeSecretBuyInfo(res);
    }
    co_return res;
}

// Fills the same list as the general product search, so whichever of the two answered last decides
// what it holds. The secret buy counters are left untouched.
Task<vantel::ResponseGetCommerceProductList> Commerce::AsyncGetCommerceCurrencyProductList(
    std::vector<int> currencyKeys) {
    vantel::ResponseGetCommerceProductList res =
        co_await Calls().AsyncGetCommerceCurrencyProductList(std::move(currencyKeys));
    if (res.IsSuccess()) {
        UpdateCommerceProductList(res.objects);
    }
    co_return res;
}

// Brings the secret sell counters along with the player's own products. They are separate from the
// buy counters, which this answer does not change.
Task<vantel::ResponseGetCommerceProductList> Commerce::AsyncGetCommerceMyRegisteredProduct() {
    vantel::ResponseGetCommerceProductList res = co_await Calls().AsyncGetCommerceMyRegisteredProduct();
    if (res.IsSuccess()) {
        UpdateMyCommerceProductList(res.objects);
        *secretSellCount = res.secretSellCount;
        *secretSellCountLimit = res.secretSellCountLimit;
        *nextSecretSellResetTime = res.nextSecretSellResetTime;
    }
    co_return res;
}

Task<vantel::ResponseGetCommerceProductList> Commerce::AsyncGetMyCommerceTransactionDetail() {
    vantel::ResponseGetCommerceProductList res = co_await Calls().AsyncGetMyCommerceTransactionDetail();
    if (res.IsSuccess()) {
        UpdateHistoryCommerceProductList(res.objects);
    }
    co_return res;
}

// Wants only the counters, so it asks for the first page with a single product. The product list
// is deliberately not updated: that one product would otherwise replace the results of the last
// search.
Task<vantel::ResponseGetCommerceProductList> Commerce::AsyncUpdateSecretBuyInfo() {
    vantel::ResponseGetCommerceProductList res =
        co_await Calls().AsyncGetCommerceProductList({static_cast<int>(vantel::ObjectType::Orb)}, {0}, {}, {},
                                                     ASCENDING_ORDER, FIRST_PAGE, SMALLEST_PAGE, {}, {}, {});
    if (res.IsSuccess()) {
        TakeSecretBuyInfo(res);
    }
    co_return res;
}

Task<vantel::ResponseCommercePurchase> Commerce::AsyncCommerceRegisterProduct(int objectType, int objectKey,
                                                                              int price, int amount,
                                                                              int secretFlag,
                                                                              std::string password) {
    vantel::ResponseCommercePurchase res = co_await Calls().AsyncCommerceRegisterProduct(
        objectType, objectKey, price, amount, secretFlag, std::move(password));
    // Runs whatever the answer says and whatever objectType is. The caller gets the result only
    // after this wait, so the orb list has been asked for again by then. The player's registered
    // products are not fetched here.
    co_await Orb::AsyncGetOrbList();
    co_return res;
}

// Hands on the task of the call without looking at the answer. The cached lists still show the
// product as before until one of the fetching methods runs again.
Task<vantel::ResponseCommercePurchase> Commerce::AsyncCommercePurchase(std::string commerceUuid) {
    return Calls().AsyncCommercePurchase(std::move(commerceUuid));
}

Task<vantel::ResponseCommercePurchase> Commerce::AsyncCommercePurchaseByPassword(std::string commerceUuid,
                                                                                 std::string password) {
    return Calls().AsyncCommercePurchaseByPassword(std::move(commerceUuid), std::move(password));
}

Task<vantel::ResponseCommercePurchase> Commerce::AsyncCommerceCancelProductRegister(
    std::string commerceUuid) {
    return Calls().AsyncCommerceCancelProductRegister(std::move(commerceUuid));
}

// Settles several products with one request, and the caller gets one answer for all of them. The
// history list is not refreshed here.
Task<vantel::ResponseCommerceSettle> Commerce::AsyncCommerceSettle(std::vector<std::string> commerceUuids) {
    return Calls().AsyncCommerceSettle(std::move(commerceUuids));
}

Task<vantel::CommercePriceInformationDto> Commerce::AsyncGetCommercePriceInformation(int objectType,
                                                                                     int orbId,
                                                                                     int setEffectId,
                                                                                     int currencyKey) {
    return Calls().AsyncGetCommercePriceInformation(objectType, orbId, setEffectId, currencyKey);
}

Task<vantel::ResponseValidationInfo> Commerce::AsyncGetCommercePriceValidatePassword(std::string exchangeUuid,
                                                                                     std::string password) {
    return Calls().AsyncGetCommercePriceValidatePassword(std::move(exchangeUuid), std::move(password));
}

// The answer has the same type as a product search, but it goes only to the caller and never into
// the cached lists, so a price lookup does not disturb what the search found.
Task<vantel::ResponseGetCommerceProductList> Commerce::AsyncGetCommercePriceInformationById(std::string id) {
    return Calls().AsyncGetCommercePriceInformationById(std::move(id));
}

}  // namespace ember::Player
