#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/consume_event/ConsumeEventRecords.h"

namespace ember::vantel {

/// The accumulate events. A read and a reward both answer with the whole event.
class ConsumeEventRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseConsumeDto> RequestAmountEventInfo(CancellationToken token) const;
    Task<ResponseConsumeDto> RequestAmountEventGetReward(int eventId, int missionId,
                                                         CancellationToken token) const;
    Task<ResponseConsumeDto> RequestConsumeEventInfo(CancellationToken token) const;
    Task<ResponseConsumeDto> RequestConsumeEventGetReward(int eventId, int missionId,
                                                          CancellationToken token) const;
};

}  // namespace ember::vantel
