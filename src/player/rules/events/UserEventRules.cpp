/*
 * Runs the long-lived reward tracks, each with one saved record of its progress, the rows
 * collected and whether its second, bought line is open. Progress enters through SetEventValue and
 * AddEventValue, CanReceive decides for both lines what may be collected, and Receive pays it. A
 * track that is finished and old enough can be replaced by a fresh record. InitUserEvent has to
 * run first, because progress for a track without a record is dropped. The spending count of
 * UseItemEventRules is also stored here, and the seasonal events are passed on to EventServices.
 */
#include "player/rules/events/UserEventRules.h"

#include <algorithm>
#include <limits>

#include "core/log/DebugWrapper.h"
#include "engine/async/Callback.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/events/EventServices.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"

namespace ember {
namespace {

constexpr int RESET_INTERVAL_DAYS = 14;
// Stands for a track that does not restart. As a remaining time it is above 0, so
// CanResetUserEvent refuses with REMAIN_TIME.
constexpr int64_t NEVER = std::numeric_limits<int64_t>::max();

/// The activity that records a bought second line is this plus the track.
constexpr int64_t ADDITIONAL_LINE_ACTIVITY_BASE = 100'000'000;

// Prices of the second line. CanActivateAdditionalEventReward holds them against the player's
// balance of GemItemId.
constexpr Decimal LEVEL_LINE_COST = 2500_m;
constexpr Decimal BOSS_LINE_COST = 1500_m;
constexpr Decimal DEED_LINE_COST = 1000_m;

// Relies on LEVEL being the lowest value and KILL_FIELD_BOSS the highest. A track added outside
// that range counts as unknown, and so as expired, until the bounds here are moved.
bool IsKnown(GameEventType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(GameEventType::LEVEL) &&
           value <= static_cast<int>(GameEventType::KILL_FIELD_BOSS);
}

/// The tracks that ended on a fixed day.
bool EndsOnADay(GameEventType type) {
    return type == GameEventType::KILL || type == GameEventType::MANUFACTURE ||
           type == GameEventType::UPGRADE;
}

// Sets only the track and its start. Value, collected rows and the second line stay at the
// record's defaults, which is how a reset clears them.
UserEventData NewRecord(GameEventType type, int64_t startTime) {
    return {.EventType = type, .LastResetTime = startTime};
}

}  // namespace

UserEventRules& PlayerState::UserEvents() {
    return Rule<UserEventRules>();
}

// Null when the track has no record yet; every caller has to allow for that.
const UserEventData* UserEventRules::RecordOf(GameEventType type) const {
    return records.userEventMap.Find(type);
}

UserEventData* UserEventRules::RecordOf(GameEventType type) {
    return records.userEventMap.Find(type);
}

// Adds only the records that are missing, so it can be called again without touching progress. The
// start time given here also begins the wait until the track's first reset.
void UserEventRules::InitUserEvent() {
    for (const GameEventType type : EnumValues<GameEventType>()) {
        if (!records.userEventMap.Contains(type)) {
            records.userEventMap.Add(type, NewRecord(type, services.ServerTimeTick()));
            services.Save(LocalSaveDataType::EVENT);
        }
    }
}

// The value only rises. At 50, a call with 40 or 50 changes nothing and saves nothing, while 60 is
// stored. This lets callers report a current total as often as they like.
void UserEventRules::SetEventValue(GameEventType type, int value) {
    UserEventData* record = RecordOf(type);
    if (!record || value <= record->EventValue) {
        return;
    }

    record->EventValue = value;
    services.Save(LocalSaveDataType::EVENT);
}

// Goes through SetEventValue, so zero or a negative amount has no effect: at 50, adding -5 asks
// for 45, which is ignored.
void UserEventRules::AddEventValue(GameEventType type, int value) {
    if (const UserEventData* record = RecordOf(type)) {
        SetEventValue(type, record->EventValue + value);
    }
}

int UserEventRules::GetEventValue(GameEventType type) const {
    const UserEventData* record = RecordOf(type);
    return record ? record->EventValue : 0;
}

// Without checkTime, a track that ends on a fixed day counts as expired even before that day.
// Collecting passes true and goes on until the end; resetting and selling the second line pass
// false and are closed to such tracks throughout. The remaining time is also 0 for tracks that
// have no end, so read it together with the result.
bool UserEventRules::IsExpiredGameEvent(GameEventType type, bool checkTime, int64_t& remainExpireTime) const {
    remainExpireTime = 0;
    if (!IsKnown(type)) {
        DebugWrapper::LogWarningFormat("{0} 은 정의되어 있지 않은 event type 이기 때문에 expire 처리됨",
                                       static_cast<int>(type));
        // An unknown type counts as expired, so nothing can be collected, bought or reset for it.
        return true;
    }
    if (!EndsOnADay(type)) {
        return false;
    }

    remainExpireTime =
        std::max<int64_t>(GameVariables::GameEventExpireTimeTick - services.ServerTimeTick(), 0);
    // With 100 ticks left, this gives false when the time is checked and true when it is not.
    return !checkTime || remainExpireTime < 1;
}

bool UserEventRules::IsExpiredGameEvent(GameEventType type, bool checkTime) const {
    int64_t remainExpireTime = 0;
    return IsExpiredGameEvent(type, checkTime, remainExpireTime);
}

// The one test behind both lines. They share the track's value and the row's target, but the
// second line must also have been opened.
bool UserEventRules::CanReceive(const EventInfoData& row, bool additional) const {
    if (IsExpiredGameEvent(row.EventType, true)) {
        return false;
    }

    const UserEventData* record = RecordOf(row.EventType);
    if (!record || (additional && !record->ActivateAdditionalReward) || record->EventValue < row.Value) {
        return false;
    }

    // Each line has its own set of collected rows, so one row can pay twice, once in each line,
    // and collecting it in one does not close it in the other.
    const auto& received = additional ? record->ReceivedAdditionalEventIdSet : record->ReceivedEventIdSet;
    return !received.Contains(row.Id);
}

bool UserEventRules::CanReceiveEventReward(int64_t eventId) const {
    const EventInfoData* row = TableManager::EventInfoTable().GetValue(eventId);
    return row && CanReceive(*row, false);
}

bool UserEventRules::CanReceiveAdditionalEventReward(int64_t eventId) const {
    const EventInfoData* row = TableManager::EventInfoTable().GetValue(eventId);
    return row && CanReceive(*row, true);
}

bool UserEventRules::Receive(int64_t eventId, bool additional, int64_t& rewardId, Decimal& rewardValue) {
    // Cleared first, so that a refused call hands back no reward rather than whatever the caller's
    // variables held.
    rewardId = 0;
    rewardValue = 0;
    const EventInfoData* row = TableManager::EventInfoTable().GetValue(eventId);
    if (!row || !CanReceive(*row, additional)) {
        return false;
    }

    // CanReceive has already found this record, so the pointer is not null here.
    UserEventData& record = *RecordOf(row->EventType);
    rewardId = additional ? row->AddRewardId : row->RewardId;
    rewardValue = Decimal(additional ? row->AddRewardValue : row->RewardValue);
    (additional ? record.ReceivedAdditionalEventIdSet : record.ReceivedEventIdSet).Add(eventId);
    // The row is marked as collected before the items are added, so a check made during the add
    // already finds it taken.
    state.Items().AddItemCount(rewardId, rewardValue, LogSourceType::default_event);
    services.Save(LocalSaveDataType::EVENT);
    return true;
}

bool UserEventRules::ReceiveEventReward(int64_t eventId, int64_t& rewardId, Decimal& rewardValue) {
    return Receive(eventId, false, rewardId, rewardValue);
}

bool UserEventRules::ReceiveAdditionalEventReward(int64_t eventId, int64_t& rewardId, Decimal& rewardValue) {
    return Receive(eventId, true, rewardId, rewardValue);
}

// Looks only at the record, so a collected row still reads as received after the track has
// expired. After a reset it reads as not received again.
bool UserEventRules::IsReceivedEventReward(int64_t eventId) const {
    const EventInfoData* row = TableManager::EventInfoTable().GetValue(eventId);
    const UserEventData* record = row ? RecordOf(row->EventType) : nullptr;
    return record && record->ReceivedEventIdSet.Contains(eventId);
}

bool UserEventRules::IsReceivedAdditionalEventReward(int64_t eventId) const {
    const EventInfoData* row = TableManager::EventInfoTable().GetValue(eventId);
    const UserEventData* record = row ? RecordOf(row->EventType) : nullptr;
    return record && record->ReceivedAdditionalEventIdSet.Contains(eventId);
}

bool UserEventRules::IsActivatedAdditionalEventReward(GameEventType type) const {
    const UserEventData* record = RecordOf(type);
    return record && record->ActivateAdditionalReward;
}

// Zero means that the track has no reset interval, not that it may reset at once:
// GetRemainEventResetTime turns it into NEVER. An unknown type takes the same way after an error
// is logged.
int UserEventRules::GetEventResetTimeIntervalDay(GameEventType type) {
    if (type == GameEventType::LEVEL) {
        return 0;
    }
    if (!IsKnown(type)) {
        DebugWrapper::LogErrorFormat("{0}이 정의되어 있지 않아 interval day 가 없다", static_cast<int>(type));
        return 0;
    }
    return RESET_INTERVAL_DAYS;
}

int64_t UserEventRules::GetRemainEventResetTime(GameEventType type) const {
    const int intervalDays = GetEventResetTimeIntervalDay(type);
    if (intervalDays == 0) {
        return NEVER;
    }

    const UserEventData* record = RecordOf(type);
    // Without a record there is no wait to report. That does not open a reset, since
    // IsUserEventFinished refuses a track without a record.
    if (!record) {
        return 0;
    }
    const int64_t restartTime = record->LastResetTime + intervalDays * TimeSpan::TICKS_PER_DAY;
    // In ticks, and never below 0. Ten days after the last reset four days' worth of ticks remain;
    // after twenty days the result is 0.
    return std::max<int64_t>(0, restartTime - services.ServerTimeTick());
}

// A track is finished when its value reaches every row and nothing is left to collect. With rows
// at 10 and 20, a value of 15 is unfinished; a value of 20 is finished once both rows are
// collected.
bool UserEventRules::IsUserEventFinished(GameEventType type) const {
    const UserEventData* record = RecordOf(type);
    const auto* rows = TableManager::CachedEventInfoTable().GetValue(type);
    if (!record || !rows) {
        return false;
    }

    for (const EventInfoData* row : *rows) {
        // Rows of the second line hold the track back only if that line was opened. A player who
        // did not buy it can finish without it.
        const bool additionalOpen =
            record->ActivateAdditionalReward && CanReceiveAdditionalEventReward(row->Id);
        if (row->Value > record->EventValue || CanReceiveEventReward(row->Id) || additionalOpen) {
            return false;
        }
    }
    return true;
}

// LEVEL is stopped by the time check, and tracks with a fixed end by the last one. Of the tracks
// priced below, that leaves KILL_MIMIC and KILL_FIELD_BOSS to restart.
bool UserEventRules::CanResetUserEvent(GameEventType type, ResetEventErrorType& errorType) const {
    if (GetRemainEventResetTime(type) >= 1) {
        return Refuse(errorType, ResetEventErrorType::REMAIN_TIME);
    }
    if (!IsUserEventFinished(type)) {
        return Refuse(errorType, ResetEventErrorType::NOT_FINISHED);
    }
    if (IsExpiredGameEvent(type, false)) {
        return Refuse(errorType, ResetEventErrorType::IS_EXPIRED);
    }
    return Allow(errorType);
}

bool UserEventRules::ResetUserEvent(GameEventType type, ResetEventErrorType& errorType) {
    if (!CanResetUserEvent(type, errorType)) {
        return false;
    }

    // The whole record is replaced before the event is raised, so listeners already read the new
    // one. The next wait counts from now, not from the day on which the reset became possible.
    records.userEventMap.Set(type, NewRecord(type, services.ServerTimeTick()));
    services.Raise(UIEventType::EVENT_RESET_USER_EVENT);
    services.Save(LocalSaveDataType::EVENT);
    return true;
}

Decimal UserEventRules::GetActivateAdditionalEventRewardCost(GameEventType type) {
    switch (type) {
        case GameEventType::LEVEL:
            return LEVEL_LINE_COST;
        case GameEventType::KILL_MIMIC:
        case GameEventType::KILL_FIELD_BOSS:
            return BOSS_LINE_COST;
        case GameEventType::KILL:
        case GameEventType::MANUFACTURE:
        case GameEventType::UPGRADE:
            return DEED_LINE_COST;
    }
    DebugWrapper::LogErrorFormat("{0}이 정의되어 있지 않아 추가 보상 가격 알 수 없음",
                                 static_cast<int>(type));
    // The highest price there is, so that an unknown track cannot pass for a free one.
    return Decimal::MaxValue();
}

// Refuses a line that is already open, so it is not paid for twice in the same run of a track.
bool UserEventRules::CanActivateAdditionalEventReward(GameEventType type) const {
    if (IsExpiredGameEvent(type, false)) {
        return false;
    }

    const UserEventData* record = RecordOf(type);
    return record && !record->ActivateAdditionalReward &&
           state.Items().CheckItemEnough(GameVariables::GemItemId,
                                         GetActivateAdditionalEventRewardCost(type));
}

// Opens the line at once where nothing is charged, and otherwise only from the callback of the
// spend. On the charged path the returned value is that of UseItem, so callers should use
// onOpened, which may be empty, to learn that the line is open.
bool UserEventRules::ActivateAdditionalEventReward(GameEventType type, int64_t costId, Decimal cost,
                                                   std::function<void()> onOpened) {
    if (!CanActivateAdditionalEventReward(type)) {
        return false;
    }
    if (!PaysForAdditionalLine()) {
        OpenAdditionalLine(type);
        if (onOpened) {
            onOpened();
        }
        return true;
    }

    // The gems are taken by the backend, so the line opens only when it agrees. A short balance sends
    // nothing and opens nothing.
    const SpendOptions options{.tag = "EVENT_" + EnumName(type),
                               .callback = Callback(this, [this, type, onOpened = std::move(onOpened)] {
                                   // The line is opened before the caller is told, so onOpened can
                                   // already collect from it.
                                   OnAdditionalLinePaid(type);
                                   if (onOpened) {
                                       onOpened();
                                   }
                               })};
    // By now onOpened has been moved into the callback and must not be used here any more.
    return state.Items().UseItem(costId, cost, LogSourceType::additional_event, options);
}

void UserEventRules::OnAdditionalLinePaid(GameEventType type) {
    // A track whose enum value is 3 is logged as 100000003. Renumbering the enum would change what
    // is logged for a track.
    const int64_t activity = ADDITIONAL_LINE_ACTIVITY_BASE + static_cast<int64_t>(type);
    state.ActivityLog().AddUserActivityLog(ActivityType::BUY_STORE_ITEM, Decimal(activity));
    OpenAdditionalLine(type);
}

// Only the flag changes. As both lines share one value, every row already reached can be collected
// in the second line straight away: at 60, rows with targets 20 and 40 are open at once.
void UserEventRules::OpenAdditionalLine(GameEventType type) {
    if (UserEventData* record = RecordOf(type)) {
        record->ActivateAdditionalReward = true;
        services.Save(LocalSaveDataType::EVENT);
    }
}

void UserEventRules::AddUseItemEventValue(UseItemEventType eventType, int addCount) {
    // The count comes from a save: it stops at the ends of its range rather than wrapping.
    int& count = records.userSubDataInfo.UseItemEventCountMap[eventType];
    // The sum is formed in 64 bits, where two ints cannot overflow, and only then cut back:
    // 2147483000 + 1000 ends at 2147483647.
    count = static_cast<int>(std::clamp<int64_t>(int64_t{count} + addCount, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
    services.Save(LocalSaveDataType::SUB_DATA);
}

// This and the methods below only pass the call on. The base EventServices has empty bodies, so
// without the live one they do nothing.
void UserEventRules::InitBeastDemonEvent() {
    services.Of<EventServices>().InitBeastDemonEvent();
}

void UserEventRules::CreateBeastDemonEvent() {
    services.Of<EventServices>().CreateBeastDemonEvent();
}

void UserEventRules::OpenBeastDemonEvent() {
    services.Of<EventServices>().OpenBeastDemonEvent();
}

void UserEventRules::InitFishingEvent() {
    services.Of<EventServices>().OpenFishingEvent();
}

void UserEventRules::OpenFishingEvent() {
    services.Of<EventServices>().OpenFishingEvent();
}

// Like the other seasonal calls, this touches no track record and saves nothing here.
void UserEventRules::InitConsume() {
    services.Of<EventServices>().InitConsumeEvent();
}

void UserEventRules::CreateConsume() {
    services.Of<EventServices>().CreateConsumeEvent();
}

}  // namespace ember
