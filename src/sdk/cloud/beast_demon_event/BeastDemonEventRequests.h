#pragma once

#include <cstdint>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/beast_demon_event/BeastDemonEventRecords.h"

namespace ember::vantel {

/// The beast demon event: its start, the reads of the whole event or of a part, the quests' progress, the
/// claims and the package purchase. These take the token first. A read whose transfer fails ends with an
/// error.
class BeastDemonEventRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseBeastDemonEventDto> AsyncBeastDemonEventStart(CancellationToken token) const;
    Task<ResponseBeastDemonEventDto> AsyncBeastDemonEventData(CancellationToken token) const;
    Task<ResponseBeastDemonEventDto> AsyncBeastDemonEventDailyQuest(CancellationToken token) const;
    Task<ResponseBeastDemonEventDto> AsyncBeastDemonEventSummonPass(CancellationToken token) const;
    Task<ResponseBeastDemonEventDto> AsyncBeastDemonEventProduct(CancellationToken token) const;
    /// `processAmount` is what was just made, not a running total.
    Task<ResponseBeastDemonEventDto> AsyncBeastDemonEventQuestClear(CancellationToken token, int questType,
                                                                    int64_t processAmount) const;
    Task<ResponseBeastDemonEventReward> AsyncBeastDemonEventQuestReward(CancellationToken token,
                                                                        int questId) const;
    Task<ResponseBeastDemonEventReward> AsyncBeastDemonEventPassReward(CancellationToken token,
                                                                       int summonPassDataId) const;
    Task<ResponseSuccessCodeBase> AsyncBeastDemonEventProductPurchase(CancellationToken token, int productId,
                                                                      int count) const;
};

}  // namespace ember::vantel
