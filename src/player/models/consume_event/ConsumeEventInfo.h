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
/// dot, and its read and reward requests. A refused read or claim keeps the record held before.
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

    /// Stores a read's answer, except a refusal over a record the server once gave, which stays: a refusal
    /// carries no event. Answers whether the read went through.
    bool TakeRead(vantel::ResponseConsumeDto answer);
    /// Reads the event again; a refused read leaves the event as it was.
    Task<> AsyncData(CallBack callBack, CallBack onRefused = {});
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
