#pragma once

#include <cstdint>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "tables/shared/RankingEventMissionType.h"

namespace ember::vantel {

/// The ranking events: what runs, progress reports, the ranking, the missions and the two shops. Each answer
/// is the record with its success code; a transfer that fails throws.
class RankingEventRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetPlayAbleRankingEvent> RequestGetPlayAbleRankingEvent(int start, int length,
                                                                         CancellationToken token) const;
    Task<ResponsePostClearMission> RequestPostClearMission(RankingEventMissionType missionType,
                                                           int64_t processAmount, int64_t totalProcessAmount,
                                                           CancellationToken token) const;
    Task<ResponseGetMissionRank> RequestGetMissionRank(int eventId, int start, int stop,
                                                       CancellationToken token) const;
    Task<ResponseSuccessCodeBase> RequestPostPurchaseRankingEventItemShop(int productId, int count,
                                                                          CancellationToken token) const;
    Task<ResponseSuccessCodeBase> RequestPostPurchaseRankingEventRedGemShop(int productId, int count,
                                                                            CancellationToken token) const;
    /// `pkEventId` is the event's id, sent as `eventId`.
    Task<ResponseGetRankingEventMissionProcess> RequestGetMissionProcess(int pkEventId,
                                                                         CancellationToken token) const;
    /// A `missionIndex` of -1 claims every mission that is due.
    Task<ResponsePostReceiveMissionReward> RequestPostReceiveMissionReward(int pkEventId, int missionIndex,
                                                                           CancellationToken token) const;
    Task<ResponseGetRankingEventShopProduct> RequestGetRankingEventShopProduct(CancellationToken token) const;
    Task<ResponseGetRankingEventShopProduct> RequestGetRankingEventRedGemShopProduct(
        CancellationToken token) const;
};

}  // namespace ember::vantel
