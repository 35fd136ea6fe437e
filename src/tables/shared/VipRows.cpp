/*
 * Hands every member of a VIP row to `Fields` under a key spelled like the member. The key is a
 * separate string, so renaming a member does not change it.
 */
#include "tables/shared/VipRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void VipData::Describe(Fields& f) {
    f("id", id);
    f("buffIds", buffIds);
    f("dailyRewardMailBundleIds", dailyRewardMailBundleIds);
    f("descLmk", descLmk);
    f("firstPurchaseRewardMailBundleIds", firstPurchaseRewardMailBundleIds);
    f("level", level);
    f("memo", memo);
    f("minLevel", minLevel);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
    f("productId", productId);
    f("titleLmk", titleLmk);
    f("titleResName", titleResName);
}

}  // namespace ember::vantel
