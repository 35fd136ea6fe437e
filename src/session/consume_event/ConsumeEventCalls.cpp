/*
 * Forwards the reads and reward claims of two events to their cloud requests with the session's
 * token, and keeps nothing of the answers.
 */
#include "session/consume_event/ConsumeEventCalls.h"

#include "sdk/cloud/consume_event/ConsumeEventRequests.h"

namespace ember {

Task<vantel::ResponseConsumeDto> ConsumeEventCalls::AsyncConsumeEventInfo() {
    return Cloud<vantel::ConsumeEventRequests>().RequestConsumeEventInfo(Token());
}

// Both ids are ints, the event first and the mission second, so the compiler would not notice a
// swap.
Task<vantel::ResponseConsumeDto> ConsumeEventCalls::AsyncConsumeEventGetReward(int eventId, int missionId) {
    return Cloud<vantel::ConsumeEventRequests>().RequestConsumeEventGetReward(eventId, missionId, Token());
}

Task<vantel::ResponseConsumeDto> ConsumeEventCalls::AsyncAmountEventInfo() {
    return Cloud<vantel::ConsumeEventRequests>().RequestAmountEventInfo(Token());
}

Task<vantel::ResponseConsumeDto> ConsumeEventCalls::AsyncAmountEventGetReward(int eventId, int missionId) {
    return Cloud<vantel::ConsumeEventRequests>().RequestAmountEventGetReward(eventId, missionId, Token());
}

}  // namespace ember
