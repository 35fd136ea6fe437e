/*
 * Audits over the loaded players, each turning what it finds into rows. An audit clears the rows,
 * goes through userDataList, adds rows with a sort key or a text, and then shows them, sorted or
 * as they were added. LoginCount is different: it works on the login list, reorders it and writes
 * to the log. The lists have to be loaded beforehand, since an empty one simply gives no rows.
 */
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "core/log/DebugWrapper.h"
#include "core/time/TimeManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/SkillRows.h"
#include "tools/dev/audit/DatabaseDataTool.h"

namespace ember {
namespace {

// EventCorrections.cpp has its own constant for this grade, so the two have to be changed
// together.
constexpr int MYTH_GRADE = 6;
constexpr int64_t TICKS_PER_WHOLE_MINUTE = TimeSpan::TICKS_PER_MINUTE;
/// Weights that keep the three summon levels apart in one sortable number, their sum weighing most.
constexpr int64_t GACHA_SUM_WEIGHT = 100000000;
constexpr int64_t DOLL_GACHA_WEIGHT = 10000;
constexpr int64_t RUNE_GACHA_WEIGHT = 100;
/// The last stage of the season that the ranking audit looks at, and the stage that should follow it.
constexpr int64_t RANKING_STAGE_LEVEL = 361;
constexpr int64_t RANKING_NEXT_STAGE_ID = 120030081;
/// Request errors older than this are no longer of interest.
constexpr int RECENT_ERROR_DAYS = 3;
constexpr int64_t EVENT_2022_ATTENDANCE_GROUP = 600;
const DateTime LOGIN_AUDIT_DAY{2022, 4, 2};

// An id without a row in the table is logged and counts as not of this grade, so old or removed
// ids do not stop an audit.
template <class Table>
bool IsMythGrade(const Table& table, int64_t id, std::string_view tableName) {
    const auto* row = table.TryGetValue(id);
    if (row == nullptr) {
        DebugWrapper::LogWarning(std::string(tableName) + " has no row " + std::to_string(id));
        return false;
    }
    return row->Grade == MYTH_GRADE;
}

const UserAchievementInfo* AchievementOf(const DatabaseDataToolUserData& user, AchievementType type) {
    return user.achievementMap.Find(type);
}

// Integer division drops the started minute: the ticks of 90 seconds give 1.
int64_t WholeMinutes(int64_t ticks) {
    return ticks / TICKS_PER_WHOLE_MINUTE;
}

}  // namespace

void DatabaseDataTool::OnActivityLogBtnClick(int activityTypeId) {
    ClearRows();
    for (const auto& data : userDataList) {
        const auto type = static_cast<ActivityType>(activityTypeId);
        // A player without an entry for this activity gets no row, which differs from a row
        // showing 0.
        if (const UserActivityLogData* log = data->activityLogGroupInfo.ActivityLogMap.Find(type)) {
            AddRow(data, log->ActivityValue);
        }
    }
    ShowSortedRows();
}

void DatabaseDataTool::OnOwnedItemIdBtnClick(int itemId) {
    ClearRows();
    for (const auto& data : userDataList) {
        const UserItemInfo* item = data->itemMap.Find(itemId);
        // The entry has to agree with its key: a record filed under this id but holding another is
        // passed over.
        if (item != nullptr && item->ItemId == itemId) {
            AddRow(data, item->Count);
        }
    }
    ShowSortedRows();
}

void DatabaseDataTool::OwnedMaxEquipmentUpgradeLevel() {
    ClearRows();
    for (const auto& data : userDataList) {
        // Starts at 0, so a player without equipment still gets a row, with 0.
        int highest = 0;
        for (const auto& [key, equipment] : data->equipmentMap) {
            highest = std::max(highest, equipment.Upgrade);
        }
        AddRow(data, highest);
    }
    ShowSortedRows();
}

void DatabaseDataTool::ItemInExchangeInfo() {
    ClearRows();
    for (const auto& data : userDataList) {
        // As with owned equipment, a player with nothing listed is shown with 0.
        int highest = 0;
        for (const UserExchangeItemInfo& listing : data->exchangeItemList) {
            highest = std::max(highest, listing.EquipmentInfo.Upgrade);
        }
        AddRow(data, highest);
    }
    ShowSortedRows();
}

void DatabaseDataTool::TotalMythSkillLevel() {
    ClearRows();
    for (const auto& data : userDataList) {
        // The sum of the levels, not the number of skills: levels 3 and 5 give 8. Each player gets
        // a row, even with 0.
        int64_t levels = 0;
        for (const auto& [id, skill] : data->skillMap) {
            if (IsMythGrade(TableManager::SkillInfoTable(), skill.SkillId, "SkillInfoTable")) {
                levels += skill.Level;
            }
        }
        AddRow(data, levels);
    }
    ShowSortedRows();
}

void DatabaseDataTool::OwnedMythDollCount() {
    ClearRows();
    for (const auto& data : userDataList) {
        // Adds up levels here too, whatever the method's name says: two dolls of levels 2 and 4
        // give 6.
        int64_t levels = 0;
        for (const auto& [id, doll] : data->dollMap) {
            if (IsMythGrade(TableManager::DollInfoTable(), doll.DollId, "DollInfoTable")) {
                levels += doll.Level;
            }
        }
        AddRow(data, levels);
    }
    ShowSortedRows();
}

void DatabaseDataTool::ShowGachaLevel() {
    ClearRows();
    for (const auto& data : userDataList) {
        const UserSubInfo& sub = data->userSubDataInfo;
        const int64_t doll = sub.DollGachaLevel;
        const int64_t rune = sub.RuneGachaLevel;
        const int64_t skill = sub.AttackSkillGachaLevel;
        // Doll 12, rune 5 and skill 7 give 24 * 100000000 + 120000 + 500 + 7 = 2400120507, which
        // sorts by the sum, then doll, then rune. The parts stay apart while doll is below 10000
        // and rune and skill are below 100. Such numbers exceed 32 bits, hence the int64_t levels.
        AddRow(data, (doll + rune + skill) * GACHA_SUM_WEIGHT + doll * DOLL_GACHA_WEIGHT +
                         rune * RUNE_GACHA_WEIGHT + skill);
    }
    ShowSortedRows();
}

void DatabaseDataTool::PlayTimeAchievement() {
    ClearRows();
    for (const auto& data : userDataList) {
        // A player without this achievement gets no row.
        if (const UserAchievementInfo* playTime = AchievementOf(*data, AchievementType::ACC_USER_PLAY_TIME)) {
            AddRow(data, WholeMinutes(playTime->AchievementValue));
        }
    }
    ShowSortedRows();
}

void DatabaseDataTool::FindDuplicatedAccount() {
    ClearRows();
    // The players by their names, in load order: for the whole world every pair would be fifty million.
    // Players who have not chosen a name yet share none, however many they are.
    std::unordered_map<std::string, std::vector<size_t>> namesakes;
    for (size_t i = 0; i < userDataList.size(); ++i) {
        const std::optional<std::string>& name = userDataList[i]->userSubDataInfo.UserName;
        if (name && !IsBlank(*name)) {
            // Indexes are added in rising order, which the binary search below relies on.
            namesakes[*name].push_back(i);
        }
    }
    for (size_t i = 0; i < userDataList.size(); ++i) {
        const UserSubInfo& first = userDataList[i]->userSubDataInfo;
        // A missing name is looked up as an empty one, which was never entered, so the name can be
        // dereferenced below.
        const auto sameName = namesakes.find(first.UserName.value_or(""));
        if (sameName == namesakes.end()) {
            continue;
        }
        // Starts behind the player's own index, so a pair is reported once. Namesakes at 2, 5 and
        // 9 give the rows 2-5, 2-9 and 5-9.
        for (auto j = std::ranges::upper_bound(sameName->second, i); j != sameName->second.end(); ++j) {
            AddRow(userDataList[i], 0,
                   *first.UserName + ". " + first.AuthKey.value_or("") + " " +
                       userDataList[*j]->userSubDataInfo.AuthKey.value_or(""));
        }
    }
    ShowSortedRows();
}

void DatabaseDataTool::LoginCount() {
    // Most loads first, with ties in their former order. This sorts the shared list itself, so
    // whatever reads userLoginList afterwards sees the new order.
    std::ranges::stable_sort(userLoginList, std::greater{}, [](const LastUserLoginInfo& login) {
        return login.LoadDataFromServerTimeList.size();
    });
    for (const LastUserLoginInfo& login : userLoginList) {
        for (const int64_t tick : login.LoadDataFromServerTimeList) {
            const DateTime time(tick);
            // The time of day is dropped before comparing. A player has one line for each load on
            // that day, not one in all.
            if (time.Date() == LOGIN_AUDIT_DAY) {
                DebugWrapper::Log(login.UserName.value_or("") + " , " + time.ToString());
            }
        }
    }
}

void DatabaseDataTool::OnRankingBtnClick() {
    ClearRows();
    for (const auto& data : userDataList) {
        const UserAchievementInfo* playTime = AchievementOf(*data, AchievementType::ACC_USER_PLAY_TIME);
        const UserAchievementInfo* stage = AchievementOf(*data, AchievementType::MAX_STAGE_LEVEL);
        // Keeps the players whose highest stage is exactly this one and who have not cleared the
        // next. Play time is required too, because the text shows it in minutes.
        if (playTime == nullptr || stage == nullptr || stage->AchievementValue != RANKING_STAGE_LEVEL ||
            data->userStageInfo.ClearStageSet.Contains(RANKING_NEXT_STAGE_ID)) {
            continue;
        }
        AddRow(data, 0,
               std::to_string(stage->AchievementValue) + " , " +
                   std::to_string(WholeMinutes(playTime->AchievementValue)));
    }
    ShowSortedRows();
}

void DatabaseDataTool::OnRequestFirebaseError() {
    // Read once, so that all errors are measured against the same moment.
    const int64_t now = TimeManager::ServerTimeTick();
    ClearRows();
    for (const auto& data : userDataList) {
        for (const auto& [time, error] : data->activityLogGroupInfo.FirebaseErrorLogMap) {
            // A difference of 3 days is still shown and one of 4 is not. Each remaining error gets
            // its own row, so a player can appear more than once.
            if (TimeSpan(now - time).Days() > RECENT_ERROR_DAYS) {
                continue;
            }
            AddRow(data, 0, error);
        }
    }
    ShowRows();
}

void DatabaseDataTool::FindNotRecieve2022EventBox() {
    ClearRows();
    for (const auto& data : userDataList) {
        if (IsCheater(*data)) {
            continue;
        }
        const UserAttendanceInfo* attendance = data->attendanceMap.Find(EVENT_2022_ATTENDANCE_GROUP);
        const UserActivityLogData* box =
            data->activityLogGroupInfo.ActivityLogMap.Find(ActivityType::ADDED_SPECIAL_EVENT_2022_BOX);
        // What remains are players who attended at least one day and whose box entry is missing or
        // not above 0. Someone who never attended is not owed a box and is passed over.
        if (attendance == nullptr || attendance->AttendanceDay < 1 ||
            (box != nullptr && box->ActivityValue > 0)) {
            continue;
        }
        // A missing entry is shown as a default Decimal, since there is no value to take.
        AddRow(data, box != nullptr ? box->ActivityValue : Decimal());
    }
    ShowRows();
}

}  // namespace ember
