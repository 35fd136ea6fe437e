#pragma once

#include "sdk/cloud/consume_event/ConsumeEventRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The two accumulate events on the server: the seven-day consume event and the amount event, the same
/// operations on two paths. Each answers with the event's whole state, as it came.
class ConsumeEventCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseConsumeDto> AsyncConsumeEventInfo();
    Task<vantel::ResponseConsumeDto> AsyncConsumeEventGetReward(int eventId, int missionId);
    Task<vantel::ResponseConsumeDto> AsyncAmountEventInfo();
    Task<vantel::ResponseConsumeDto> AsyncAmountEventGetReward(int eventId, int missionId);
};

}  // namespace ember
