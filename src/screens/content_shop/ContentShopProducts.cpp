#include "screens/content_shop/ContentShopProducts.h"

#include <algorithm>
#include <limits>

#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"

namespace ember::ContentShopProducts {

using Product = Player::ContentShopProductCache;

bool IsLimited(const Product& product) {
    return product.PurchaseResetType() != vantel::ResetType::None;
}

int Purchased(const Product& product) {
    return IsLimited(product) ? product.PurchaseCount : 0;
}

bool IsSoldOut(const Product& product) {
    return IsLimited(product) && product.PurchaseCount >= product.MaxPurchaseCount();
}

bool IsLevelLocked(const Product& product) {
    return UserInfoManager::Instance().Character().GetUserLevel() < product.MinLevel();
}

bool IsTimeLimited(const Product& product) {
    return !product.SellEndTimeIsoString().empty();
}

std::string ConditionName(const Product& product) {
    const std::shared_ptr<Product> before = product.ConditionCache();
    return before ? before->Name() : std::string{};
}

/// The owned count stays 64-bit, so a large balance does not wrap to a negative limit.
int MaxUnits(const Product& product, int64_t owned) {
    if (product.CostValue() <= 0) {
        return 0;
    }
    const int64_t affordable = owned / product.CostValue();
    const int64_t left = IsLimited(product) ? product.MaxPurchaseCount() - product.PurchaseCount
                                            : std::numeric_limits<int>::max();
    return static_cast<int>(
        std::clamp<int64_t>(std::min(affordable, left), 0, std::numeric_limits<int>::max()));
}

}  // namespace ember::ContentShopProducts
