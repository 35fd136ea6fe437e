#include "player/PlayerState.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/events/UseItemEventRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/passes/PassRules.h"

namespace ember {

UserEventRules& PlayerState::UserEvents() {
    return Rule<UserEventRules>();
}

void UserEventRules::AddEventValue(GameEventType, int) {}

void UserEventRules::SetEventValue(GameEventType, int) {}

UseItemEventRules& PlayerState::UseItemEvent() {
    return Rule<UseItemEventRules>();
}

void UseItemEventRules::TriggerUseItemEvent(int64_t, Decimal) {}

EventLogRules& PlayerState::EventLogs() {
    return Rule<EventLogRules>();
}

void EventLogRules::AddNewUserEventQuestData(vantel::MissionPassMissionType, int64_t) {}

void EventLogRules::AddOrdealDungeonLog(OrdealDungeonResetType, int) {}

HotTimeRules& PlayerState::HotTime() {
    return Rule<HotTimeRules>();
}

double HotTimeRules::GetHottimeBuffStatValue(StatType) const {
    return 0;
}

PassRules& PlayerState::Passes() {
    return Rule<PassRules>();
}

void PassRules::SetPass(int64_t, bool) {}

}  // namespace ember
