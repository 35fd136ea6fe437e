/*
 * Answers the questions that a content shop's rows and taps ask of a product record, and carries
 * out the purchase itself. The small checks build on each other: the limit decides what counts as
 * bought, sold out and still available, and the sale's end decides whether its times matter at
 * all. They hold no state and read the record afresh at each call, so an answer is only as fresh
 * as the record passed in. A purchase runs through AsyncBuy first; Deliver then only describes
 * what was bought and sends nothing.
 */
#include "screens/content_shop/ContentShopProducts.h"

#include <algorithm>
#include <limits>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "session/mail/MailRedDot.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::ContentShopProducts {

using Product = Player::ContentShopProductCache;

namespace {

// One entry with this item in a bundle makes Deliver choose the bag's message for the whole
// delivery.
constexpr int64_t BAG_ITEM = 20221;
constexpr TextId PURCHASE_FAILED_TEXT{9535};
constexpr TextId TO_BAG_TEXT{22087};
constexpr TextId ARRIVED_TEXT{9682};

}  // namespace

// The server lists a product that it does not sell as out of service; its card would only stand empty.
std::vector<std::shared_ptr<Product>> ActiveProducts(vantel::ShopType shopType) {
    std::vector<std::shared_ptr<Product>> active;
    for (const std::shared_ptr<Product>& product : Player::Shop::GetShopCaches(shopType)) {
        if (product->GetProductActive() && product->IsService()) {
            active.push_back(product);
        }
    }
    return active;
}

std::shared_ptr<Product> ListedRecordOf(vantel::ShopType shopType, const std::shared_ptr<Product>& product) {
    const Player::Shop::CacheList listed = Player::Shop::GetShopCaches(shopType);
    // Matched by id and not by pointer, since a reload puts new objects in the place of the old.
    const auto found = std::ranges::find_if(
        listed, [&](const std::shared_ptr<Product>& record) { return record->Id() == product->Id(); });
    return found == listed.end() ? product : *found;
}

bool IsLimited(const Product& product) {
    return product.PurchaseResetType() != vantel::ResetType::None;
}

int Purchased(const Product& product) {
    return IsLimited(product) ? product.PurchaseCount : 0;
}

bool IsSoldOut(const Product& product) {
    // Reaching the limit is enough: 3 bought of 3 is sold out, 2 of 3 is not. A product without a
    // limit never sells out, whatever its count says.
    return IsLimited(product) && product.PurchaseCount >= product.MaxPurchaseCount();
}

bool IsLevelLocked(const Product& product) {
    // The minimum level itself is enough: with a minimum of 30, level 29 is locked and level 30 is
    // not.
    return UserInfoManager::Instance().Character().GetUserLevel() < product.MinLevel();
}

bool IsTimeLimited(const Product& product) {
    // Only the end decides: a start time without an end does not make a product time-limited.
    return !product.SellEndTimeIsoString().empty();
}

DateTime SaleStart(const Product& product) {
    // Korean time is nine hours ahead, so a start at 15:00 UTC is midnight of the next day here.
    // Compare it only with Korean times.
    return GameExtensions::ConvertUtcToKST(product.SellStartTime());
}

DateTime SaleEnd(const Product& product) {
    return GameExtensions::ConvertUtcToKST(product.SellEndTime());
}

bool IsOnSale(const Product& product, DateTime now) {
    return !IsTimeLimited(product) || (SaleStart(product) <= now && now <= SaleEnd(product));
}

std::string ConditionName(const Product& product) {
    const std::shared_ptr<Product> before = product.ConditionCache();
    return before ? before->Name() : std::string{};
}

/// The owned count stays 64-bit, so a large balance does not wrap to a negative limit.
int MaxUnits(const Product& product, int64_t owned) {
    // Also keeps the division below from dividing by zero.
    if (product.CostValue() <= 0) {
        return 0;
    }
    // Whole units only: 1000 owned at a price of 300 pays for 3. With a limit of 5 and 3 already
    // bought, 2 are left, and the smaller number, 2, is returned.
    const int64_t affordable = owned / product.CostValue();
    const int64_t left = IsLimited(product) ? product.MaxPurchaseCount() - product.PurchaseCount
                                            : std::numeric_limits<int>::max();
    // A count above the limit would make the remainder negative, 5 - 6 = -1, and the clamp turns
    // it into 0. The upper bound makes the narrowing to int lossless.
    return static_cast<int>(
        std::clamp<int64_t>(std::min(affordable, left), 0, std::numeric_limits<int>::max()));
}

CommonProductDto ConfirmationOf(const Product& product, std::string name) {
    return CommonProductDto(std::move(name), product.NameLmk(), product.CostKey(), product.CostValue(),
                            product.PurchaseResetType(), product.MaxPurchaseCount(), product.PurchaseCount,
                            product.MailBundleDtos(), 0, {}, {}, {});
}

// The record is held by value, so it outlives the wait even if the shop's list is replaced
// meanwhile.
Task<bool> AsyncBuy(vantel::ShopType shopType, std::shared_ptr<const Product> product, int count) {
    if (!UserInfoManager::Instance().Items().CheckItemEnough(product->CostKey(), product->CostValue())) {
        CommonUI::ShowLackOfResourceNotice(product->CostKey());
        co_return false;
    }
    vantel::ResponseBase answer;
    {
        // The lock has a block of its own: it spans the wait for the server and is released before
        // any failure notice appears.
        const InputLock lock(true);
        answer = co_await Player::Shop::AsyncContentShopPurchase(shopType, product->Id(), count);
    }
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        co_return false;
    }
    // The server mails what it sold: the mail buttons' red dots show that it waits there.
    MailRedDot::NeedRedDot = true;
    co_return true;
}

Delivery Deliver(const Product& product, int count) {
    Delivery delivery;
    bool isToBag = false;
    for (const vantel::MailBundleDto& item : product.MailBundleDtos()) {
        // One reward for each bundle entry, scaled by the units bought: an entry of 500 bought 3
        // times shows 1500. The product is taken in Decimal, not in the entry's own integer type.
        delivery.rewards.emplace_back(item.itemId, Decimal(item.itemCount) * count,
                                      static_cast<MailType>(item.mailType));
        isToBag = isToBag || item.itemId == BAG_ITEM;
    }
    delivery.message = Localization::Dev(isToBag ? TO_BAG_TEXT : ARRIVED_TEXT);
    return delivery;
}

}  // namespace ember::ContentShopProducts
