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

void VipBuffData::Describe(Fields& f) {
    f("id", id);
    f("buffType", buffType);
    f("buffValues", buffValues);
    f("defaultFormLmk", defaultFormLmk);
    f("descFormLmk", descFormLmk);
    f("descLmk", descLmk);
    f("isService", isService);
    f("memo", memo);
    f("minLevel", minLevel);
    f("resName", resName);
    f("titleFormLmk", titleFormLmk);
    f("titleLmk", titleLmk);
}

}  // namespace ember::vantel
