/*
 * Builds the ranking event calls, each from a path, its arguments and the record that its return
 * type asks for. Reads go through `Get` with their arguments in the query, while whatever changes
 * something on the server goes through `PostHmac` with named body fields. The class keeps no state
 * between calls, so a caller that wants fresh progress or purchases has to read them again.
 */
#include "sdk/cloud/ranking_events/RankingEventRequests.h"

namespace ember::vantel {

Task<ResponseGetPlayAbleRankingEvent> RankingEventRequests::RequestGetPlayAbleRankingEvent(
    int start, int length, CancellationToken token) const {
    // The arguments listed here fill the places from {2} on, as {0} and {1} are not theirs: a
    // start of 0 and a length of 20 end the path in "start=0&length=20".
    return Get(token, {"{0}/ranking-event/{1}/playable/list?start={2}&length={3}", start, length});
}

Task<ResponsePostClearMission> RankingEventRequests::RequestPostClearMission(
    RankingEventMissionType missionType, int64_t processAmount, int64_t totalProcessAmount,
    CancellationToken token) const {
    // The mission type travels as its number, so the enum's values must stay in step with the
    // server's.
    return PostHmac(token, "{0}/ranking-event/{1}/clear/mission",
                    {{"missionType", static_cast<int>(missionType)},
                     {"processAmount", processAmount},
                     {"totalProcessAmount", totalProcessAmount}});
}

Task<ResponseGetMissionRank> RankingEventRequests::RequestGetMissionRank(int eventId, int start, int stop,
                                                                         CancellationToken token) const {
    // Takes a stop position, where the list of playable events takes a length.
    return Get(token,
               {"{0}/ranking-event/{1}/rank/mission?eventId={2}&start={3}&stop={4}", eventId, start, stop});
}

Task<ResponseSuccessCodeBase> RankingEventRequests::RequestPostPurchaseRankingEventItemShop(
    int productId, int count, CancellationToken token) const {
    return PostHmac(token, "{0}/ranking-event/{1}/purchase/shop",
                    {{"productId", productId}, {"count", count}});
}

Task<ResponseSuccessCodeBase> RankingEventRequests::RequestPostPurchaseRankingEventRedGemShop(
    int productId, int count, CancellationToken token) const {
    // Differs from the other shop's purchase only in the path; the body is the same.
    return PostHmac(token, "{0}/ranking-event/{1}/purchase/shop/redgem",
                    {{"productId", productId}, {"count", count}});
}

Task<ResponseGetRankingEventMissionProcess> RankingEventRequests::RequestGetMissionProcess(
    int pkEventId, CancellationToken token) const {
    // The query calls it `eventId`, as the ranking does.
    return Get(token, {"{0}/ranking-event/{1}/status/mission?eventId={2}", pkEventId});
}

Task<ResponsePostReceiveMissionReward> RankingEventRequests::RequestPostReceiveMissionReward(
    int pkEventId, int missionIndex, CancellationToken token) const {
    return PostHmac(token, "{0}/ranking-event/{1}/reward/mission",
                    {{"eventId", pkEventId}, {"missionIndex", missionIndex}});
}

Task<ResponseGetRankingEventShopProduct> RankingEventRequests::RequestGetRankingEventShopProduct(
    CancellationToken token) const {
    // With no arguments of its own, the path is passed as plain text.
    return Get(token, "{0}/ranking-event/{1}/purchase");
}

Task<ResponseGetRankingEventShopProduct> RankingEventRequests::RequestGetRankingEventRedGemShopProduct(
    CancellationToken token) const {
    return Get(token, "{0}/ranking-event/{1}/purchase/redgem");
}

}  // namespace ember::vantel
