/*
 * Counts what the player spends on one item and pays out a ladder of rewards for it.
 * TriggerUseItemEvent passes a matching spend to UserEventRules, which adds it to a count in the
 * saved sub data; collecting then compares that count with the next rung's target, pays the rung
 * and raises the saved level. Once the whole ladder is collected, a reset removes count and level
 * so that it can be climbed again, either daily for free or at a rising price. Each action repeats
 * its own Can check first and changes records only after it passes.
 */
#include "player/rules/events/UseItemEventRules.h"

#include <algorithm>
#include <limits>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"

namespace ember {
namespace {

constexpr Decimal FIRST_RESET_COST = 2500_m;
constexpr Decimal RESET_COST_STEP = 1000_m;

constexpr TextId NOT_ENOUGH_VALUE_TEXT{10068};
constexpr TextId RECEIVE_ALL_REWARD_TEXT{10018};
constexpr TextId RECEIVE_TABLE_ERROR_TEXT{10467};
constexpr TextId NOT_EVENT_TIME_TEXT{10529};
constexpr TextId CANT_RESET_TWICE_TEXT{10389};
constexpr TextId NOT_MAX_LEVEL_TEXT{9654};

/// The item that each kind of event counts.
std::optional<int64_t> CountedItemOf(UseItemEventType type) {
    switch (type) {
        case UseItemEventType::USE_DRAW_EVENT_COST:
            return GameVariables::ThanksgivingDrawEventCostId();
        case UseItemEventType::USE_CHALLENGE_KEY_1:
            return GameVariables::ChallengeKeyItemId;
        case UseItemEventType::USE_BLUE_GEM:
            return GameVariables::BlueGemItemId;
        // Any other kind has no item. An empty optional equals no item id, so TriggerUseItemEvent
        // counts nothing for such a kind.
        default:
            return std::nullopt;
    }
}

}  // namespace

UseItemEventRules& PlayerState::UseItemEvent() {
    return Rule<UseItemEventRules>();
}

// Gives null for an empty ladder as well as for a missing one, so callers that got a ladder may
// index its first rung or take back() without asking for its size.
const std::vector<const UseItemEventInfoData*>* UseItemEventRules::LadderOf(UseItemEventType eventType) {
    const auto* ladder = TableManager::CachedUseItemEventInfoTable().GetValue(eventType);
    return ladder && !ladder->empty() ? ladder : nullptr;
}

void UseItemEventRules::TriggerUseItemEvent(int64_t costItemId, Decimal cost) {
    if (!CountsSpending() || !GameVariables::IsThanksgivingUseItemEventActivated() ||
        !state.Contents().IsThanksGivingEventTime()) {
        return;
    }

    // One kind of event counts at a time. Spending on an item that belongs to another kind leaves
    // that kind's saved count as it was.
    constexpr UseItemEventType type = GameVariables::CurrentThanksGivingUseItemEventType;
    if (CountedItemOf(type) == costItemId) {
        // A spend beyond what the count can hold fills it rather than failing.
        const Decimal most(std::numeric_limits<int>::max());
        // The count holds whole units, so a cost of 3.7 adds 3. The clamp has to come before
        // ToInt, as the cost may be larger than an int. A negative cost passes through and lowers
        // the count.
        state.UserEvents().AddUseItemEventValue(type, std::clamp(Truncate(cost), -most, most).ToInt());
    }
}

int UseItemEventRules::GetUseItemEventValue(UseItemEventType eventType) const {
    return records.userSubDataInfo.UseItemEventCountMap.ValueOr(eventType, 0);
}

// The number of rungs collected since the last reset, which is also the index of the next rung to
// pay: at 0 nothing is collected and ladder[0] is next, at 2 the third rung is next.
int UseItemEventRules::GetReceivedUseItemEventLevel(UseItemEventType eventType) const {
    // A saved level below the first would index before the ladder.
    return std::max(records.userSubDataInfo.ReceivedUseItemEventMap.ValueOr(eventType, 0), 0);
}

// Judges the next rung only, even when the count already reaches later ones. With targets 10, 20
// and 30, a count of 25 and level 1, it tests 25 against 20 and allows; after that reward, level 2
// tests 25 against 30 and refuses.
bool UseItemEventRules::CanReceiveUseItemEventReward(UseItemEventType eventType,
                                                     CanReceiveUseItemEventRewardErrorType& errorType) {
    using enum CanReceiveUseItemEventRewardErrorType;
    if (!GameVariables::IsThanksgivingUseItemEventActivated() ||
        state.Contents().IsLockedContents(ContentsLockType::THANKS_GIVING_EVENT, true)) {
        return Refuse(errorType, NOT_OPEN);
    }

    const auto* ladder = LadderOf(eventType);
    if (!ladder) {
        return Refuse(errorType, TABLE_ERROR);
    }

    const int count = GetUseItemEventValue(eventType);
    const int level = GetReceivedUseItemEventLevel(eventType);
    // Nothing spent is refused before the level is looked at, so a rung whose target is 0 does not
    // pay without any spending.
    if (count == 0) {
        return Refuse(errorType, NOT_ENOUGH_VALUE);
    }
    // Must stay ahead of the target check, since a fully collected ladder has level equal to its
    // size and would be indexed past its end.
    if (level >= static_cast<int>(ladder->size())) {
        return Refuse(errorType, RECEIVE_ALL_REWARD);
    }
    if (count < (*ladder)[level]->TargetValue) {
        return Refuse(errorType, NOT_ENOUGH_VALUE);
    }
    return Allow(errorType);
}

// Compares the count with this row alone. It does not ask whether the event is open, whether lower
// rungs are collected or whether this one has been paid already; IsReceivedUseItemEventReward
// answers the last.
bool UseItemEventRules::CanReceiveUseItemEventReward(int64_t eventId) const {
    const UseItemEventInfoData* row = TableManager::UseItemEventInfoTable().GetValue(eventId);
    if (!row) {
        return false;
    }
    const int count = GetUseItemEventValue(row->EventType);
    return count != 0 && count >= row->TargetValue;
}

bool UseItemEventRules::IsReceivedUseItemEventReward(int64_t eventId) const {
    const UseItemEventInfoData* row = TableManager::UseItemEventInfoTable().GetValue(eventId);
    // Rungs are collected in order, so a saved level of 3 means that the rows of levels 1, 2 and 3
    // are all received.
    return row && GetReceivedUseItemEventLevel(row->EventType) >= row->Level;
}

bool UseItemEventRules::ReceiveUseItemEventReward(UseItemEventType eventType,
                                                  CanReceiveUseItemEventRewardErrorType& errorType) {
    if (!CanReceiveUseItemEventReward(eventType, errorType)) {
        return false;
    }

    const int level = GetReceivedUseItemEventLevel(eventType);
    // The check above has found the ladder and a level inside it, so neither the pointer nor the
    // index needs another test here.
    const UseItemEventInfoData& row = *(*LadderOf(eventType))[level];
    state.Items().AddItemCount(row.RewardId, Decimal(row.RewardCount), LogSourceType::use_item_event);
    // Moving the level on is what stops the same rung from paying again, so it belongs with the
    // payment and is saved right after it.
    records.userSubDataInfo.ReceivedUseItemEventMap.Set(eventType, level + 1);
    services.Save(LocalSaveDataType::SUB_DATA);
    return true;
}

void UseItemEventRules::ShowReceiveUseItemEventRewardErrorNotice(
    CanReceiveUseItemEventRewardErrorType errorType) {
    using enum CanReceiveUseItemEventRewardErrorType;
    ShowErrorNotice(services, errorType,
                    {{NOT_ENOUGH_VALUE, NOT_ENOUGH_VALUE_TEXT},
                     {RECEIVE_ALL_REWARD, RECEIVE_ALL_REWARD_TEXT},
                     {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                     {TABLE_ERROR, RECEIVE_TABLE_ERROR_TEXT}},
                    UNEXPECTED_ERROR_TEXT);
}

bool UseItemEventRules::IsUseItemEventMaxLevel(UseItemEventType eventType) const {
    const auto* ladder = LadderOf(eventType);
    return ladder && GetReceivedUseItemEventLevel(eventType) >= static_cast<int>(ladder->size());
}

Decimal UseItemEventRules::GetThanksGivingResetUseItemEventCostValue() const {
    // A saved count below none would make the reset cheaper than the first, or free.
    const int resets = std::max(records.userSubDataInfo.ResetUseItemEventCount, 0);
    // The first reset costs 2500, the second 3500, and after three resets the next costs 3 * 1000
    // + 2500 = 5500.
    return Decimal(resets) * RESET_COST_STEP + FIRST_RESET_COST;
}

// False whenever daily resets are switched off, which does not mean that a paid reset is refused.
// CanResetUseItemEvent asks this only in daily mode.
bool UseItemEventRules::CanResetUseItemEventToday() const {
    if (!GameVariables::IsUseItemEventDailyReset) {
        return false;
    }
    const DateTime lastReset(records.userSubDataInfo.LastUseItemEventResetTime);
    return lastReset.DayOfYear() != services.ServerTimeKstNow().DayOfYear();
}

bool UseItemEventRules::CanResetUseItemEvent(UseItemEventType eventType,
                                             CanResetUseItemEventRewardEventErrorType& errorType) {
    using enum CanResetUseItemEventRewardEventErrorType;
    if (!state.Contents().IsThanksGivingEventTime()) {
        return Refuse(errorType, IS_NOT_EVENT_TIME);
    }

    const auto* ladder = LadderOf(eventType);
    if (!ladder) {
        return Refuse(errorType, TABLE_ERROR);
    }
    // Both halves are needed: every rung must be collected, and the count must still reach the
    // last target, because a negative cost may have lowered it since.
    if (!IsUseItemEventMaxLevel(eventType) || GetUseItemEventValue(eventType) < ladder->back()->TargetValue) {
        return Refuse(errorType, IS_NOT_MAX_LEVEL);
    }

    // The two modes exclude each other. Daily mode decides here by the day alone and never reaches
    // the cost check below.
    if (GameVariables::IsUseItemEventDailyReset) {
        return CanResetUseItemEventToday() ? Allow(errorType) : Refuse(errorType, CANT_RESET_TWICE);
    }
    if (!state.Items().CheckItemEnough(GameVariables::ThanksGivingResetUseItemEventCostId(),
                                       GetThanksGivingResetUseItemEventCostValue())) {
        return Refuse(errorType, NOT_ENOUGH_COST);
    }
    return Allow(errorType);
}

bool UseItemEventRules::ResetUseItemEvent(UseItemEventType eventType,
                                          CanResetUseItemEventRewardEventErrorType& errorType) {
    if (!CanResetUseItemEvent(eventType, errorType)) {
        return false;
    }

    // Payment comes before any record changes, so a failed spend leaves count and level intact.
    // The price is also worked out before the reset count rises; the other way round, the first
    // reset would cost 3500.
    if (!GameVariables::IsUseItemEventDailyReset &&
        !state.Items().UseItem(GameVariables::ThanksGivingResetUseItemEventCostId(),
                               GetThanksGivingResetUseItemEventCostValue(), LogSourceType::use_item_event)) {
        return Refuse(errorType, CanResetUseItemEventRewardEventErrorType::UNKOWN_ERROR);
    }

    UserSubInfo& sub = records.userSubDataInfo;
    sub.LastUseItemEventResetTime = services.ServerTimeTick();
    // The number of resets and the time of the last one are kept once for all kinds of event,
    // whereas count and level are removed for this kind only. Daily resets raise the number too,
    // although they cost nothing.
    sub.ResetUseItemEventCount += 1;
    sub.UseItemEventCountMap.Remove(eventType);
    sub.ReceivedUseItemEventMap.Remove(eventType);
    services.Save(LocalSaveDataType::SUB_DATA);
    state.ActivityLog().AddUserActivityLog(ActivityType::RESET_USE_ITEM_EVENT_COUNT, 1);
    return true;
}

void UseItemEventRules::ShowResetUseItemEventErrorNotice(CanResetUseItemEventRewardEventErrorType errorType) {
    using enum CanResetUseItemEventRewardEventErrorType;
    ShowErrorNotice(services, errorType,
                    {{IS_NOT_EVENT_TIME, NOT_EVENT_TIME_TEXT},
                     {NOT_ENOUGH_COST, NOT_ENOUGH_COST_TEXT},
                     {CANT_RESET_TWICE, CANT_RESET_TWICE_TEXT},
                     {IS_NOT_MAX_LEVEL, NOT_MAX_LEVEL_TEXT},
                     {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                     {TABLE_ERROR, TABLE_ERROR_TEXT}},
                    UNEXPECTED_ERROR_TEXT);
}

}  // namespace ember
