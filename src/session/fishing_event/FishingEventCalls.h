/*
 * Declares the calls of the fishing event: fishing, quests, the pass, the product shop, the
 * rankings and the jackpot. The class adds no fields of its own and takes its constructors from
 * `SessionCalls`, so what an answer brings stays with the caller. The five reads without arguments
 * that return `ResponseFishingEventDto` share one record type, so a caller must remember which
 * part it asked for.
 */
#pragma once

#include "sdk/cloud/fishing_event/FishingEventRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The fishing event on the server, each call handing back its answer as it came.
class FishingEventCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseFishingEventDto> AsyncFishingEventData();
    Task<vantel::ResponesFishingEventFishingResult> AsyncFishingEventFishing(int fishingType);
    Task<vantel::ResponseFishingEventDto> AsyncFishingEventQuest();
    Task<vantel::ResponseFishingEventQuestReward> AsyncFishingEventQuestReward(int questId);

    Task<vantel::ResponseFishingEventDto> AsyncFishingEventPass();
    Task<vantel::ResponseFishingEventPassReward> AsyncFishingEventPassReward(int passId);
    // Takes no pass id, unlike the call above, though both answer with the same record.
    Task<vantel::ResponseFishingEventPassReward> AsyncFishingEventPassBonusReward();
    Task<vantel::ResponseSuccessCodeBase> AsyncFishingEventPassPurchase(int passType);
    Task<vantel::ResponseFishingEventDto> AsyncFishingEventProduct();
    // The success code is the whole answer type here, as for the pass purchase.
    Task<vantel::ResponseSuccessCodeBase> AsyncFishingEventProductPurchase(int productId, int count);

    Task<vantel::ResponseFishingEventRankingDto> AsyncGetCharacterFishingEventRank(int start, int stop);
    Task<vantel::ResponseFishingEventRankingDto> AsyncGetShockTroopFishingEventRank(int start, int stop);
    Task<vantel::ResponseFishingEventRankingDto> AsyncGetShockTroopMemberFishingEventRank(int start, int stop,
                                                                                          int shockTroopId);
    Task<vantel::ResponseFishingEventDto> AsyncFishingEventJackpot();
    Task<vantel::ResponseFishingEventJackpotResult> AsyncFishingEventJackpotResult();
};

}  // namespace ember
