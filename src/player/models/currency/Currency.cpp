/*
 * Builds the currency lookups once per login and answers from them afterwards. `Init` files each
 * row by id and also under its type or on its own, and the lookups by id, by type and for
 * `FeatureModels` all read these shared maps. `Init` empties the maps first, so pointers handed
 * out before a new call no longer hold.
 */
#include "player/models/currency/Currency.h"

#include <map>

#include "core/texts/Localization.h"
#include "engine/base/Resettable.h"
#include "player/ports/FeatureModels.h"
#include "player/rules/items/Currencies.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {
namespace {

// `byId` owns the caches and the two lists point into it, which works because a `std::map` never
// moves its nodes.
struct Caches {
    std::map<int, CurrencyCache> byId;
    std::map<vantel::CurrencyType, Currency::Caches> byType;
    /// The currencies that share their type with no other, by id.
    std::map<int, Currency::Caches> alone;
};

Resettable<Caches> caches;

}  // namespace

std::string CurrencyCache::Name() const {
    return Localization::Dev(_data->lmk);
}

void Currency::Init() {
    *caches = {};
    for (const vantel::CurrencyData& row : SharedData().currencyData) {
        const auto [cache, isNew] = caches->byId.try_emplace(row.key, row);
        // For a repeated id the first row stays, and nothing is listed twice.
        if (!isNew) {
            continue;
        }
        if (Currencies::IsOneCurrency(row.currencyType)) {
            caches->byType[row.currencyType].push_back(&cache->second);
        } else {
            caches->alone[row.key] = {&cache->second};
        }
    }
}

const CurrencyCache* Currency::GetCurrencyCache(int id) {
    const auto cache = caches->byId.find(id);
    return cache == caches->byId.end() ? nullptr : &cache->second;
}

bool Currency::IsTradeAbleItem(int id) {
    const CurrencyCache* cache = GetCurrencyCache(id);
    return cache && cache->TradeAble();
}

const Currency::Caches* Currency::GetCurrencyDataByCurrencyType(int id) {
    const CurrencyCache* cache = GetCurrencyCache(id);
    if (!cache) {
        return nullptr;
    }
    if (const auto alone = caches->alone.find(id); alone != caches->alone.end()) {
        return &alone->second;
    }
    // `at` finds the type, since `Init` filed this id there if not in `alone`.
    return &caches->byType.at(cache->CurrencyType());
}

}  // namespace ember::Player

namespace ember::FeatureModels {

std::optional<int> CurrencyObtainTypeOf(int64_t itemId) {
    const Player::CurrencyCache* currency = Player::Currency::GetCurrencyCache(static_cast<int>(itemId));
    if (!currency) {
        return std::nullopt;
    }
    return static_cast<int>(currency->ObtainType());
}

}  // namespace ember::FeatureModels
