#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "player/ports/LoginModels.h"
#include "sdk/cloud/consume_event/ConsumeEventRecords.h"

namespace ember::Player {

/// One accumulation event as the server last answered for it: whether it runs, whether its icon needs a red
/// dot, and its read and reward requests. A read keeps the answer whatever its code; a claim only its
/// success.
class ConsumeEventInfo {
public:
    using EventType = LoginModels::ConsumeEventType;
    using CallBack = std::function<void()>;

    ConsumeEventInfo(std::optional<vantel::ResponseConsumeDto> record, EventType type);
    void UpdateInfo(std::optional<vantel::ResponseConsumeDto> record, EventType type);

    const std::optional<vantel::ResponseConsumeDto>& Record() const { return consumeCache; }
    EventType Type() const { return eventType; }
    int SuccessCode() const;
    int EventId() const;
    std::string EventStartTime() const;
    std::string EventEndTime() const;
    std::vector<vantel::ResponseConsumeQuestInfo> Missions() const;
    std::vector<int> RewardMailBundleIds() const;

    /// The callback runs only on success.
    Task<> AsyncData(CallBack callBack);
    /// Claims the mission's reward, which comes by mail. A refused claim leaves the event as it was.
    Task<> GetReward(int missionId, CallBack onRewarded, CallBack onRefused);

    bool IsActiveEvent() const;
    bool GetReddotState() const;
    /// Until the event's end in Korean time; zero once past or without an end.
    TimeSpan GetRemainTime() const;
    bool IsEventEnd() const;

private:
    std::optional<vantel::ResponseConsumeDto> consumeCache;
    EventType eventType;
};

}  // namespace ember::Player
