/*
 * Keeps purchase counts and the passes in the player's records, and decides from the product table
 * what is on offer. Purchases pass through SetStoreItemCount, which saves them, and are read back
 * through GetBuyStoreItemCount, so the limit and unlock checks see the same count.
 * IsValidStoreItem joins the checks for page, stock, expiry, unlocking and sale time, and the gem
 * list is built on it. Buying a pass also touches missions and attendance before the upload.
 */
#include "player/rules/store/StoreRules.h"

#include <algorithm>
#include <limits>

#include "core/log/DebugWrapper.h"
#include "core/time/Calendar.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/services/AnalyticsServices.h"
#include "session/save/SaveNames.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/Lookup.h"

namespace ember {
namespace {

/// Despite its name, the monthly pass is as good as permanent.
constexpr int64_t MONTHLY_PASS_TICKS = 10'000 * TimeSpan::TICKS_PER_DAY;
constexpr int64_t MONTHLY_PASS_ATTENDANCE_GROUP = 400;
constexpr const char* PASS_PROPERTY = "user_info_0";

// ACCOUNT is not here because it never refills; IsExpiredItem deals with it before the lookup.
constexpr std::pair<LimitItemType, DayOffsetType> REFILL_PERIODS[] = {
    {LimitItemType::DAY, DayOffsetType::DAY},
    {LimitItemType::WEEK, DayOffsetType::WEEK},
    {LimitItemType::MONTH, DayOffsetType::MONTH},
};

constexpr int64_t LARGEST_COUNT = std::numeric_limits<int>::max();

const StoreInfoData* RowOf(int64_t storeId) {
    return TableManager::StoreInfoTable().GetValue(storeId);
}

}  // namespace

StoreRules& PlayerState::Store() {
    return Rule<StoreRules>();
}

int StoreRules::GetBuyStoreItemCount(int64_t storeId) const {
    // A save may hold a count below none, which would leave a limited product more to sell than it has.
    return std::max(records.userSubDataInfo.BuyStoreItemMap.ValueOr(storeId), 0);
}

void StoreRules::SetStoreItemCount(int64_t storeId, int count) {
    records.userSubDataInfo.BuyStoreItemMap.Set(storeId, count);
    services.Save(LocalSaveDataType::SUB_DATA);
}

void StoreRules::BuyStoreItem(int64_t storeId, int count) {
    // Added in 64 bits so that a count near the limit can't overflow: 2147483647 plus 1 stays at
    // 2147483647. A negative count takes purchases back, down to 0 at the least.
    const int64_t total = int64_t{GetBuyStoreItemCount(storeId)} + count;
    SetStoreItemCount(storeId, static_cast<int>(std::clamp<int64_t>(total, 0, LARGEST_COUNT)));
}

void StoreRules::ResetBuyStoreItemCount(LimitItemType limitType) {
    for (auto& [storeId, count] : records.userSubDataInfo.BuyStoreItemMap) {
        // Entries whose product is no longer in the table keep their count, since their kind of
        // limit can't be known.
        if (const StoreInfoData* row = RowOf(storeId); row && row->LimitItemType == limitType) {
            count = 0;
        }
    }
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool StoreRules::IsValidStoreItem(int64_t storeId, StoreItemType itemType, bool allowSoldout) const {
    const StoreInfoData* row = RowOf(storeId);
    if (!row || !row->IsShow || row->StoreType != itemType) {
        return false;
    }
    // Only an account limit hides a product here. One with a daily, weekly or monthly limit gets
    // past this check when bought out, because it will refill.
    if (!allowSoldout && row->LimitItemType == LimitItemType::ACCOUNT && IsBoughtOut(*row)) {
        return false;
    }
    return !IsExpiredItem(storeId) && IsUnlockedByPurchase(*row) && IsOnSaleNow(*row);
}

bool StoreRules::IsBoughtOut(const StoreInfoData& row) const {
    // A limit of 0 counts as bought out from the start, so callers must look at the kind of limit
    // first.
    return GetBuyStoreItemCount(row.Id) >= row.LimitItemCount;
}

bool StoreRules::IsUnlockedByPurchase(const StoreInfoData& row) const {
    // An ActivateId of 0 or less means that no earlier purchase is needed.
    if (row.ActivateId <= 0) {
        return true;
    }

    const StoreInfoData* earlier = RowOf(row.ActivateId);
    if (!earlier) {
        return false;
    }

    // It is this product's limit that counts, not that of the earlier one.
    const int neededPurchases = earlier->LimitItemCount != 0 ? row.LimitItemCount : 1;
    // If this product's limit is 3 and the earlier one has a limit, the earlier one must be bought
    // three times. The count is for its current period, so a reset locks this product again until
    // it is bought anew.
    return GetBuyStoreItemCount(earlier->Id) >= neededPurchases;
}

bool StoreRules::IsOnSaleNow(const StoreInfoData& row) const {
    const int64_t now = services.ServerTimeTick();
    // Both ends are included, and an EndTime below 1 means that the sale never ends.
    return now >= row.StartTime && (row.EndTime < 1 || now <= row.EndTime);
}

bool StoreRules::IsExpiredItem(int64_t storeId) const {
    const StoreInfoData* row = RowOf(storeId);
    if (!row) {
        return true;
    }
    // The stock is checked last: a product without a limit may hold a LimitItemCount of 0, which
    // IsBoughtOut would take for sold out.
    if (row->EndTime <= 0 || row->LimitItemType <= LimitItemType::NONE || !IsBoughtOut(*row)) {
        return false;
    }
    if (row->LimitItemType == LimitItemType::ACCOUNT) {
        return true;
    }

    const std::optional<DayOffsetType> period = CommonUI::Lookup(REFILL_PERIODS, row->LimitItemType);
    if (!period) {
        DebugWrapper::LogErrorFormat("{0} 이 정의되어 있지 않습니다", EnumName(row->LimitItemType));
        return false;
    }

    const int64_t refillTime = Common::GetEndOfPeriod(services.ServerTimeKstNow(), *period).Ticks();
    // A gap of up to one second either way counts as the same moment, so an end at 23:59:59
    // matches a refill at 00:00:00.
    return std::abs(row->EndTime - refillTime) <= TimeSpan::TICKS_PER_SECOND;
}

int64_t StoreRules::GetRemainStoreItemTime(int64_t storeId) const {
    const StoreInfoData* row = RowOf(storeId);
    // A sale that is over and an unknown product give 0 as well, so 0 alone doesn't tell these
    // cases apart.
    return row ? std::max<int64_t>(0, row->EndTime - services.ServerTimeTick()) : 0;
}

const std::vector<const StoreInfoData*>& StoreRules::GetRedGemStoreItems() {
    if (!redGemItems) {
        // Set before the search so that an empty result is remembered too. The list holds pointers
        // into the table, so the rows must stay in place as long as it is used.
        redGemItems.emplace();
        for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
            if (IsRedGemProduct(row)) {
                redGemItems->push_back(&row);
            }
        }
    }
    return *redGemItems;
}

bool StoreRules::IsRedGemProduct(const StoreInfoData& row) const {
    const bool isTrainingOffer = row.Id == GameVariables::TutorialCompleteRewardStoreId ||
                                 row.Id == GameVariables::TutorialCompleteReward2StoreId;
    if (isTrainingOffer && state.TrainingMissions().GetRemainTutorialAddRewardTime() < 1) {
        return false;
    }

    // The limit itself is still allowed: a product with a LimitedMaxLevel of 30 is offered at
    // level 30 and dropped at 31. 0 means no limit.
    const bool isOutgrown = row.LimitedMaxLevel > 0 && row.LimitedMaxLevel < state.Character().GetUserLevel();
    const bool isPass = row.Id == GameVariables::AdPassStoreId || row.Id == GameVariables::MonthlyPassStoreId;
    return !isOutgrown && !isPass && IsValidStoreItem(row.Id, StoreItemType::GEM);
}

void StoreRules::ActivateAdPass() {
    records.userSubDataInfo.IsAdPassActivated = true;
    services.Save(LocalSaveDataType::SUB_DATA);
    AnnouncePass();
}

int64_t StoreRules::GetMonthlyPassBuyTime() const {
    return records.userSubDataInfo.MonthlyPassBoughtTimeTick;
}

void StoreRules::SetMonthlyPassBuyTime(int64_t time) {
    records.userSubDataInfo.MonthlyPassBoughtTimeTick = time;

    // Raises the mission to 1 but never lowers it, so progress already made today stays.
    if (state.DayMissions().GetDayMissionValue(MissionType::WATCH_AD) < 1) {
        state.DayMissions().SetDayMission(MissionType::WATCH_AD, 1);
    }
    // Only a player without a record for this group gets a fresh one, so buying the pass again
    // keeps the attendance so far.
    if (StartsPassAttendance() && !records.attendanceMap.Contains(MONTHLY_PASS_ATTENDANCE_GROUP)) {
        state.Attendance().ResetAttendance(MONTHLY_PASS_ATTENDANCE_GROUP);
    }

    // Comes after the changes above so that one upload carries the buy time, the mission and the
    // attendance together.
    services.SaveChangedDataToServer(PlayerServices::CERTAIN_UPLOAD, SaveNames::AllTypes());
    AnnouncePass();
}

int64_t StoreRules::GetMonthlyPassRemainTime() const {
    const int64_t buyTime = GetMonthlyPassBuyTime();
    if (buyTime < 1) {
        return 0;
    }
    // A saved buy time still to come counts as now: the pass lasts no longer than from its purchase.
    const int64_t now = services.ServerTimeTick();
    // A pass bought one day ago has 9999 days left. Once the days run out the result is 0 or less,
    // which is why callers test for more than 0.
    return std::min(buyTime, now) + MONTHLY_PASS_TICKS - now;
}

void StoreRules::AnnouncePass() {
    services.Raise(UIEventType::UPDATE_EVENT_ALARM);
    services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(PASS_PROPERTY);
}

}  // namespace ember
