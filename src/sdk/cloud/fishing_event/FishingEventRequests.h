#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/fishing_event/FishingEventRecords.h"

namespace ember::vantel {

/// The fishing event: reads of the whole event or of a part of it, a cast, the claims of quests and pass
/// steps, the purchases, the three rankings and the jackpot. A read whose transfer fails ends with an error.
class FishingEventRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseFishingEventDto> AsyncFishingEventData(CancellationToken token) const;
    /// `fishingType` 0 is a normal cast, 1 a mythic one.
    Task<ResponesFishingEventFishingResult> AsyncFishingEventFishing(int fishingType,
                                                                     CancellationToken token) const;
    Task<ResponseFishingEventDto> AsyncFishingEventQuest(CancellationToken token) const;
    Task<ResponseFishingEventQuestReward> AsyncFishingEventQuestReward(int questId,
                                                                       CancellationToken token) const;
    Task<ResponseFishingEventDto> AsyncFishingEventPass(CancellationToken token) const;
    Task<ResponseFishingEventPassReward> AsyncFishingEventPassReward(int fishingPassDataId,
                                                                     CancellationToken token) const;
    Task<ResponseFishingEventPassReward> AsyncFishingEventPassBonusReward(CancellationToken token) const;
    Task<ResponseFishingEventDto> AsyncFishingEventProduct(CancellationToken token) const;
    Task<ResponseSuccessCodeBase> AsyncFishingEventProductPurchase(int productId, int count,
                                                                   CancellationToken token) const;
    /// `fishingPassType` 0 is the expert pass, 1 the master pass.
    Task<ResponseSuccessCodeBase> AsyncFishingEventPassPurchase(int fishingPassType,
                                                                CancellationToken token) const;
    /// Places `start` to `stop`; a `stop` of -1 reaches the end.
    Task<ResponseFishingEventRankingDto> AsyncGetCharacterFishingEventRank(int start, int stop,
                                                                           CancellationToken token) const;
    Task<ResponseFishingEventRankingDto> AsyncGetShockTroopFishingEventRank(int start, int stop,
                                                                            CancellationToken token) const;
    Task<ResponseFishingEventRankingDto> AsyncGetShockTroopMemberFishingEventRank(
        int start, int stop, int shockTroopId, CancellationToken token) const;
    /// The jackpot read as the event, and the same read as the jackpot's result.
    Task<ResponseFishingEventDto> AsyncFishingEventJackpot(CancellationToken token) const;
    Task<ResponseFishingEventJackpotResult> AsyncFishingEventJackpotResult(CancellationToken token) const;
};

}  // namespace ember::vantel
