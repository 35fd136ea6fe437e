/*
 * Decides whether an attendance group can be checked in today, and pays the step its record has
 * reached. `CanAttendance` only reads, while `CheckAttendance` grants the reward, moves the record
 * on and saves it. Days are compared by the server's Korean time. `ResetAttendance` makes the
 * record that `CanAttendance` needs, so a group that has none must go through it first.
 */
#include "player/rules/attendance/AttendanceRules.h"

#include "core/time/KoreanTime.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/store/StoreRules.h"
#include "tables/TableManager.h"
#include "tables/rows/AttendanceGroups.h"
#include "tables/rows/EventRows.h"

namespace ember {
namespace {

constexpr int64_t CLOSED_GROUPS[] = {100, 200};

}  // namespace

AttendanceRules& PlayerState::Attendance() {
    return Rule<AttendanceRules>();
}

UserAttendanceInfo* AttendanceRules::GetUserAttendanceInfo(int64_t groupId) const {
    return records.attendanceMap.Find(groupId);
}

bool AttendanceRules::IsNewDaySince(const std::string& lastCheckIn) const {
    // A last check-in that cannot be read counts as none, like a board not yet checked in.
    const DateTime last = DateTime::TryParse(lastCheckIn).value_or(DateTime::MinValue());
    const DateTime now = services.ServerTimeKstNow();
    // Compares calendar days, not 24 hours: a check-in at 23:59 allows the next one at 00:00. A
    // last time that lies in the future allows none until its day has passed.
    return now > last && now.Date() > last.Date();
}

bool AttendanceRules::CanAttendance(int64_t groupId) const {
    if (!ChecksIn() || std::ranges::find(CLOSED_GROUPS, groupId) != std::end(CLOSED_GROUPS)) {
        return false;
    }
    if (groupId == MONTHLY_PASS_ATTENDANCE_GROUP && !state.Store().IsMonthlyPassActivate()) {
        return false;
    }

    const UserAttendanceInfo* record = GetUserAttendanceInfo(groupId);
    if (!record) {
        return false;
    }
    return !record->LastAttendanceTimeIsoString || IsNewDaySince(*record->LastAttendanceTimeIsoString);
}

// Tests neither the closed groups, the monthly pass nor the day, so a call without `CanAttendance`
// could pay twice in one day.
void AttendanceRules::CheckAttendance(int64_t groupId, int64_t& rewardId, Decimal& rewardCount) {
    rewardId = 0;
    rewardCount = 0;
    if (!ChecksIn()) {
        return;
    }

    UserAttendanceInfo* record = GetUserAttendanceInfo(groupId);
    if (!record) {
        // Null only for a snapshot, which has already returned above.
        record = ResetAttendance(groupId);
    }
    const auto* rows = TableManager::CachedAttendanceInfoTable().GetValue(groupId);
    // `AttendanceDay` is the index of the next reward. A ladder of 7 pays at 0 to 6, and at 7 both
    // outputs stay 0 and nothing is saved.
    if (!rows || record->AttendanceDay < 0 || record->AttendanceDay >= static_cast<int>(rows->size())) {
        return;
    }

    const AttendanceInfoData& row = *(*rows)[record->AttendanceDay];
    rewardId = row.RewardItemId;
    rewardCount = Decimal(row.RewardItemCount);
    state.Items().AddItemCount(rewardId, rewardCount, LogSourceType::attendance);
    // The server keeps the same ladder, so that it counts a reward in the currencies that it holds.
    services.Of<ItemServices>().ReportGrant(vantel::CurrencyGrantSource::Attendance, groupId);
    record->AttendanceDay += 1;
    record->LastAttendanceTimeIsoString = GameExtensions::ToIsoString(services.ServerTimeKstNow());
    services.Save(LocalSaveDataType::ATTENDANCE);
}

UserAttendanceInfo* AttendanceRules::ResetAttendance(int64_t groupId) {
    if (!ChecksIn()) {
        return nullptr;
    }

    UserAttendanceInfo& record = records.attendanceMap[groupId];
    record.AttendanceGroupId = groupId;
    record.AttendanceDay = 0;
    // With no last time, `CanAttendance` lets the new ladder start on the same day.
    record.LastAttendanceTimeIsoString.reset();
    services.Save(LocalSaveDataType::ATTENDANCE);
    return &record;
}

}  // namespace ember
