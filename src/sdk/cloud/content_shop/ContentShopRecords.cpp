/*
 * Binds a content shop's products to their JSON keys; a product is an element of
 * `purchasableProducts`, and only the list's record carries the response envelope.
 */
#include "sdk/cloud/content_shop/ContentShopRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ContentShopProductDto::Describe(Fields& f) {
    f("id", id);
    f("costKey", costKey);
    f("costValue", costValue);
    f("isService", isService);
    f("purchaseResetType", purchaseResetType);
    f("maxPurchaseCount", maxPurchaseCount);
    f("mailBundleId", mailBundleId);
    f("minLevel", minLevel);
    f("sortingOrder", sortingOrder);
    f("shopType", shopType);
    f("nameLmk", nameLmk);
    // Both sale times stay texts here; a reader has to treat an empty end as no end before it
    // parses one.
    f("sellStartTimeIsoString", sellStartTimeIsoString);
    f("sellEndTimeIsoString", sellEndTimeIsoString);
    // The capital C inside `PurChase` is part of the key, so tidying the spelling would break the
    // match.
    f("currentPurChaseCount", currentPurChaseCount);
    f("mailBundles", mailBundles);
    f("shopProductType", shopProductType);
    f("conditionId", conditionId);
    f("isLastStepUp", isLastStepUp);
    f("worthValue", worthValue);
}

void ResponseGetContentShopProduct::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("purchasableProducts", purchasableProducts);
}

}  // namespace ember::vantel
