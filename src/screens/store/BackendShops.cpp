/*
 * Looks up, prices and buys the store products that the backend sells. HasBackendShopProduct
 * answers whether a product is on sale, and PurchaseFromBackendShop picks the purchase routine by
 * store type. Each routine sends its request, waits, and turns a success into units and rewards; a
 * refusal gives nothing. Rows of the shared tables are looked up after the wait, not carried
 * across it. Of the rewards, only the guild shop's are added to the player's items here; the
 * others are just listed.
 */
#include "screens/store/BackendShops.h"

#include "player/UserInfoManager.h"
#include "player/models/battle_pass/BattlePass.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "session/guild/GuildCalls.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/BattlePassRows.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/GuildNumbers.h"

namespace ember {
namespace {

using vantel::RankingEventProductData;
using vantel::ShopProductData;

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

const ShopProductData* GuildProduct(int64_t storeId) {
    return SharedData().guildShopProductData.Find(&ShopProductData::productId, storeId);
}

const ShopProductData* BloodProduct(int64_t storeId) {
    return SharedData().bloodShopProductData.Find(&ShopProductData::productId, storeId);
}

// The store id is matched against the row's reward currency, not its own id. The backend is sent
// the row's id, so the two must not be swapped.
const RankingEventProductData* RankingItemProduct(int64_t storeId) {
    return SharedData().rankingEventStoreData.Find(&RankingEventProductData::rewardCurrencyId,
                                                   static_cast<int>(storeId));
}

const RankingEventProductData* RankingRedGemProduct(int64_t storeId) {
    return SharedData().rankingEventRedgemProductData.Find(&RankingEventProductData::rewardCurrencyId,
                                                           static_cast<int>(storeId));
}

// The level is worked out from the guild's experience; without a guild it is 0.
int GuildLevel() {
    const std::optional<vantel::GuildUnitDto>& guild = Guild().MyGuildDto();
    return guild ? CommonUI::GetGuildLevel(static_cast<float>(guild->exp)).level : 0;
}

// The product must be in service and the player in a guild of at least its minimum level: with a
// minimum of 4, a guild at level 3 is refused and one at level 4 is served.
bool GuildSells(int64_t storeId) {
    const ShopProductData* product = GuildProduct(storeId);
    return product && product->isService && Guild().HasGuild() && GuildLevel() >= product->minGuildLevel;
}

bool BloodShopSells(int64_t storeId) {
    const ShopProductData* product = BloodProduct(storeId);
    return product && product->isService;
}

/// The first entry of each bundle, `times` over in its count.
std::vector<DropItemData> FirstEntries(const std::vector<int>& bundleIds, int times) {
    std::vector<DropItemData> rewards;
    for (const int bundleId : bundleIds) {
        const std::vector<vantel::MailBundleDto> entries =
            GameExtensions::GetMailBundleDtoArrayById(bundleId);
        // An empty bundle has no front entry to read, so it adds no reward and the result can be
        // shorter than the list of ids.
        if (entries.empty()) {
            continue;
        }
        DropItemData reward = GameExtensions::ToDropItem(entries.front());
        // For two bundles that start with 10 and 5 of an item, three times over gives two rewards,
        // of 30 and 15.
        reward.ItemCount = reward.ItemCount * times;
        rewards.push_back(reward);
    }
    return rewards;
}

/// The guild shop's goods are the store row's, which the game grants itself once the backend has the price.
Task<std::optional<BackendShopSale>> BuyInGuildShop(int64_t storeId, int count) {
    const vantel::ResponseBase answer =
        co_await Guild().AsyncGuildShopPurchase(Guild().GuildId(), storeId, count);
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(storeId);
    if (!answer.IsSuccess() || !row) {
        co_return std::nullopt;
    }
    // The row's count is for one unit: 20 a unit bought three times grants 60.
    const Decimal goods = Decimal(row->SellItemCount) * count;
    // Reached only after the backend's success, so a refused purchase adds nothing.
    UserInfoManager::Instance().Items().AddItemCount(row->SellItemId, goods, LogSourceType::store);
    co_return BackendShopSale{.units = count, .rewards = {DropItemData(row->SellItemId, goods)}};
}

Task<std::optional<BackendShopSale>> BuyInBloodShop(int64_t storeId, int count) {
    CovenantCalls& covenant = QXVantelManager::Instance().Of<CovenantCalls>();
    const vantel::ResponseBase answer =
        co_await covenant.AsyncBloodShopPurchase(Guild().GuildId(), storeId, count);
    // Only the reward list needs the product. If the row is not found after a success, the units
    // are still reported, with no rewards, so that the price can be mirrored.
    const ShopProductData* product = BloodProduct(storeId);
    if (!answer.IsSuccess()) {
        co_return std::nullopt;
    }
    co_return BackendShopSale{
        .units = count,
        .rewards = product ? FirstEntries(product->mailBundleIds, count) : std::vector<DropItemData>{}};
}

Task<std::optional<BackendShopSale>> BuyInRankingItemShop(int64_t storeId, int count) {
    const RankingEventProductData* product = RankingItemProduct(storeId);
    if (!product) {
        co_return std::nullopt;
    }
    // The id is copied before the wait because the row pointer is not relied on after it; the row
    // is looked up again once the answer is in.
    const int productId = product->id;
    RankingEventCalls& calls = QXVantelManager::Instance().Of<RankingEventCalls>();
    const vantel::ResponseSuccessCodeBase answer =
        co_await calls.AsyncPostPurchaseRankingEventItemShop(productId, count);
    product = RankingItemProduct(storeId);
    // Here success is a code of 0, unlike the guild and blood shops, whose answers are asked with
    // IsSuccess.
    if (answer.successCode != 0 || !product) {
        co_return std::nullopt;
    }
    co_return BackendShopSale{.units = count, .rewards = FirstEntries(product->mailBundleIds, count)};
}

/// Each unit lists each bundle's first entry once.
Task<std::optional<BackendShopSale>> BuyInRankingRedGemShop(int64_t storeId, int count) {
    const RankingEventProductData* product = RankingRedGemProduct(storeId);
    if (!product) {
        co_return std::nullopt;
    }
    const int productId = product->id;
    RankingEventCalls& calls = QXVantelManager::Instance().Of<RankingEventCalls>();
    const vantel::ResponseSuccessCodeBase answer =
        co_await calls.AsyncPostPurchaseRankingEventRedGemShop(productId, count);
    if (answer.successCode != 0) {
        co_return std::nullopt;
    }
    BackendShopSale sale{.units = count};
    product = RankingRedGemProduct(storeId);
    // The entries are repeated, not multiplied: three units of a product with two bundles give six
    // rewards, where the ranking item shop would give two with tripled counts. If the row is not
    // found the loop does not run, and the sale keeps its units.
    for (int unit = 0; product && unit < count; ++unit) {
        std::ranges::copy(FirstEntries(product->mailBundleIds, 1), std::back_inserter(sale.rewards));
    }
    co_return sale;
}

/// The backend sells one pass a call; units after a refusal are not sent, and those before it stay sold.
Task<std::optional<BackendShopSale>> BuyBattlePasses(int64_t storeId, int count) {
    BackendShopSale sale;
    // A count of 0 sends nothing and ends as no sale.
    while (sale.units < count) {
        const vantel::ResponseBase answer = co_await Player::BattlePass::AsyncPurchaseBattlePass(storeId);
        if (!answer.IsSuccess()) {
            break;
        }
        ++sale.units;
        // Looked up anew for each pass sold, as every round waits for the backend. A pass without
        // a row still counts as a unit, with no rewards listed.
        const vantel::BattlePassData* pass =
            SharedData().battlePassData.Find(&vantel::BattlePassData::productId, static_cast<int>(storeId));
        // Every entry of the pass's bundle is listed here, not just the first as in the other
        // shops.
        for (const vantel::MailBundleDto& entry :
             pass ? GameExtensions::GetMailBundleDtoArrayById(pass->mailBundleId)
                  : std::vector<vantel::MailBundleDto>{}) {
            sale.rewards.push_back(DropItemData(entry.itemId, Decimal(entry.itemCount)));
        }
    }
    // A partial sale is still a sale: if five are asked for and the third is refused, the result
    // has 2 units and their rewards. Nothing is returned only when the first one is refused or
    // none was asked for.
    if (sale.units == 0) {
        co_return std::nullopt;
    }
    co_return sale;
}

}  // namespace

// Guild and blood store rows take the cost from their shared product. Other types, and rows whose
// product is not found, fall back to the price in the store row itself.
Decimal StorePrice(const StoreInfoData& row) {
    const ShopProductData* product = nullptr;
    if (row.StoreType == StoreItemType::GUILDSTORE) {
        product = GuildProduct(row.Id);
    } else if (row.StoreType == StoreItemType::BLOODSTORE) {
        product = BloodProduct(row.Id);
    }
    return product ? Decimal(product->costValue) : Decimal(row.PaidItemCount);
}

bool HasBackendShopProduct(StoreItemType type, int64_t storeId) {
    switch (type) {
        case StoreItemType::GUILDSTORE:
            return GuildSells(storeId);
        case StoreItemType::SUPERNOVA_STORE:
            // The product is looked up first, so the contents check runs only for a product that
            // exists.
            return RankingItemProduct(storeId) &&
                   UserInfoManager::Instance().Contents().CheckContentsActivate(
                       ContentsLockType::SKILL_STONE_PANEL, true);
        case StoreItemType::SUPERNOVA_REDGEM_STORE:
            return RankingRedGemProduct(storeId) != nullptr;
        case StoreItemType::BLOODSTORE:
            return BloodShopSells(storeId);
        case StoreItemType::BATTLEPASS_STORE:
            return Player::BattlePass::GetBattlePassId(storeId).has_value();
        default:
            return false;
    }
}

// Not a coroutine itself: it hands back the chosen routine's task for the caller to await. It does
// not ask HasBackendShopProduct, so the caller must do that first.
Task<std::optional<BackendShopSale>> PurchaseFromBackendShop(StoreItemType type, int64_t storeId, int count) {
    switch (type) {
        case StoreItemType::GUILDSTORE:
            return BuyInGuildShop(storeId, count);
        case StoreItemType::SUPERNOVA_STORE:
            return BuyInRankingItemShop(storeId, count);
        case StoreItemType::SUPERNOVA_REDGEM_STORE:
            return BuyInRankingRedGemShop(storeId, count);
        case StoreItemType::BLOODSTORE:
            return BuyInBloodShop(storeId, count);
        case StoreItemType::BATTLEPASS_STORE:
            return BuyBattlePasses(storeId, count);
        default:
            // A type that no backend shop handles gets a finished task holding no sale, so callers
            // can await every type alike.
            return TaskFromResult(std::optional<BackendShopSale>{});
    }
}

// The two ranking event shops are the backend shops that answer false here.
bool SavesAllAfterBackendShop(StoreItemType type) {
    return type == StoreItemType::GUILDSTORE || type == StoreItemType::BLOODSTORE ||
           type == StoreItemType::BATTLEPASS_STORE;
}

}  // namespace ember
