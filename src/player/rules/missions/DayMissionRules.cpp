/*
 * Counts the day's missions, pays each one once and wipes them all on reset. Records are created
 * on the first count, and their state remembers whether the reward was claimed. Changes of a value
 * pass through SetDayMission, which tells the UI and saves. A claim feeds the CLEAR_DAY_MISSION
 * counter through the same path.
 */
#include "player/rules/missions/DayMissionRules.h"

#include <algorithm>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"

namespace ember {
namespace {

// The number of the enum value is the key of the mission's table row, so renumbering the enum
// would change which row a mission uses.
const MissionInfoData* RowOf(MissionType type) {
    return TableManager::MissionInfoTable().GetValue(static_cast<int64_t>(type));
}

}  // namespace

DayMissionRules& PlayerState::DayMissions() {
    return Rule<DayMissionRules>();
}

int64_t DayMissionRules::GetDayMissionValue(MissionType type) const {
    return records.missionMap.ValueOr(type).MissionValue;
}

const UserMissionInfo* DayMissionRules::GetDayMissionData(MissionType type) const {
    return records.missionMap.Find(type);
}

void DayMissionRules::SetDayMission(MissionType type, int64_t value) {
    // Creates the record on the first count. An existing record keeps its claimed state, so
    // counting on after a claim does not reopen the reward.
    records.missionMap.TryAdd(type, {.MissionId = static_cast<int64_t>(type)});
    // Overwrites the value, so a lower one is stored too.
    records.missionMap.At(type).MissionValue = value;

    services.Raise(UIEventType::UPDATE_DAY_MISSION, UpdateMissionEventData{type});
    services.Save(LocalSaveDataType::MISSION);
}

void DayMissionRules::AddMissionValue(MissionType type, int64_t addValue) {
    SetDayMission(type, GetDayMissionValue(type) + addValue);
}

bool DayMissionRules::IsDayMissionRewardReceived(MissionType type) const {
    const UserMissionInfo* mission = GetDayMissionData(type);
    return mission && mission->MissionState == MissionStateType::DONE;
}

bool DayMissionRules::IsDayMissionComplete(MissionType type) const {
    const UserMissionInfo* mission = GetDayMissionData(type);
    const MissionInfoData* row = RowOf(type);
    // A type that has not been counted since the reset has no record and is not complete, whatever
    // its target.
    return mission && row && mission->MissionValue >= row->Value;
}

bool DayMissionRules::CanReceiveDayMissionReward(MissionType type) const {
    return !IsDayMissionRewardReceived(type) && IsDayMissionComplete(type);
}

bool DayMissionRules::CanReceiveAnyDayMissionReward() const {
    return std::ranges::any_of(EnumValues<MissionType>(), [&](MissionType type) {
        // NONE is a placeholder and is not looked up.
        return type != MissionType::NONE && CanReceiveDayMissionReward(type);
    });
}

bool DayMissionRules::ReceiveDayMissionReward(MissionType type, int64_t& rewardId, Decimal& rewardCount) {
    rewardId = 0;
    rewardCount = 0;
    const MissionInfoData* row = RowOf(type);
    if (!CanReceiveDayMissionReward(type) || !row) {
        return false;
    }

    rewardId = row->RewardId;
    rewardCount = Decimal(row->RewardValue);
    state.Items().AddItemCount(rewardId, rewardCount, LogSourceType::daily_mission);
    // The record exists, since CanReceiveDayMissionReward found its value complete.
    records.missionMap.At(type).MissionState = MissionStateType::DONE;
    // This call also saves, which stores the DONE state set just above. Its event names
    // CLEAR_DAY_MISSION, not the claimed type.
    AddMissionValue(MissionType::CLEAR_DAY_MISSION, 1);
    return true;
}

void DayMissionRules::ResetDayMission() {
    records.missionResetTime = services.ServerTimeTick();
    // Drops values and claimed states together. It comes before the events, so a listener that
    // reads a mission back finds it already empty.
    records.missionMap.Clear();
    for (const MissionType type : EnumValues<MissionType>()) {
        services.Raise(UIEventType::UPDATE_DAY_MISSION, UpdateMissionEventData{type});
    }
    services.Save(LocalSaveDataType::MISSION);
}

}  // namespace ember
