/*
 * Covers two arenas, the plain one and the server arena, along with the content shop. Each call
 * builds its request on the session's current client and returns the task unchanged. No battle,
 * ticket or ranking is remembered here, so the caller carries ids from a battle's start to its
 * end.
 */
#include "session/arena/ArenaCalls.h"

#include "sdk/cloud/arena/ArenaRequests.h"
#include "sdk/cloud/content_shop/ContentShopRequests.h"

namespace ember {

namespace {

using vantel::ArenaRequests;
using vantel::ContentShopRequests;

}  // namespace

Task<vantel::ResponseGetArenaStatus> ArenaCalls::AsyncGetArenaStatue() {
    return Cloud<ArenaRequests>().GetArenaStatus(Token());
}

// Answers with the base record only, so the caller keeps targetCharacterId itself and passes it
// again to AsyncArenaBattleEnd.
Task<vantel::ResponseBase> ArenaCalls::AsyncArenaBattleStart(int targetCharacterId, int currencyKey) {
    return Cloud<ArenaRequests>().ArenaBattleStart(targetCharacterId, currencyKey, Token());
}

// The result is told as the winner's character id and not as a flag, so a win and a loss are the
// same call with a different id.
Task<vantel::ResponseArenaBattleEnd> ArenaCalls::AsyncArenaBattleEnd(int targetCharacterId,
                                                                     int winnerCharacterId) {
    return Cloud<ArenaRequests>().ArenaBattleEnd(targetCharacterId, winnerCharacterId, Token());
}

// The page size comes before the page number; both are ints, so a swapped pair compiles unnoticed.
Task<vantel::ResponseGetArenaBattleRecord> ArenaCalls::AsyncGetArenaBattleRecord(int count, int page) {
    return Cloud<ArenaRequests>().GetArenaBattleRecord(count, page, Token());
}

// The range goes to the request as given: neither order nor limits are checked here.
Task<vantel::ResponseGetArenaRank> ArenaCalls::AsyncGetArenaRank(int start, int stop) {
    return Cloud<ArenaRequests>().GetArenaRank(start, stop, Token());
}

Task<vantel::ResponseBase> ArenaCalls::AsyncArenaSeasonJoin() {
    return Cloud<ArenaRequests>().ArenaSeasonJoin(Token());
}

Task<vantel::ResponseArenaRewardReceive> ArenaCalls::AsyncArenaRewardReceive() {
    return Cloud<ArenaRequests>().ArenaRewardReceive(Token());
}

// Goes through the shop's own request class; shopType picks the shop here and must be given again
// when buying.
Task<vantel::ResponseGetContentShopProduct> ArenaCalls::AsyncGetContentShopProduct(int shopType) {
    return Cloud<ContentShopRequests>().GetContentShopProduct(shopType, Token());
}

// The answer is the base record, without a product list of its own type, so a shop view that needs
// new figures calls AsyncGetContentShopProduct again.
Task<vantel::ResponseBase> ArenaCalls::AsyncContentShopPurchase(int shopType, int productId, int count) {
    return Cloud<ContentShopRequests>().ContentShopPurchase(shopType, productId, count, Token());
}

Task<vantel::ResponseGetServerArenaRanking> ArenaCalls::AsyncGetServerArenaRanking(int start, int stop) {
    return Cloud<ArenaRequests>().RequestGetServerArenaRanking(start, stop, Token());
}

Task<vantel::ResponseGetServerArenaRecommend> ArenaCalls::AsyncGetServerArenaRecommend() {
    return Cloud<ArenaRequests>().RequestGetServerArenaRecommend(Token());
}

// Gives the same record type as AsyncGetServerArenaRecommend, so one handler can show either
// answer.
Task<vantel::ResponseGetServerArenaRecommend> ArenaCalls::AsyncGetServerArenaRecommendRefresh(
    int refreshType) {
    return Cloud<ArenaRequests>().RequestGetServerArenaRecommendRefresh(refreshType, Token());
}

// Unlike the plain arena's start, this has a record type of its own for its answer, and takes a
// battle type in place of a currency.
Task<vantel::ResponseServerArenaBattleStart> ArenaCalls::AsyncServerArenaBattleStart(int targetCharacterId,
                                                                                     int battleType) {
    return Cloud<ArenaRequests>().RequestServerArenaBattleStart(targetCharacterId, battleType, Token());
}

// Names the battle by its record uuid, where AsyncArenaBattleEnd names the opponent; both share
// one answer type.
Task<vantel::ResponseArenaBattleEnd> ArenaCalls::AsyncServerArenaBattleFinish(std::string recordUuid,
                                                                              int winnerCharacterId) {
    return Cloud<ArenaRequests>().RequestServerArenaBattleFinish(recordUuid, winnerCharacterId, Token());
}

Task<vantel::ResponseServerArenaRewardReceive> ArenaCalls::AsyncServerArenaRewardReceive() {
    return Cloud<ArenaRequests>().RequestServerArenaRewardReceive(Token());
}

// Answers with a server arena status record, so the caller can refresh its view from this answer.
Task<vantel::ResponseGetServerArenaStatus> ArenaCalls::AsyncServerArenaObtainTicket(int obtainType,
                                                                                    int count) {
    return Cloud<ArenaRequests>().RequestServerArenaObtainTicket(obtainType, count, Token());
}

Task<vantel::ResponseGetServerArenaBattleRecord> ArenaCalls::AsyncGetServerArenaBattleRecord(int count,
                                                                                             int page) {
    return Cloud<ArenaRequests>().RequestGetServerArenaBattleRecord(count, page, Token());
}

}  // namespace ember
