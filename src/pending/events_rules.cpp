/*
 * Gives callers one route to the event, pass, attendance, chat block and shop rules, and keeps
 * those rules inactive. Each PlayerState accessor asks Rule for its type, and the methods reached
 * that way either have empty bodies or return a constant. None of them reads or writes the records
 * or requests a save, so the order in which the Init, Open and Add calls are made has no effect
 * here.
 */
#include "player/PlayerState.h"
#include "player/rules/ad_bird/AdBirdRules.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "player/rules/chat/ChatBlockRules.h"
#include "player/rules/events/BingoEventRules.h"
#include "player/rules/events/DrawEventRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/events/UseItemEventRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/instant_packages/InstantPackageRules.h"
#include "player/rules/passes/PassRules.h"

namespace ember {

UserEventRules& PlayerState::UserEvents() {
    return Rule<UserEventRules>();
}

// Both this and SetEventValue discard the amount, so adding and setting leave the same result: no
// progress is recorded.
void UserEventRules::AddEventValue(GameEventType, int) {}

void UserEventRules::SetEventValue(GameEventType, int) {}

UseItemEventRules& PlayerState::UseItemEvent() {
    return Rule<UseItemEventRules>();
}

// The item id and amount are dropped, so spending an item moves no event forward through this
// call.
void UseItemEventRules::TriggerUseItemEvent(int64_t, Decimal) {}

EventLogRules& PlayerState::EventLogs() {
    return Rule<EventLogRules>();
}

void EventLogRules::AddNewUserEventQuestData(vantel::MissionPassMissionType, int64_t) {}

void EventLogRules::AddOrdealDungeonLog(OrdealDungeonResetType, int) {}

HotTimeRules& PlayerState::HotTime() {
    return Rule<HotTimeRules>();
}

// Zero is neutral where a buff is added: a stat of 50 plus this stays 50. It agrees with
// IsHottimeState, which reports that no hot time is running, and the two should be changed
// together.
double HotTimeRules::GetHottimeBuffStatValue(StatType) const {
    return 0;
}

PassRules& PlayerState::Passes() {
    return Rule<PassRules>();
}

// Neither the pass id nor the flag is kept, so a later query cannot learn from this call that a
// pass was set.
void PassRules::SetPass(int64_t, bool) {}

void UserEventRules::InitUserEvent() {}

void UserEventRules::InitConsume() {}

void UserEventRules::CreateConsume() {}

// Initialising and opening are separate calls for the beast demon and fishing events, and neither
// step of either event leaves any state behind for the other.
void UserEventRules::InitBeastDemonEvent() {}

void UserEventRules::OpenBeastDemonEvent() {}

void UserEventRules::InitFishingEvent() {}

void UserEventRules::OpenFishingEvent() {}

BingoEventRules& PlayerState::BingoEvent() {
    return Rule<BingoEventRules>();
}

void BingoEventRules::InitBingoEvent() {}

DrawEventRules& PlayerState::DrawEvent() {
    return Rule<DrawEventRules>();
}

void DrawEventRules::InitDrawEvent() {}

void DrawEventRules::MakeDrawEventResultDataList() {}

// Returns 0 whichever mission type and numbers are passed, so the result tells callers nothing
// about the event they logged.
int EventLogRules::AddRankingEventLog(vantel::RankingEventMissionType, int, int, int) {
    return 0;
}

AttendanceRules& PlayerState::Attendance() {
    return Rule<AttendanceRules>();
}

// The time argument is ignored, so repeated resets are harmless and change no attendance data.
void AttendanceRules::ResetAttendance(int64_t) {}

AdBirdRules& PlayerState::AdBird() {
    return Rule<AdBirdRules>();
}

void AdBirdRules::InitADbird() {}

void AdBirdRules::ShowADbirdCheckOpenTime() {}

void HotTimeRules::UpdateHottimeState() {}

// Stays false even after UpdateHottimeState, which has no state to change.
bool HotTimeRules::IsHottimeState() const {
    return false;
}

ChatBlockRules& PlayerState::ChatBlocks() {
    return Rule<ChatBlockRules>();
}

void ChatBlockRules::InitChatBlock() {}

InstantPackageRules& PlayerState::InstantPackages() {
    return Rule<InstantPackageRules>();
}

void InstantPackageRules::InitList() {}

BlackMarketRules& PlayerState::BlackMarket() {
    return Rule<BlackMarketRules>();
}

void BlackMarketRules::InitBlackMarket() {}

}  // namespace ember
