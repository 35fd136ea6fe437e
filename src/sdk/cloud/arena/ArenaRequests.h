#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/arena/ArenaRecords.h"

namespace ember::vantel {

/// The arena's seasons, groups and fights, and the server arena's days, opponents and tickets. A refused
/// action comes back as its envelope, for the caller to test.
class ArenaRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetArenaStatus> RequestGetArenaStatus(CancellationToken token) const;
    Task<ResponseGetArenaStatus> GetArenaStatus(CancellationToken token) const {
        return RequestGetArenaStatus(token);
    }

    /// `currencyKey` is the item that pays for the try, or -1 for a free one.
    Task<ResponseBase> RequestArenaBattleStart(int targetCharacterId, int currencyKey,
                                               CancellationToken token) const;
    Task<ResponseBase> ArenaBattleStart(int targetCharacterId, int currencyKey,
                                        CancellationToken token) const {
        return RequestArenaBattleStart(targetCharacterId, currencyKey, token);
    }

    Task<ResponseArenaBattleEnd> RequestArenaBattleEnd(int targetCharacterId, int winnerCharacterId,
                                                       CancellationToken token) const;
    Task<ResponseArenaBattleEnd> ArenaBattleEnd(int targetCharacterId, int winnerCharacterId,
                                                CancellationToken token) const {
        return RequestArenaBattleEnd(targetCharacterId, winnerCharacterId, token);
    }

    Task<ResponseGetArenaBattleRecord> RequestGetArenaBattleRecord(int count, int page,
                                                                   CancellationToken token) const;
    Task<ResponseGetArenaBattleRecord> GetArenaBattleRecord(int count, int page,
                                                            CancellationToken token) const {
        return RequestGetArenaBattleRecord(count, page, token);
    }

    /// Places `start` to `stop` of the player's group; a `stop` of -1 reads to the end.
    Task<ResponseGetArenaRank> RequestGetArenaRank(int start, int stop, CancellationToken token) const;
    Task<ResponseGetArenaRank> GetArenaRank(int start, int stop, CancellationToken token) const {
        return RequestGetArenaRank(start, stop, token);
    }

    Task<ResponseBase> RequestArenaSeasonJoin(CancellationToken token) const;
    Task<ResponseBase> ArenaSeasonJoin(CancellationToken token) const {
        return RequestArenaSeasonJoin(token);
    }

    Task<ResponseArenaRewardReceive> RequestArenaRewardReceive(CancellationToken token) const;
    Task<ResponseArenaRewardReceive> ArenaRewardReceive(CancellationToken token) const {
        return RequestArenaRewardReceive(token);
    }

    Task<ResponseGetServerArenaRanking> RequestGetServerArenaRanking(int start, int stop,
                                                                     CancellationToken token) const;
    Task<ResponseGetServerArenaRecommend> RequestGetServerArenaRecommend(CancellationToken token) const;
    /// `refreshType` 0 is a free refresh, 1 one paid with a currency.
    Task<ResponseGetServerArenaRecommend> RequestGetServerArenaRecommendRefresh(
        int refreshType, CancellationToken token) const;
    /// `battleType` 0 is a free try of the day, 1 one paid with a ticket.
    Task<ResponseServerArenaBattleStart> RequestServerArenaBattleStart(int targetCharacterId, int battleType,
                                                                       CancellationToken token) const;
    Task<ResponseArenaBattleEnd> RequestServerArenaBattleFinish(const std::string& recordUuid,
                                                                int winnerCharacterId,
                                                                CancellationToken token) const;
    Task<ResponseServerArenaRewardReceive> RequestServerArenaRewardReceive(CancellationToken token) const;
    /// `obtainType` 0 is a ticket earned by an advertisement, 1 one bought with a currency.
    Task<ResponseGetServerArenaStatus> RequestServerArenaObtainTicket(int obtainType, int count,
                                                                      CancellationToken token) const;
    Task<ResponseGetServerArenaBattleRecord> RequestGetServerArenaBattleRecord(int count, int page,
                                                                               CancellationToken token) const;
};

}  // namespace ember::vantel
