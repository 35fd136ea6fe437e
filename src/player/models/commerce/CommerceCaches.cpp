/*
 * Turns table rows and server listings of the market into the names, times, prices and actions
 * that the screens use. A listing ties itself to its orb row once, when it is built, and answers
 * later questions from its record. Its time checks convert the record's UTC texts to Korean time
 * and compare them with the server's clock. Purchase, cancel and settle pass the listing's uuid to
 * the matching Commerce call, and only cancel goes on to update the player's goods here.
 */
#include "player/models/commerce/CommerceCaches.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"

namespace ember::Player {
namespace {

constexpr bool SHOW_LOADING = true;
// 3 listings of a grade 4 item with key 12 weigh 3,000,000 + 400,000 + 12 = 3,400,012. The order
// of count, grade, key holds while a grade stays below 10 and a key below 100,000.
constexpr int COUNT_WEIGHT = 1'000'000;
constexpr int GRADE_WEIGHT = 100'000;

}  // namespace

std::string CommerceBigCategoryCache::Name() const {
    return Localization::Dev(row->nameLmk);
}

std::string CommerceMiddleCategoryCache::Name() const {
    return Localization::Dev(row->nameLmk);
}

// The parameter hides the member and has been moved from by the time the body runs, so the body
// must read this->record.
CommerceProductCache::CommerceProductCache(vantel::CommerceProductDto record) : record(std::move(record)) {
    const auto& rows = SharedData().orbData;
    const std::optional<vantel::OrdDto>& orb = this->record.orb;
    // An orb that the tables lack, or that the record left out, cannot be shown: the listing keeps no orb.
    if (!IsOrb() || !orb || orb->orbId < 0 || static_cast<size_t>(orb->orbId) >= rows.size()) {
        return;
    }
    // The orb id is the position in the table, hence the range check above.
    const vantel::OrbData& row = rows[orb->orbId];
    orbCache =
        std::make_shared<OrbCache>(row, std::make_shared<vantel::OrdDto>(*orb), OrbCache::EnchantRowOf(row));
}

DateTime CommerceProductCache::KstOf(const std::string& iso) {
    return GameExtensions::KstOfUtcTextOrNow(iso);
}

// A time that is not set, or cannot be read, has not passed and is not awaited.
bool CommerceProductCache::HasPassed(const std::string& iso) {
    return GameExtensions::KstOfUtcTextOr(iso, DateTime::MaxValue()) <= TimeManager::ServerTimeKstNow();
}

bool CommerceProductCache::IsRelease() const {
    // The fallback is the minimum here, where HasPassed takes the maximum, so that an unset time
    // answers false in both.
    return GameExtensions::KstOfUtcTextOr(record.releaseTime, DateTime::MinValue()) >=
           TimeManager::ServerTimeKstNow();
}

double CommerceProductCache::UnitPrice() const {
    // The cast comes before the division to keep the fraction: a price of 10 for 4 units gives
    // 2.5, not 2.
    return record.objectRegisteredAmount > 0
               ? static_cast<double>(record.objectRegisteredPrice) / record.objectRegisteredAmount
               : 0;
}

// Wide: past 2,147 listings the weighted count passes what an int holds.
int64_t CommerceProductCache::GetSrtingOrder() const {
    // A key without an item row still sorts, as grade 0.
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(record.currencyKey);
    const int grade = item ? item->Grade : 0;
    return int64_t{record.totalCount} * COUNT_WEIGHT + int64_t{grade} * GRADE_WEIGHT + record.currencyKey;
}

Task<vantel::ResponseCommercePurchase> CommerceProductCache::TryPurchase(std::string password) const {
    // The lock lives in the coroutine's frame, so it is held across the await until the answer is
    // returned.
    const InputLock lock(SHOW_LOADING);
    if (password.empty()) {
        co_return co_await Commerce::AsyncCommercePurchase(record.exchangeUuid);
    }
    co_return co_await Commerce::AsyncCommercePurchaseByPassword(record.exchangeUuid, std::move(password));
}

Task<vantel::ResponseCommercePurchase> CommerceProductCache::CancelProductRegister() const {
    const InputLock lock(SHOW_LOADING);
    vantel::ResponseCommercePurchase res =
        co_await Commerce::AsyncCommerceCancelProductRegister(record.exchangeUuid);
    // A refused cancel returns before any goods are touched.
    if (!res.IsSuccess()) {
        co_return res;
    }
    if (IsOrb()) {
        co_await Orb::AsyncGetOrbList();
    } else {
        UserInfoManager::Instance().Items().AddItemCount(
            record.currencyKey, Decimal(record.objectRegisteredAmount), LogSourceType::commerce_cancel);
    }
    co_return res;
}

Task<vantel::ResponseCommerceSettle> CommerceProductCache::Settle() const {
    const InputLock lock(SHOW_LOADING);
    co_return co_await Commerce::AsyncCommerceSettle({record.exchangeUuid});
}

void CommerceProductCache::UpdageValidationInfo(int count, int limit, std::string nextResetTime) {
    record.validationFailCount = count;
    record.validationFailCountLimit = limit;
    record.nextCanValidationTime = std::move(nextResetTime);
}

}  // namespace ember::Player
