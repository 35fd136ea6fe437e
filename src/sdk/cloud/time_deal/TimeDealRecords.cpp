/*
 * Binds the time deal products to their JSON keys and works out their sale times and whether they
 * are sold out. The times arrive as text and are parsed on first use. Describe leaves the parsed
 * copies alone, so fill a product before asking for its times.
 */
#include "sdk/cloud/time_deal/TimeDealRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

DateTime TimeDealProductDto::SellStartTime() const {
    // The fallback is kept too, so unreadable text is parsed only once.
    if (!_sellStartTime) {
        _sellStartTime = TryParseIsoStringToDateTime(sellStartTimeIsoString).value_or(DateTime::MaxValue());
    }
    return *_sellStartTime;
}

DateTime TimeDealProductDto::SellEndTime() const {
    if (!_sellEndTime) {
        _sellEndTime = TryParseIsoStringToDateTime(sellEndTimeIsoString).value_or(DateTime::MinValue());
    }
    return *_sellEndTime;
}

std::optional<DateTime> TimeDealProductDto::TryParseIsoStringToDateTime(const std::string& isoString) {
    return DateTime::TryParse(isoString);
}

// With a counted limit of 5, the fifth purchase sells the product out; a count of 0 is sold out
// from the start.
bool TimeDealProductDto::IsSoldOut() const {
    return IsCountedLimit(sellType) && currentPurchasedCount >= sellCount;
}

void TimeDealProductDto::Describe(Fields& f) {
    f("id", id);
    f("nameLmk", nameLmk);
    f("priceCurrencyId", priceCurrencyId);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("sellStartTimeIsoString", sellStartTimeIsoString);
    f("sellEndTimeIsoString", sellEndTimeIsoString);
    f("sellType", sellType);
    f("sellCount", sellCount);
    f("currentPurchasedCount", currentPurchasedCount);
    f("mailBundles", mailBundles);
    f("minLevel", minLevel);
    f("localizedNames", localizedNames);
    f("tag", tag);
    f("localizedTabNames", localizedTabNames);
    f("quantityPerPurchase", quantityPerPurchase);
    f("worthValue", worthValue);
}

void ResponseGetTimeDealProduct::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("products", products);
}

}  // namespace ember::vantel
