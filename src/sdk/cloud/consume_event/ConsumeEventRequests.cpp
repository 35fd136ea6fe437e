/*
 * Reads two parallel events and claims their rewards, each event under its own route root but with
 * the same record for an answer.
 */
#include "sdk/cloud/consume_event/ConsumeEventRequests.h"

namespace ember::vantel {

Task<ResponseConsumeDto> ConsumeEventRequests::RequestAmountEventInfo(CancellationToken token) const {
    return Get(token, "{0}/accumulate-amount-event/{1}/");
}

// `eventId` and `missionId` match the fields of the info answer. Both events use plain `int` ids,
// so ids read from the amount event must be claimed here and not through the consume event's twin.
Task<ResponseConsumeDto> ConsumeEventRequests::RequestAmountEventGetReward(int eventId, int missionId,
                                                                           CancellationToken token) const {
    return PostHmac(token, "{0}/accumulate-amount-event/{1}/receive/reward/",
                    {{"eventId", eventId}, {"missionId", missionId}});
}

Task<ResponseConsumeDto> ConsumeEventRequests::RequestConsumeEventInfo(CancellationToken token) const {
    return Get(token, "{0}/accumulate-consume-event/{1}/");
}

// Returns the whole event again, so the caller can replace its copy without a second read.
Task<ResponseConsumeDto> ConsumeEventRequests::RequestConsumeEventGetReward(int eventId, int missionId,
                                                                            CancellationToken token) const {
    return PostHmac(token, "{0}/accumulate-consume-event/{1}/receive/reward/",
                    {{"eventId", eventId}, {"missionId", missionId}});
}

}  // namespace ember::vantel
