/*
 * Puts each arena, server arena and content shop request behind one awaitable call, on the session
 * that SessionCalls' constructors take. Most calls are reads or single actions; battles need two
 * calls with the fight in between. The plain arena names a battle by its opponent at both ends,
 * while the server arena closes it by a record uuid.
 */
#pragma once

#include <string>

#include "sdk/cloud/arena/ArenaRecords.h"
#include "sdk/cloud/content_shop/ContentShopRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The arena, the server arena and the content shops on the server. Each call hands back the server's record
/// as it came; the arena and shop models decide what follows.
class ArenaCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetArenaStatus> AsyncGetArenaStatue();
    // The opponent's id has to be kept until AsyncArenaBattleEnd, which takes it again beside the
    // winner's.
    Task<vantel::ResponseBase> AsyncArenaBattleStart(int targetCharacterId, int currencyKey);
    Task<vantel::ResponseArenaBattleEnd> AsyncArenaBattleEnd(int targetCharacterId, int winnerCharacterId);
    Task<vantel::ResponseGetArenaBattleRecord> AsyncGetArenaBattleRecord(int count, int page);
    Task<vantel::ResponseGetArenaRank> AsyncGetArenaRank(int start, int stop);
    Task<vantel::ResponseBase> AsyncArenaSeasonJoin();
    Task<vantel::ResponseArenaRewardReceive> AsyncArenaRewardReceive();
    Task<vantel::ResponseGetContentShopProduct> AsyncGetContentShopProduct(int shopType);
    Task<vantel::ResponseBase> AsyncContentShopPurchase(int shopType, int productId, int count);
    Task<vantel::ResponseGetServerArenaRanking> AsyncGetServerArenaRanking(int start, int stop);
    Task<vantel::ResponseGetServerArenaRecommend> AsyncGetServerArenaRecommend();
    // Shares its record type with AsyncGetServerArenaRecommend, so one handler can take both the
    // first list and a refreshed one.
    Task<vantel::ResponseGetServerArenaRecommend> AsyncGetServerArenaRecommendRefresh(int refreshType);
    Task<vantel::ResponseServerArenaBattleStart> AsyncServerArenaBattleStart(int targetCharacterId,
                                                                             int battleType);
    // The uuid comes first here, not the opponent's id as in AsyncArenaBattleEnd, so the caller
    // must hold that string when the fight is over.
    Task<vantel::ResponseArenaBattleEnd> AsyncServerArenaBattleFinish(std::string recordUuid,
                                                                      int winnerCharacterId);
    Task<vantel::ResponseServerArenaRewardReceive> AsyncServerArenaRewardReceive();
    Task<vantel::ResponseGetServerArenaStatus> AsyncServerArenaObtainTicket(int obtainType, int count);
    Task<vantel::ResponseGetServerArenaBattleRecord> AsyncGetServerArenaBattleRecord(int count, int page);
};

}  // namespace ember
