#pragma once

#include "engine/base/Decimal.h"
#include "player/rules/Rules.h"
#include "tables/types/UseItemEventType.h"

namespace ember {

struct UseItemEventInfoData;

enum class CanReceiveUseItemEventRewardErrorType {
    NONE = 0,
    NOT_OPEN = 1,
    NOT_ENOUGH_VALUE = 2,
    RECEIVE_ALL_REWARD = 3,
    UNKOWN_ERROR = 4,
    TABLE_ERROR = 5,
};

enum class CanResetUseItemEventRewardEventErrorType {
    NONE = 0,
    IS_NOT_EVENT_TIME = 1,
    NOT_ENOUGH_COST = 2,
    CANT_RESET_TWICE = 3,
    IS_NOT_MAX_LEVEL = 4,
    UNKOWN_ERROR = 5,
    TABLE_ERROR = 6,
};

/// The seasonal event that counts one kind of spending. Each level of its ladder pays once its target is
/// reached, one level at a time; a climbed ladder can be bought again from the bottom, dearer each time.
class UseItemEventRules : public Rules {
public:
    using Rules::Rules;

    /// Counts a spend, while the event runs, if it is of the item that the event counts.
    void TriggerUseItemEvent(int64_t costItemId, Decimal cost);

    int GetUseItemEventValue(UseItemEventType eventType) const;
    int GetReceivedUseItemEventLevel(UseItemEventType eventType) const;

    // Collecting, one level a call
    bool CanReceiveUseItemEventReward(UseItemEventType eventType,
                                      CanReceiveUseItemEventRewardErrorType& errorType);
    /// Whether the count reaches that level's target.
    bool CanReceiveUseItemEventReward(int64_t eventId) const;
    bool IsReceivedUseItemEventReward(int64_t eventId) const;
    bool ReceiveUseItemEventReward(UseItemEventType eventType,
                                   CanReceiveUseItemEventRewardErrorType& errorType);
    void ShowReceiveUseItemEventRewardErrorNotice(CanReceiveUseItemEventRewardErrorType errorType);
    bool IsUseItemEventMaxLevel(UseItemEventType eventType) const;

    // Starting over
    Decimal GetThanksGivingResetUseItemEventCostValue() const;
    bool CanResetUseItemEventToday() const;
    bool CanResetUseItemEvent(UseItemEventType eventType,
                              CanResetUseItemEventRewardEventErrorType& errorType);
    bool ResetUseItemEvent(UseItemEventType eventType, CanResetUseItemEventRewardEventErrorType& errorType);
    void ShowResetUseItemEventErrorNotice(CanResetUseItemEventRewardEventErrorType errorType);

private:
    /// Only the player's own spending is counted.
    bool CountsSpending() const { return !services.IsSnapshot(); }

    static const std::vector<const UseItemEventInfoData*>* LadderOf(UseItemEventType eventType);
};

}  // namespace ember
