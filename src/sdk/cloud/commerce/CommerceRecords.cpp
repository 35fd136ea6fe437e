/*
 * Binds the market's records to their JSON keys: each `Describe` hands a `Fields` visitor one key
 * and one member at a time. The response types pass the visitor to `ResponseBase` first and then
 * add their own keys, while a listing has no envelope of its own and is described as an element of
 * `objects`. The keys are the contract with the server, so a member can be renamed freely but its
 * quoted key cannot.
 */
#include "sdk/cloud/commerce/CommerceRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// One record serves the search, the own listings and the history, so a key dropped here is lost to
// all three.
void CommerceProductDto::Describe(Fields& f) {
    f("id", id);
    f("objectRegisteredPrice", objectRegisteredPrice);
    f("objectRegisteredAmount", objectRegisteredAmount);
    f("exchangeUuid", exchangeUuid);
    f("objectType", objectType);
    // Optional, because a currency listing has no orb; `currencyKey` below tells what is sold
    // then.
    f("orb", orb);
    f("releaseTime", releaseTime);
    f("closeTime", closeTime);
    f("buyTime", buyTime);
    f("settleTime", settleTime);
    f("sellerCharacterId", sellerCharacterId);
    f("buyerCharacterId", buyerCharacterId);
    f("charge", charge);
    f("currencyKey", currencyKey);
    f("minPrice", minPrice);
    f("avgPrice", avgPrice);
    f("lastPrice", lastPrice);
    f("totalCount", totalCount);
    f("isSecret", isSecret);
    f("stringId", stringId);
    f("password", password);
    f("validationFailCount", validationFailCount);
    f("validationFailCountLimit", validationFailCountLimit);
    f("nextCanValidationTime", nextCanValidationTime);
}

void ResponseGetCommerceProductList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("isMaintenance", isMaintenance);
    f("objects", objects);
    // Belongs to the page and is separate from the `totalCount` inside each listing, though the
    // key is the same.
    f("totalCount", totalCount);
    f("secretSellCount", secretSellCount);
    f("secretSellCountLimit", secretSellCountLimit);
    f("nextSecretSellResetTime", nextSecretSellResetTime);
    f("secretBuyCount", secretBuyCount);
    f("secretBuyCountLimit", secretBuyCountLimit);
    f("nextSecretBuyResetTime", nextSecretBuyResetTime);
}

// Purchase, registration and cancellation share this answer, so `purchasedOrb` is optional.
void ResponseCommercePurchase::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("purchasedOrb", purchasedOrb);
    f("exchangeUuid", exchangeUuid);
    f("debuggingMessage", debuggingMessage);
    f("currentAmount", currentAmount);
}

void ResponseCommerceSettle::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("totalReward", totalReward);
}

// A whole response in spite of its `Dto` ending, hence the call to the base; without it the
// envelope's fields would be left out.
void CommercePriceInformationDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("minPrice", minPrice);
    f("avgPrice", avgPrice);
    f("lastPrice", lastPrice);
}

// The same three keys as in a listing, so a password check can refresh the attempt figures a
// listing showed.
void ResponseValidationInfo::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("validationFailCount", validationFailCount);
    f("validationFailCountLimit", validationFailCountLimit);
    f("nextCanValidationTime", nextCanValidationTime);
}

}  // namespace ember::vantel
