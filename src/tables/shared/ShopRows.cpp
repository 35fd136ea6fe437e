/*
 * Binds the members of the shop, package and box rows to their JSON keys, one Describe for each
 * row type. The quoted text is the key in the data and the second argument is the member that
 * belongs to it, so a new column needs both a member in the header and a line here. Only the time
 * deal row builds on another row of this file.
 */
#include "tables/shared/ShopRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// Bundles are a list under mailBundleIds here, while the content and mileage shops bind a single
// number under mailBundleId. The two keys are not interchangeable.
void ShopProductData::Describe(Fields& f) {
    f("id", id);
    f("costKey", costKey);
    f("costValue", costValue);
    f("isService", isService);
    f("mailBundleIds", mailBundleIds);
    f("maxPurchaseCount", maxPurchaseCount);
    f("minGuildLevel", minGuildLevel);
    f("productId", productId);
    f("purchaseResetType", purchaseResetType);
    f("sortingOrder", sortingOrder);
}

void ContentShopProductData::Describe(Fields& f) {
    f("id", id);
    f("conditionId", conditionId);
    f("costKey", costKey);
    f("costValue", costValue);
    f("isLastStepUp", isLastStepUp);
    f("isService", isService);
    f("mailBundleId", mailBundleId);
    f("maxPurchaseCount", maxPurchaseCount);
    f("minLevel", minLevel);
    f("nameLmk", nameLmk);
    f("purchaseResetType", purchaseResetType);
    f("sellEndTimeIsoString", sellEndTimeIsoString);
    f("sellStartTimeIsoString", sellStartTimeIsoString);
    // Both enums start from {}, which is 0 and not Undefined (-1): until a value is bound, a row
    // counts as Normal in the Arena shop.
    f("shopProductType", shopProductType);
    f("shopType", shopType);
    f("sortingOrder", sortingOrder);
    f("worthValue", worthValue);
}

// Has a costValue but no costKey, so the row itself does not say what the cost is paid in.
void MileageShopProductData::Describe(Fields& f) {
    f("id", id);
    f("costValue", costValue);
    f("imagePath", imagePath);
    f("isService", isService);
    f("localizedNames", localizedNames);
    f("mailBundleId", mailBundleId);
    f("maxPurchaseCount", maxPurchaseCount);
    f("memo", memo);
    f("minLevel", minLevel);
    f("purchaseResetType", purchaseResetType);
    f("sellEndTimeIsoString", sellEndTimeIsoString);
    f("sellStartTimeIsoString", sellStartTimeIsoString);
    f("sortingOrder", sortingOrder);
}

void InAppProductData::Describe(Fields& f) {
    f("id", id);
    f("bundle", bundle);
    f("isService", isService);
    f("krwPrice", krwPrice);
    f("needProductMail", needProductMail);
    // product_id and productId are two separate keys with a member each. They differ only in
    // spelling, so merging them would drop one of the two values.
    f("product_id", product_id);
    f("productId", productId);
}

void InstantPackageData::Describe(Fields& f) {
    f("id", id);
    // Read it together with packageType: the same number 30 is a level under LevelUp but a stage
    // under AdventureStageClear. It has 64 bits, unlike the id.
    f("goalValue", goalValue);
    f("isService", isService);
    f("memo", memo);
    f("packageType", packageType);
    f("purchaseAbleSeconds", purchaseAbleSeconds);
    f("storeItemIds", storeItemIds);
    f("titleLmk", titleLmk);
}

void StarterPackageData::Describe(Fields& f) {
    f("id", id);
    f("descLmk", descLmk);
    f("eventDuration", eventDuration);
    f("iconResName", iconResName);
    f("inAppProductId", inAppProductId);
    f("isService", isService);
    f("nameLmk", nameLmk);
    f("priceAmount", priceAmount);
    f("priceId", priceId);
    // A list, unlike stageClearCondition, which is one number.
    f("purchasePackageCondition", purchasePackageCondition);
    f("resName", resName);
    f("rewardMailBundleId", rewardMailBundleId);
    f("stageClearCondition", stageClearCondition);
    f("subTitleLmk", subTitleLmk);
    f("worthValue", worthValue);
}

// Also serves as the base part of other rows, so a key added here becomes a key of each row that
// calls this method.
void TimedProductData::Describe(Fields& f) {
    f("id", id);
    f("isService", isService);
    f("localizedNames", localizedNames);
    f("mailBundleIds", mailBundleIds);
    f("minCharacterCreateDays", minCharacterCreateDays);
    f("minLevel", minLevel);
    f("minServerOpenDays", minServerOpenDays);
    f("minVersion", minVersion);
    f("nameLmk", nameLmk);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
    f("sellCount", sellCount);
    f("sellEndTimeIsoString", sellEndTimeIsoString);
    f("sellStartTimeIsoString", sellStartTimeIsoString);
    f("sellType", sellType);
    f("sortingOrder", sortingOrder);
    f("tag", tag);
}

void TimedealProductData::Describe(Fields& f) {
    // Brings in the 17 keys of the base, which makes 19 with the two below. The call is needed
    // because this Describe hides the inherited one.
    TimedProductData::Describe(f);
    f("localizedTabNames", localizedTabNames);
    f("worthValue", worthValue);
}

// Binds no id, so rows of this type cannot be told apart by one.
void AdRemovePackageData::Describe(Fields& f) {
    f("eventDuration", eventDuration);
    f("inAppProductId", inAppProductId);
    f("minLevel", minLevel);
    f("priceAmount", priceAmount);
    f("priceId", priceId);
    f("worthValue", worthValue);
}

void RandomBoxData::Describe(Fields& f) {
    f("id", id);
    f("mailBundleIds", mailBundleIds);
    // Goes with mailBundleIds by position: the third rate is the chance of the third bundle. Both
    // lists must keep the same length and order.
    f("rates", rates);
    f("tag", tag);
}

void FixedBoxData::Describe(Fields& f) {
    f("id", id);
    f("mailBundleIds", mailBundleIds);
    f("tag", tag);
}

}  // namespace ember::vantel
