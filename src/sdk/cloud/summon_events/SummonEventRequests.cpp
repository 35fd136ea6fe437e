/*
 * Builds the summon event calls for the list, attendance, missions, draws, the shop, the rankings
 * and the dungeon. Reads carry their arguments in the query of the path, and changes post them as
 * named body fields through PostHmac. The declared return type picks the record for each answer.
 * Nothing is kept between calls.
 */
#include "sdk/cloud/summon_events/SummonEventRequests.h"

namespace ember::vantel {

Task<ResponseGetSummonEvent> SummonEventRequests::RequestGetSummonEvent(CancellationToken token) const {
    return Get(token, "{0}/summon-event/{1}");
}

Task<ResponseGetSummonEventAttendance> SummonEventRequests::RequestGetSummonEventAttendance(
    int eventId, CancellationToken token) const {
    // The event id fills {2}, the first number left after the {0} and {1} that each path here
    // starts with.
    return Get(token, {"{0}/summon-event/{1}/attendance?eventId={2}", eventId});
}

Task<ResponsePostSummonEventAttendance> SummonEventRequests::RequestPostSummonEventAttendance(
    int eventId, CancellationToken token) const {
    return PostHmac(token, "{0}/summon-event/{1}/attendance", {{"eventId", eventId}});
}

Task<ResponseGetSummonEventMission> SummonEventRequests::RequestGetSummonEventMission(
    int eventId, CancellationToken token) const {
    return Get(token, {"{0}/summon-event/{1}/mission?eventId={2}", eventId});
}

// Only the mission ids are sent, with no event id, so they alone must tell the server which
// rewards are meant.
Task<ResponsePostSummonEventMission> SummonEventRequests::RequestPostSummonEventMission(
    const std::vector<int>& missionIds, CancellationToken token) const {
    return PostHmac(token, "{0}/summon-event/{1}/mission/reward", {{"missionIds", missionIds}});
}

Task<ResponsePostSummonEventDraw> SummonEventRequests::RequestPostSummonEventDraw(
    int eventId, int count, CancellationToken token) const {
    return PostHmac(token, "{0}/summon-event/{1}/summon", {{"eventId", eventId}, {"count", count}});
}

Task<ResponseGetSummonEventPurchaseAble> SummonEventRequests::RequestGetSummonEventPurchase(
    int eventId, CancellationToken token) const {
    return Get(token, {"{0}/summon-event/{1}/purchase?eventId={2}", eventId});
}

// The product id stands without an event id, unlike in the read of the shop.
Task<ResponseSuccessCodeBase> SummonEventRequests::RequestPostSummonEventPurchase(
    int productId, int count, CancellationToken token) const {
    return PostHmac(token, "{0}/summon-event/{1}/purchase", {{"productId", productId}, {"count", count}});
}

Task<ResponseGetSummonEventRank> SummonEventRequests::RequestGetSummonEventRank(
    int eventId, int start, int stop, CancellationToken token) const {
    // The values fill the placeholders by position: event 7 with 0 and 99 ends in
    // eventId=7&start=0&stop=99. Keep their order in step with the path.
    return Get(token, {"{0}/summon-event/{1}/rank?eventId={2}&start={3}&stop={4}", eventId, start, stop});
}

Task<ResponseGetSummonEventDungeon> SummonEventRequests::RequestGetSummonEventDungeon(
    int eventId, CancellationToken token) const {
    return Get(token, {"{0}/summon-event/{1}/dungeon?eventId={2}", eventId});
}

// Answers with the same record as the event's own ranking; only the path tells the two apart.
Task<ResponseGetSummonEventRank> SummonEventRequests::RequestGetSummonEventDungeonRank(
    int eventId, int start, int stop, CancellationToken token) const {
    return Get(token,
               {"{0}/summon-event/{1}/dungeon-rank?eventId={2}&start={3}&stop={4}", eventId, start, stop});
}

Task<RequestPostSummonEventDungeonClear> SummonEventRequests::RequestPostSummonEventDungeonClear(
    int eventId, double score, int type, CancellationToken token) const {
    // The score is posted as text, not as a JSON number, so that SummonEventScoreText alone
    // decides its form.
    return PostHmac(token, "{0}/summon-event/{1}/dungeon-clear",
                    {{"eventId", eventId}, {"score", SummonEventScoreText(score)}, {"type", type}});
}

}  // namespace ember::vantel
