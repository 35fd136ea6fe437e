/*
 * Stores purchases, the black market and timed offers, and works out the values that depend on
 * shared tables. A black market price asks for its discount by cost item, and an offer's expiry is
 * derived from its stored creation time and its definition.
 */
#include "player/records/ShopRecords.h"

#include "core/time/KoreanTime.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

namespace ember {

void UserPurchaseLogData::Describe(Fields& f) {
    f("Receipt", Receipt);
    f("Time", Time);
}

void UserPurchaseOrderRawData::Describe(Fields& f) {
    f("UserName", UserName);
    f("UserAuthKey", UserAuthKey);
    f("BuyTimeTick", BuyTimeTick);
}

// Costs other than gems keep the slot's own discount. For gems, a price factor of 0.7 gives about
// 30 percent, which is returned even if the slot has 50; a factor of 1 gives 0, so the slot's
// discount applies.
Decimal UserBlackMarketItemData::GetDiscountPercentIncludeRedGemDiscountEvent(int64_t costId) const {
    if (costId != GameVariables::GemItemId) {
        return DiscountPercent;
    }

    const float priceFactor = SharedData().gameVariableData->blackMarketGedGemDiscountRate;
    // A factor above 1 would give a negative discount, so it is held at 0, which the next line
    // treats as no sale.
    const Decimal salePercent(std::max(1 - priceFactor, 0.0f) * 100);
    return salePercent > 0 ? salePercent : DiscountPercent;
}

void UserBlackMarketItemData::Describe(Fields& f) {
    f("Id", Id);
    f("DiscountPercent", DiscountPercent);
    f("ItemCount", ItemCount);
    f("IsSoldOut", IsSoldOut);
}

bool UserBlackMarketData::IsValidData() const {
    return LastResetTime != 0 || BlackMarketResetCount != 0 || OpenedSocketCount != 0 || !ItemList.empty();
}

// Drops slots without a positive id, so the list may be shorter after a load and positions in it
// may shift.
void UserBlackMarketData::AfterLoad() {
    std::erase_if(ItemList, [](const UserBlackMarketItemData& item) { return item.Id <= 0; });
}

void UserBlackMarketData::Describe(Fields& f) {
    f("LastResetTime", LastResetTime);
    f("BlackMarketResetCount", BlackMarketResetCount);
    f("OpenedSocketCount", OpenedSocketCount);
    f("ItemList", ItemList);
}

// An offer whose time cannot be read has ended long ago, so that it never breaks the list at start.
DateTime UserInstantPackageData::GetCreateTime() const {
    return DateTime::TryParse(CreateTimeIsoString).value_or(DateTime::MinValue());
}

DateTime UserInstantPackageData::GetEndTime() const {
    const auto& definitions = SharedData().instantPackageData;
    // Both tests are needed before ID is used as an index: cmp_greater_equal compares by true
    // value, so a negative ID would not count as past the end.
    if (ID < 0 || std::cmp_greater_equal(ID, definitions.size())) {
        return GetCreateTime().AddClamped(TimeSpan::FromDays(1));
    }
    return GetCreateTime().AddClamped(TimeSpan::FromSeconds(definitions[ID].purchaseAbleSeconds));
}

bool UserInstantPackageData::IsExpired(DateTime now) const {
    // The end itself still belongs to the offer: one made at 12:00 with 3600 seconds is open at
    // 13:00 exactly and expired just after.
    return GetEndTime() < now;
}

void UserInstantPackageData::Describe(Fields& f) {
    f("id", ID);
    f("packageIndex", PackageIndex);
    f("purchaseCount", PurchaseCount);
    f("createTimeIsoString", CreateTimeIsoString);
}

void UserInstantPackageDatabase::Describe(Fields& f) {
    f("dataMap", dataMap);
}

}  // namespace ember
