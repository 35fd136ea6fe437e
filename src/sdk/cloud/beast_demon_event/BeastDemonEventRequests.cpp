/*
 * Builds the web requests of the beast demon event, with `Get` for the reads and `PostHmac` for
 * the start, quest progress, claims and purchase. The start, the reads and the progress report
 * share one answer type, so the type doesn't show which part was asked for.
 */
#include "sdk/cloud/beast_demon_event/BeastDemonEventRequests.h"

namespace ember::vantel {

Task<ResponseBeastDemonEventDto> BeastDemonEventRequests::AsyncBeastDemonEventStart(
    CancellationToken token) const {
    return PostHmac(token, "{0}/beast-demon-event/{1}/start");
}

Task<ResponseBeastDemonEventDto> BeastDemonEventRequests::AsyncBeastDemonEventData(
    CancellationToken token) const {
    return Get(token, "{0}/beast-demon-event/{1}/event-status");
}

Task<ResponseBeastDemonEventDto> BeastDemonEventRequests::AsyncBeastDemonEventDailyQuest(
    CancellationToken token) const {
    return Get(token, "{0}/beast-demon-event/{1}/daily-quest");
}

Task<ResponseBeastDemonEventDto> BeastDemonEventRequests::AsyncBeastDemonEventSummonPass(
    CancellationToken token) const {
    return Get(token, "{0}/beast-demon-event/{1}/summon-pass");
}

Task<ResponseBeastDemonEventDto> BeastDemonEventRequests::AsyncBeastDemonEventProduct(
    CancellationToken token) const {
    return Get(token, "{0}/beast-demon-event/{1}/product");
}

Task<ResponseBeastDemonEventDto> BeastDemonEventRequests::AsyncBeastDemonEventQuestClear(
    CancellationToken token, int questType, int64_t processAmount) const {
    // Progress is reported by quest type, while the reward is claimed by quest id. Send each gain
    // once: gains of 3 and then 5 go out as 3 and 5, not as 3 and 8.
    return PostHmac(token, "{0}/beast-demon-event/{1}/clear/quest",
                    {{"questType", questType}, {"processAmount", processAmount}});
}

Task<ResponseBeastDemonEventReward> BeastDemonEventRequests::AsyncBeastDemonEventQuestReward(
    CancellationToken token, int questId) const {
    return PostHmac(token, "{0}/beast-demon-event/{1}/receive/reward/quest", {{"questId", questId}});
}

Task<ResponseBeastDemonEventReward> BeastDemonEventRequests::AsyncBeastDemonEventPassReward(
    CancellationToken token, int summonPassDataId) const {
    return PostHmac(token, "{0}/beast-demon-event/{1}/receive/reward/summon-pass",
                    {{"summonPassDataId", summonPassDataId}});
}

Task<ResponseSuccessCodeBase> BeastDemonEventRequests::AsyncBeastDemonEventProductPurchase(
    CancellationToken token, int productId, int count) const {
    // The answer is only the bare result code, so a new `purchaseCount` has to come from another
    // read, such as `AsyncBeastDemonEventProduct`.
    return PostHmac(token, "{0}/beast-demon-event/{1}/product/purchase",
                    {{"productId", productId}, {"count", count}});
}

}  // namespace ember::vantel
