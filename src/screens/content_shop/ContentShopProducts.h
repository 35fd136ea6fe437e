#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "player/models/shop/Shop.h"
#include "screens/store/CommonProductDto.h"
#include "tables/values/DropItemData.h"

// What a content shop's row and its tap read of a product.

namespace ember::ContentShopProducts {

/// The shop's products that are on sale, in the shop's order.
std::vector<std::shared_ptr<Player::ContentShopProductCache>> ActiveProducts(vantel::ShopType shopType);
/// The shop's record of the product as the shop lists it now: a reload replaces the records, so one held
/// from before it is stale. The held one when the product is no longer listed.
std::shared_ptr<Player::ContentShopProductCache> ListedRecordOf(
    vantel::ShopType shopType, const std::shared_ptr<Player::ContentShopProductCache>& product);
bool IsLimited(const Player::ContentShopProductCache& product);
/// Units bought that count against the limit: none for a product without one.
int Purchased(const Player::ContentShopProductCache& product);
bool IsSoldOut(const Player::ContentShopProductCache& product);
bool IsLevelLocked(const Player::ContentShopProductCache& product);
bool IsTimeLimited(const Player::ContentShopProductCache& product);
/// The sale's times on the game's Korean clock: the server writes them, and sells by them, in universal time.
DateTime SaleStart(const Player::ContentShopProductCache& product);
DateTime SaleEnd(const Player::ContentShopProductCache& product);
/// Whether the server sells the product at that Korean time: one without an end always, else from the start
/// of its sale to its end, both included.
bool IsOnSale(const Player::ContentShopProductCache& product, DateTime now);
/// The name of the product that must be bought out first, or the empty text.
std::string ConditionName(const Player::ContentShopProductCache& product);
/// The most units that the player can pay for and that the limit leaves; 0 for a product that costs 0.
int MaxUnits(const Player::ContentShopProductCache& product, int64_t owned);

/// The product as its confirmation shows it, under that name: its price, its limit and every good it sells.
CommonProductDto ConfirmationOf(const Player::ContentShopProductCache& product, std::string name);

/// Buys the units at the server once the player can pay for them, which mails them; false, after telling the
/// player why, when the purchase did not happen.
Task<bool> AsyncBuy(vantel::ShopType shopType, std::shared_ptr<const Player::ContentShopProductCache> product,
                    int count);

/// What the bought units bring, and the line that tells the player where they went.
struct Delivery {
    std::vector<DropItemData> rewards;
    std::string message;
};
Delivery Deliver(const Player::ContentShopProductCache& product, int count);

}  // namespace ember::ContentShopProducts
