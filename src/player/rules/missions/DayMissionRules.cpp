#include "player/rules/missions/DayMissionRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"

namespace ember {

DayMissionRules& PlayerState::DayMissions() {
    return Rule<DayMissionRules>();
}

int64_t DayMissionRules::GetDayMissionValue(MissionType type) const {
    return records.missionMap.ValueOr(type).MissionValue;
}

void DayMissionRules::SetDayMission(MissionType type, int64_t value) {
    records.missionMap.TryAdd(type, {.MissionId = static_cast<int64_t>(type)});
    records.missionMap.At(type).MissionValue = value;

    services.Raise(UIEventType::UPDATE_DAY_MISSION, UpdateMissionEventData{type});
    services.Save(LocalSaveDataType::MISSION);
}

void DayMissionRules::AddMissionValue(MissionType type, int64_t addValue) {
    SetDayMission(type, GetDayMissionValue(type) + addValue);
}

}  // namespace ember
