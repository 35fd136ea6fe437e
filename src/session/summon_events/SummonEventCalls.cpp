/*
 * Forwards the summon events' attendance, missions, draws, purchases, ranks and dungeon to the
 * server. Each method passes its arguments to SummonEventRequests with Token() last and returns
 * the task unawaited. Most calls name their event by id, which the caller has to hold, as nothing
 * is remembered between calls.
 */
#include "session/summon_events/SummonEventCalls.h"

#include "sdk/cloud/summon_events/SummonEventRequests.h"

namespace ember {

using namespace vantel;

Task<ResponseGetSummonEvent> SummonEventCalls::AsyncGetSummonEvent() {
    return Cloud<SummonEventRequests>().RequestGetSummonEvent(Token());
}

Task<ResponseGetSummonEventAttendance> SummonEventCalls::AsyncGetSummonEventAttendance(int eventId) {
    return Cloud<SummonEventRequests>().RequestGetSummonEventAttendance(eventId, Token());
}

Task<ResponsePostSummonEventAttendance> SummonEventCalls::AsyncPostSummonEventAttendance(int eventId) {
    return Cloud<SummonEventRequests>().RequestPostSummonEventAttendance(eventId, Token());
}

Task<ResponseGetSummonEventMission> SummonEventCalls::AsyncGetSummonEventMission(int eventId) {
    return Cloud<SummonEventRequests>().RequestGetSummonEventMission(eventId, Token());
}

// Takes mission ids alone, with no event id beside them.
Task<ResponsePostSummonEventMission> SummonEventCalls::AsyncPostSummonEventMission(
    const std::vector<int>& missionIds) {
    return Cloud<SummonEventRequests>().RequestPostSummonEventMission(missionIds, Token());
}

Task<ResponsePostSummonEventDraw> SummonEventCalls::AsyncPostSummonEventDraw(int eventId, int count) {
    return Cloud<SummonEventRequests>().RequestPostSummonEventDraw(eventId, count, Token());
}

Task<ResponseGetSummonEventPurchaseAble> SummonEventCalls::AsyncGetSummonEventPurchase(int eventId) {
    return Cloud<SummonEventRequests>().RequestGetSummonEventPurchase(eventId, Token());
}

// Names a product, not an event. Both ids are plain ints, so the compiler does not notice one
// given for the other.
Task<ResponseSuccessCodeBase> SummonEventCalls::AsyncPostSummonEventPurchase(int productId, int count) {
    return Cloud<SummonEventRequests>().RequestPostSummonEventPurchase(productId, count, Token());
}

// The bounds go on as given, with no check that start comes before stop.
Task<ResponseGetSummonEventRank> SummonEventCalls::AsyncGetSummonEventRank(int eventId, int start, int stop) {
    return Cloud<SummonEventRequests>().RequestGetSummonEventRank(eventId, start, stop, Token());
}

Task<ResponseGetSummonEventDungeon> SummonEventCalls::AsyncGetSummonEventDungeon(int eventId) {
    return Cloud<SummonEventRequests>().RequestGetSummonEventDungeon(eventId, Token());
}

// Answers with the same type as the event's own rank, so a caller showing both must remember which
// call an answer came from.
Task<ResponseGetSummonEventRank> SummonEventCalls::AsyncGetSummonEventDungeonRank(int eventId, int start,
                                                                                  int stop) {
    return Cloud<SummonEventRequests>().RequestGetSummonEventDungeonRank(eventId, start, stop, Token());
}

// The type returned is the server's answer, although its name begins with Request. The score is a
// double and the type an int, and swapping them still compiles through implicit conversion.
Task<RequestPostSummonEventDungeonClear> SummonEventCalls::AsyncGetSummonEventDungeonClear(int eventId,
                                                                                           double score,
                                                                                           int type) {
    return Cloud<SummonEventRequests>().RequestPostSummonEventDungeonClear(eventId, score, type, Token());
}

}  // namespace ember
