/*
 * Turns each action of the fishing event into one HTTP call and returns the pending answer as a
 * task. Reads go through `Get`; the cast, the claims and the purchases go through `PostHmac`, with
 * their arguments as named body fields. The calls don't name the record they expect: the declared
 * return type alone settles it. Arguments placed in a path start at {2}, because {0} and {1} are
 * left to the inherited helpers. The methods keep no state between calls.
 */
#include "sdk/cloud/fishing_event/FishingEventRequests.h"

namespace ember::vantel {

namespace {

// Shared by the two jackpot reads at the end, so that both stay on one endpoint when the path
// changes.
constexpr const char* JACKPOT_PATH = "{0}/fishing-event/{1}/jackpot/";

}  // namespace

Task<ResponseFishingEventDto> FishingEventRequests::AsyncFishingEventData(CancellationToken token) const {
    return Get(token, "{0}/fishing-event/{1}/event-status/");
}

Task<ResponesFishingEventFishingResult> FishingEventRequests::AsyncFishingEventFishing(
    int fishingType, CancellationToken token) const {
    return PostHmac(token, "{0}/fishing-event/{1}/fishing/", {{"fishingType", fishingType}});
}

// Answers with the same record type as the whole-event read; the path alone selects the part, as
// it does for the pass and the products.
Task<ResponseFishingEventDto> FishingEventRequests::AsyncFishingEventQuest(CancellationToken token) const {
    return Get(token, "{0}/fishing-event/{1}/quest/");
}

Task<ResponseFishingEventQuestReward> FishingEventRequests::AsyncFishingEventQuestReward(
    int questId, CancellationToken token) const {
    return PostHmac(token, "{0}/fishing-event/{1}/receive/reward/quest/", {{"questId", questId}});
}

Task<ResponseFishingEventDto> FishingEventRequests::AsyncFishingEventPass(CancellationToken token) const {
    return Get(token, "{0}/fishing-event/{1}/fishing-pass/");
}

Task<ResponseFishingEventPassReward> FishingEventRequests::AsyncFishingEventPassReward(
    int fishingPassDataId, CancellationToken token) const {
    return PostHmac(token, "{0}/fishing-event/{1}/receive/reward/fishing-pass/",
                    {{"fishingPassDataId", fishingPassDataId}});
}

// Takes no step id and adds no body field, yet answers with the same record type as the claim of a
// single step.
Task<ResponseFishingEventPassReward> FishingEventRequests::AsyncFishingEventPassBonusReward(
    CancellationToken token) const {
    return PostHmac(token, "{0}/fishing-event/{1}/receive/reward/fishing-pass/bonus/");
}

Task<ResponseFishingEventDto> FishingEventRequests::AsyncFishingEventProduct(CancellationToken token) const {
    return Get(token, "{0}/fishing-event/{1}/product/");
}

Task<ResponseSuccessCodeBase> FishingEventRequests::AsyncFishingEventProductPurchase(
    int productId, int count, CancellationToken token) const {
    return PostHmac(token, "{0}/fishing-event/{1}/product/purchase/",
                    {{"productId", productId}, {"count", count}});
}

Task<ResponseSuccessCodeBase> FishingEventRequests::AsyncFishingEventPassPurchase(
    int fishingPassType, CancellationToken token) const {
    return PostHmac(token, "{0}/fishing-event/{1}/fishing-pass/purchase/",
                    {{"fishingPassType", fishingPassType}});
}

Task<ResponseFishingEventRankingDto> FishingEventRequests::AsyncGetCharacterFishingEventRank(
    int start, int stop, CancellationToken token) const {
    // The values fill {2} and {3} in order: `start` 0 and `stop` 9 give `?start=0&stop=9`. A
    // `stop` of -1 goes out unchanged as `stop=-1`.
    return Get(token, {"{0}/fishing-event/{1}/rank/character/?start={2}&stop={3}", start, stop});
}

Task<ResponseFishingEventRankingDto> FishingEventRequests::AsyncGetShockTroopFishingEventRank(
    int start, int stop, CancellationToken token) const {
    return Get(token, {"{0}/fishing-event/{1}/rank/shock-troop/?start={2}&stop={3}", start, stop});
}

Task<ResponseFishingEventRankingDto> FishingEventRequests::AsyncGetShockTroopMemberFishingEventRank(
    int start, int stop, int shockTroopId, CancellationToken token) const {
    // `shockTroopId` is the third value and so fills {4}. All three are ints, so a swapped pair
    // would still compile and ask for the wrong places or troop.
    return Get(token, {"{0}/fishing-event/{1}/rank/shock-troop/member/?start={2}&stop={3}&shockTroopId={4}",
                       start, stop, shockTroopId});
}

Task<ResponseFishingEventDto> FishingEventRequests::AsyncFishingEventJackpot(CancellationToken token) const {
    return Get(token, JACKPOT_PATH);
}

Task<ResponseFishingEventJackpotResult> FishingEventRequests::AsyncFishingEventJackpotResult(
    CancellationToken token) const {
    // Same path as `AsyncFishingEventJackpot`; only the return type differs, which makes the
    // answer come back as the jackpot's result.
    return Get(token, JACKPOT_PATH);
}

}  // namespace ember::vantel
