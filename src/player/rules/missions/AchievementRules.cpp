/*
 * Turns lifetime counters into rewards claimed level by level. The saved map holds one entry per
 * achievement type, with the counter, the id of the level row being pursued and a state.
 * RefreshAchievementValue has to run first, because a count for a type without an entry is
 * dropped. Adding to a counter raises it, tells the UI, saves, and then checks the first-day
 * funnel marks. A claim pays the pursued row and moves the entry to the next level, or marks it
 * DONE after the last one; the counter stays as it is.
 */
#include "player/rules/missions/AchievementRules.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"

namespace ember {
namespace {

using Levels = std::vector<const AchievementInfoData*>;

/// Past this training mission the player is no longer on the first day's path.
constexpr int LAST_EARLY_TRAINING_MISSION_NO = 20;

/// A first-day mark: crossing `mark` sends the event `index`.
struct FunnelMark {
    AchievementType type;
    int64_t mark;
    bool onlyEarly;
    int index;
    const char* text;
};

// One large add can pass several marks of a type: going from 20 to 35 dolls crosses both 22 and 33
// and sends two events.
constexpr FunnelMark FUNNEL_MARKS[] = {
    {AchievementType::ACC_ENCHANT_ITEM_COUNT, 35, false, 468, "장비강화 수치 총합 35 달성시:{0}"},
    {AchievementType::ACC_GACHA_DOLL_COUNT, 22, true, 312, "미션 21 미수행 중 인형뽑기 22회 달성시:{0}"},
    {AchievementType::ACC_GACHA_DOLL_COUNT, 33, true, 322, "미션 21 미수행 중 인형뽑기 33회 달성시:{0}"},
    {AchievementType::ACC_GACHA_RUNE_COUNT, 22, true, 314, "미션 21 미수행 중 장신구뽑기  22회 달성시:{0}"},
    {AchievementType::ACC_GACHA_RUNE_COUNT, 33, true, 324, "미션 21 미수행 중 장신구뽑기  33회 달성시:{0}"},
    {AchievementType::ACC_GACHA_SKILL_COUNT, 22, true, 316,
     "미션 21 미수행 중 공격스킬뽑기  22회 달성시:{0}"},
    {AchievementType::ACC_GACHA_SKILL_COUNT, 33, true, 326,
     "미션 21 미수행 중 공격스킬뽑기  33회 달성시:{0}"},
};

// Null for a type without rows. RepairEntry takes the last element for the highest level and
// expects targets to rise along the list.
const Levels* LevelsOf(AchievementType type) {
    return TableManager::CachedAchievementInfoTable().GetValue(type);
}

// Looks for the level number, not the position in the list. Null means that no row carries the
// next number, which callers take as the end of the chain.
const AchievementInfoData* LevelAfter(const Levels& levels, int level) {
    for (const AchievementInfoData* row : levels) {
        if (row->Level == level + 1) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

AchievementRules& PlayerState::Achievements() {
    return Rule<AchievementRules>();
}

void AchievementRules::RefreshAchievementValue() {
    for (const AchievementType type : EnumValues<AchievementType>()) {
        if (records.achievementMap.Contains(type)) {
            continue;
        }
        const Levels* levels = LevelsOf(type);
        if (!levels || levels->empty()) {
            // Only this type waits for its rows: the others still get their entries.
            DebugWrapper::LogErrorFormat("{0} 에 대해서 업적 데이터 찾지 못함", EnumName(type));
            continue;
        }
        // A new entry pursues the first level of its type.
        records.achievementMap.Add(type, {.AchievementType = type, .Id = levels->front()->Id});
    }

    // Runs over the whole map, so entries loaded from the save are brought in line with the
    // present table as well.
    for (auto& [type, entry] : records.achievementMap) {
        RepairEntry(entry);
    }
    services.Save(LocalSaveDataType::ACHIEVEMENT);
}

// Brings an entry in line with the table without touching its counter. An entry whose row is gone
// from the table, or whose type has no levels, is left as it is.
void AchievementRules::RepairEntry(UserAchievementInfo& entry) const {
    const AchievementInfoData* row = RowOf(entry);
    const Levels* levels = LevelsOf(entry.AchievementType);
    if (!row || !levels || levels->empty()) {
        return;
    }

    if (row->AchievementType != entry.AchievementType) {
        // The row was given to another type: find the level from the counter.
        const auto pursued = std::ranges::find_if(*levels, [&](const AchievementInfoData* level) {
            // Picks the first level the counter has not reached, so the levels below it count as
            // claimed. With targets 10, 50 and 100, a counter of 60 pursues the 100 level; a
            // counter of 100 finds none and ends on the last row as DONE.
            return level->TargetValue > entry.AchievementValue;
        });
        entry.Id = pursued == levels->end() ? levels->back()->Id : (*pursued)->Id;
        entry.State = entry.AchievementValue >= levels->back()->TargetValue ? AchievementStateType::DONE
                                                                            : AchievementStateType::ACTIVE;
        return;
    }

    // An ACTIVE entry already points at the level it pursues, and a DONE entry on the last level
    // is finished. What remains is DONE on a level that is no longer the last.
    if (entry.State == AchievementStateType::ACTIVE || row->Level == levels->back()->Level) {
        return;
    }
    // An entry finished at level 5 of a table that now reaches 7 goes on to level 6. Its counter
    // is kept, so that level may be claimable at once.
    if (const AchievementInfoData* next = LevelAfter(*levels, row->Level); next && next->Id >= 1) {
        entry.Id = next->Id;
        entry.State = AchievementStateType::ACTIVE;
    }
}

void AchievementRules::AddAchievementValue(AchievementType type, int64_t addValue) {
    // Read before the counter is raised: CheckD0Flow needs the old value to tell which marks this
    // add crosses.
    const int64_t previous = GetAchievementValue(type);
    SetAchievementValue(type, previous + addValue);
    CheckD0Flow(type, previous, addValue);
}

void AchievementRules::SetAchievementValue(AchievementType type, int64_t value) {
    UserAchievementInfo* entry = GetUserAchivementInfo(type);
    // An equal or lower value stops here, so it causes neither an event nor a save.
    if (!entry || entry->AchievementValue >= value) {
        return;
    }
    entry->AchievementValue = value;
    services.Raise(UIEventType::UPDATE_ACHIEVEMENT, UpdateAchievementEventData{type});
    services.Save(LocalSaveDataType::ACHIEVEMENT);
}

int64_t AchievementRules::GetAchievementValue(AchievementType type) const {
    const UserAchievementInfo* entry = GetUserAchivementInfo(type);
    return entry ? entry->AchievementValue : 0;
}

// The pointer leads into the saved record, so what a caller writes through it changes the player's
// data.
UserAchievementInfo* AchievementRules::GetUserAchivementInfo(AchievementType type) const {
    return records.achievementMap.Find(type);
}

bool AchievementRules::IsAchievementDone(AchievementType type) const {
    const UserAchievementInfo* entry = GetUserAchivementInfo(type);
    // DONE means that the last level was claimed. A counter that has reached its target but is
    // still unclaimed is not done.
    return entry && entry->State == AchievementStateType::DONE;
}

// The level the entry pursues, or null when the table has no row with that id.
const AchievementInfoData* AchievementRules::RowOf(const UserAchievementInfo& entry) const {
    return TableManager::AchievementInfoTable().GetValue(entry.Id);
}

bool AchievementRules::CanReceiveAchievementReward(AchievementType type) const {
    const UserAchievementInfo* entry = GetUserAchivementInfo(type);
    if (!entry || entry->State == AchievementStateType::DONE) {
        return false;
    }
    const AchievementInfoData* row = RowOf(*entry);
    // Measured against the pursued level alone; the counter is a lifetime total and does not
    // restart with each level.
    return row && entry->AchievementValue >= row->TargetValue;
}

bool AchievementRules::ReceiveAchievementReward(AchievementType type, int64_t& rewardId, Decimal& rewardCount,
                                                int64_t& targetValue) {
    // Cleared first, so that a refused claim leaves zeros with the caller.
    rewardId = 0;
    rewardCount = 0;
    targetValue = 0;
    UserAchievementInfo* entry = GetUserAchivementInfo(type);
    const Levels* levels = LevelsOf(type);
    // Passing this check proves that the entry and its row exist, which is why both are
    // dereferenced below without a test.
    if (!CanReceiveAchievementReward(type) || !levels) {
        return false;
    }

    // Bound before the entry moves on. Looking the row up after that would pay the reward of the
    // next level.
    const AchievementInfoData& claimed = *RowOf(*entry);
    if (const AchievementInfoData* next = LevelAfter(*levels, claimed.Level)) {
        entry->Id = next->Id;
    } else {
        // The id stays on the last row, which lets RepairEntry find the level to continue with if
        // the table grows.
        entry->State = AchievementStateType::DONE;
    }

    rewardId = claimed.RewardId;
    rewardCount = Decimal(claimed.RewardCount);
    targetValue = claimed.TargetValue;
    state.Items().AddItemCount(rewardId, rewardCount, LogSourceType::achievement);
    services.Save(LocalSaveDataType::ACHIEVEMENT);
    return true;
}

bool AchievementRules::CanReceiveAnyAchievementReward() const {
    return std::ranges::any_of(EnumValues<AchievementType>(),
                               [&](AchievementType type) { return CanReceiveAchievementReward(type); });
}

bool AchievementRules::ReceiveAchievementRewardAll(int64_t& rewardId, Decimal& totalRewardCount,
                                                   std::map<AchievementType, int64_t>& targets) {
    rewardId = GameVariables::BlueGemItemId;
    totalRewardCount = 0;
    targets.clear();

    for (const AchievementType type : EnumValues<AchievementType>()) {
        // A counter can cover several levels, so each type is claimed until its pursued target is
        // out of reach. With targets 10, 50 and 100, a counter of 60 pays two levels and stops at
        // the third.
        while (CanReceiveAchievementReward(type)) {
            int64_t claimedId = 0;
            Decimal count;
            int64_t target = 0;
            // A refused claim leaves the entry unchanged, so without this break the loop would
            // repeat for ever.
            if (!ReceiveAchievementReward(type, claimedId, count, target)) {
                break;
            }
            totalRewardCount += count;
            targets[type] = target;
        }
    }
    // Success is judged by the summed amount, not by the number of claims.
    return totalRewardCount != 0;
}

// Takes the value from before the add. Without a current training mission no event is sent, not
// even for marks that are not tied to the early missions.
void AchievementRules::CheckD0Flow(AchievementType type, int64_t curValue, int64_t addValue) {
    const TrainingMissionInfoData* training = state.TrainingMissions().GetTrainingMissionRow();
    if (!training) {
        return;
    }

    const int64_t newValue = curValue + addValue;
    // Mission 20 still counts as early, mission 21 does not.
    const bool isLate = training->MissionNo > LAST_EARLY_TRAINING_MISSION_NO;
    for (const FunnelMark& mark : FUNNEL_MARKS) {
        // Below the mark before and at or above it after: with mark 35, going from 34 to 37
        // crosses, and going from 35 to 37 does not.
        const bool crosses = curValue < mark.mark && newValue >= mark.mark;
        if (mark.type == type && crosses && !(mark.onlyEarly && isLate)) {
            services.Of<AnalyticsServices>().Logd0_flow_check(mark.index, Format(mark.text, newValue));
        }
    }
}

}  // namespace ember
