/*
 * Gives the JSON keys of event progress and attendance.
 */
#include "player/records/EventRecords.h"

namespace ember {

void UserEventData::Describe(Fields& f) {
    f("EventType", EventType);
    f("EventValue", EventValue);
    f("LastResetTime", LastResetTime);
    f("ActivateAdditionalReward", ActivateAdditionalReward);
    // Normal and additional rewards are tracked in separate sets, so an event id can be in one,
    // both or neither.
    f("ReceivedEventIdSet", ReceivedEventIdSet);
    f("ReceivedAdditionalEventIdSet", ReceivedAdditionalEventIdSet);
}

void UserAttendanceInfo::Describe(Fields& f) {
    f("AttendanceGroupId", AttendanceGroupId);
    f("AttendanceDay", AttendanceDay);
    f("LastAttendanceTime", LastAttendanceTime);
    f("LastAttendanceTimeIsoString", LastAttendanceTimeIsoString);
}

}  // namespace ember
