#pragma once

#include <functional>

#include "engine/base/Decimal.h"
#include "player/rules/Rules.h"
#include "tables/types/GameEventType.h"
#include "tables/types/UseItemEventType.h"

namespace ember {

struct EventInfoData;
struct UserEventData;

enum class ResetEventErrorType {
    NONE = 0,
    REMAIN_TIME = 1,
    NOT_FINISHED = 2,
    IS_EXPIRED = 3
};

/// The event tracks that count the player's deeds: levels, kills, manufacture, upgrades, mimics and field
/// bosses. Each goal of a track pays once, and a bought second line pays it again. The kill, manufacture and
/// upgrade tracks ended on a fixed day; the mimic and field boss tracks can start over once done.
class UserEventRules : public Rules {
public:
    using Rules::Rules;

    void InitUserEvent();

    // Progress only rises.
    void SetEventValue(GameEventType type, int value);
    void AddEventValue(GameEventType type, int value);
    int GetEventValue(GameEventType type) const;

    /// Without `checkTime` a track that ends on a day counts as over.
    bool IsExpiredGameEvent(GameEventType type, bool checkTime, int64_t& remainExpireTime) const;
    bool IsExpiredGameEvent(GameEventType type, bool checkTime) const;

    bool CanReceiveEventReward(int64_t eventId) const;
    bool ReceiveEventReward(int64_t eventId, int64_t& rewardId, Decimal& rewardValue);
    bool IsReceivedEventReward(int64_t eventId) const;

    bool CanReceiveAdditionalEventReward(int64_t eventId) const;
    bool ReceiveAdditionalEventReward(int64_t eventId, int64_t& rewardId, Decimal& rewardValue);
    bool IsReceivedAdditionalEventReward(int64_t eventId) const;
    bool IsActivatedAdditionalEventReward(GameEventType type) const;

    // Starting over
    static int GetEventResetTimeIntervalDay(GameEventType type);
    /// In ticks; the largest value for a track that never starts over.
    int64_t GetRemainEventResetTime(GameEventType type) const;
    bool IsUserEventFinished(GameEventType type) const;
    bool CanResetUserEvent(GameEventType type, ResetEventErrorType& errorType) const;
    bool ResetUserEvent(GameEventType type, ResetEventErrorType& errorType);

    // The second line, paid in red gems
    bool CanActivateAdditionalEventReward(GameEventType type) const;
    static Decimal GetActivateAdditionalEventRewardCost(GameEventType type);
    /// True once the spend has started: the line opens when the backend has taken the gems, and then
    /// `onOpened` runs.
    bool ActivateAdditionalEventReward(GameEventType type, int64_t costId, Decimal cost,
                                       std::function<void()> onOpened = {});

    /// Counts towards the use-item event.
    void AddUseItemEventValue(UseItemEventType eventType, int addCount);

    // The seasonal events that their models run
    void InitBeastDemonEvent();
    void CreateBeastDemonEvent();
    void OpenBeastDemonEvent();
    void InitFishingEvent();
    void OpenFishingEvent();
    void InitConsume();
    void CreateConsume();

private:
    /// A snapshot only tests that the gems are there.
    bool PaysForAdditionalLine() const { return !services.IsSnapshot(); }

    const UserEventData* RecordOf(GameEventType type) const;
    UserEventData* RecordOf(GameEventType type);
    bool CanReceive(const EventInfoData& row, bool additional) const;
    bool Receive(int64_t eventId, bool additional, int64_t& rewardId, Decimal& rewardValue);
    void OnAdditionalLinePaid(GameEventType type);
    void OpenAdditionalLine(GameEventType type);
};

}  // namespace ember
