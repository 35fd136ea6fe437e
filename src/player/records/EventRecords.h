#pragma once

#include "engine/base/OrderedSet.h"
#include "engine/json/Fields.h"
#include "tables/types/GameEventType.h"

namespace ember {

/// The progress along one event track.
struct UserEventData {
    GameEventType EventType{};
    int EventValue = 0;
    int64_t LastResetTime = 0;  // Server ticks at which this run began.
    bool ActivateAdditionalReward = false;
    OrderedSet<int64_t> ReceivedEventIdSet;
    OrderedSet<int64_t> ReceivedAdditionalEventIdSet;

    void Describe(Fields& f);
};

/// The check-ins of one attendance group.
struct UserAttendanceInfo {
    int64_t AttendanceGroupId = 0;
    int AttendanceDay = 0;           // Check-ins made, and so the index of the next reward.
    int64_t LastAttendanceTime = 0;  // Unused.
    std::optional<std::string> LastAttendanceTimeIsoString;  // Absent before the first check-in.

    void Describe(Fields& f);
};

}  // namespace ember
