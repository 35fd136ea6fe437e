#pragma once

#include <vector>

#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The summon events on the server, each call forwarded as it is: nothing is kept or checked here.
class SummonEventCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetSummonEvent> AsyncGetSummonEvent();
    Task<vantel::ResponseGetSummonEventAttendance> AsyncGetSummonEventAttendance(int eventId);
    Task<vantel::ResponsePostSummonEventAttendance> AsyncPostSummonEventAttendance(int eventId);
    Task<vantel::ResponseGetSummonEventMission> AsyncGetSummonEventMission(int eventId);
    Task<vantel::ResponsePostSummonEventMission> AsyncPostSummonEventMission(
        const std::vector<int>& missionIds);

    Task<vantel::ResponsePostSummonEventDraw> AsyncPostSummonEventDraw(int eventId, int count);
    Task<vantel::ResponseGetSummonEventPurchaseAble> AsyncGetSummonEventPurchase(int eventId);
    Task<vantel::ResponseSuccessCodeBase> AsyncPostSummonEventPurchase(int productId, int count);
    Task<vantel::ResponseGetSummonEventRank> AsyncGetSummonEventRank(int eventId, int start, int stop);

    Task<vantel::ResponseGetSummonEventDungeon> AsyncGetSummonEventDungeon(int eventId);
    Task<vantel::ResponseGetSummonEventRank> AsyncGetSummonEventDungeonRank(int eventId, int start, int stop);
    /// Reports a finished run: a signed write in spite of its name.
    Task<vantel::RequestPostSummonEventDungeonClear> AsyncGetSummonEventDungeonClear(int eventId,
                                                                                     double score, int type);
};

}  // namespace ember
