/*
 * Turns each arena and server arena action into one HTTP request. Reads go out as Get with their
 * range in the query, and actions that change something go out as PostHmac with named body values.
 * Neither helper is given a type, so the declared return type decides which record the answer
 * becomes. A fight takes two calls, a start and then an end or finish, and nothing is kept here
 * between them, so the caller carries over the ids.
 */
#include "sdk/cloud/arena/ArenaRequests.h"

namespace ember::vantel {

Task<ResponseGetArenaStatus> ArenaRequests::RequestGetArenaStatus(CancellationToken token) const {
    return Get(token, "{0}/arena/{1}/season/");
}

Task<ResponseBase> ArenaRequests::RequestArenaBattleStart(int targetCharacterId, int currencyKey,
                                                          CancellationToken token) const {
    // The key is sent for a free try as well, with the value -1.
    return PostHmac(token, "{0}/arena/{1}/battle-start",
                    {{"targetCharacterId", targetCharacterId}, {"currencyKey", currencyKey}});
}

Task<ResponseArenaBattleEnd> ArenaRequests::RequestArenaBattleEnd(int targetCharacterId,
                                                                  int winnerCharacterId,
                                                                  CancellationToken token) const {
    // The fight is named by its opponent alone, so targetCharacterId must be the one given to the
    // start.
    return PostHmac(token, "{0}/arena/{1}/battle-end",
                    {{"targetCharacterId", targetCharacterId}, {"winnerCharacterId", winnerCharacterId}});
}

Task<ResponseGetArenaBattleRecord> ArenaRequests::RequestGetArenaBattleRecord(int count, int page,
                                                                              CancellationToken token) const {
    // The values after the text fill the places from {2} on, in order: a count of 20 and a page of
    // 1 end the path in "count=20&page=1". Swapping them would still compile.
    return Get(token, {"{0}/arena/{1}/match-record?count={2}&page={3}", count, page});
}

Task<ResponseGetArenaRank> ArenaRequests::RequestGetArenaRank(int start, int stop,
                                                              CancellationToken token) const {
    // A stop of -1 is written into the query as it is, so 0 and -1 ask for the whole group.
    return Get(token, {"{0}/arena/{1}/ranking?start={2}&stop={3}", start, stop});
}

Task<ResponseBase> ArenaRequests::RequestArenaSeasonJoin(CancellationToken token) const {
    return PostHmac(token, "{0}/arena/{1}/join-request");
}

Task<ResponseArenaRewardReceive> ArenaRequests::RequestArenaRewardReceive(CancellationToken token) const {
    return PostHmac(token, "{0}/arena/{1}/reward/receive");
}

Task<ResponseGetServerArenaRanking> ArenaRequests::RequestGetServerArenaRanking(
    int start, int stop, CancellationToken token) const {
    // This path has a slash before the query and the arena's ranking has none; the texts are sent
    // as spelled.
    return Get(token, {"{0}/server-arena/{1}/ranking/?start={2}&stop={3}", start, stop});
}

Task<ResponseGetServerArenaRecommend> ArenaRequests::RequestGetServerArenaRecommend(
    CancellationToken token) const {
    return Get(token, "{0}/server-arena/{1}/recommend");
}

Task<ResponseGetServerArenaRecommend> ArenaRequests::RequestGetServerArenaRecommendRefresh(
    int refreshType, CancellationToken token) const {
    // Refreshing answers with the same record as the plain read, counters included, so the caller
    // can replace its old copy without reading again.
    return PostHmac(token, "{0}/server-arena/{1}/recommend/refresh", {{"refreshType", refreshType}});
}

Task<ResponseServerArenaBattleStart> ArenaRequests::RequestServerArenaBattleStart(
    int targetCharacterId, int battleType, CancellationToken token) const {
    // The answer's recordUuid has to be kept for RequestServerArenaBattleFinish.
    return PostHmac(token, "{0}/server-arena/{1}/battle/start",
                    {{"targetCharacterId", targetCharacterId}, {"battleType", battleType}});
}

Task<ResponseArenaBattleEnd> ArenaRequests::RequestServerArenaBattleFinish(const std::string& recordUuid,
                                                                           int winnerCharacterId,
                                                                           CancellationToken token) const {
    // Unlike the arena's end, the finish names the fight by its record id and not by the opponent.
    return PostHmac(token, "{0}/server-arena/{1}/battle/finish",
                    {{"recordUuid", recordUuid}, {"winnerCharacterId", winnerCharacterId}});
}

Task<ResponseServerArenaRewardReceive> ArenaRequests::RequestServerArenaRewardReceive(
    CancellationToken token) const {
    // No body says which reward is meant; the answer lists daily and season rewards apart.
    return PostHmac(token, "{0}/server-arena/{1}/receive/reward");
}

Task<ResponseGetServerArenaStatus> ArenaRequests::RequestServerArenaObtainTicket(
    int obtainType, int count, CancellationToken token) const {
    // The answer carries the ticket counters after the request, so no second read is needed for
    // them.
    return PostHmac(token, "{0}/server-arena/{1}/obtain/ticket",
                    {{"obtainType", obtainType}, {"count", count}});
}

Task<ResponseGetServerArenaBattleRecord> ArenaRequests::RequestGetServerArenaBattleRecord(
    int count, int page, CancellationToken token) const {
    return Get(token, {"{0}/server-arena/{1}/battle/record?count={2}&page={3}", count, page});
}

}  // namespace ember::vantel
