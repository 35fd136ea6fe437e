/*
 * Offers each covenant request under two names: a `Request...` method that builds and sends it,
 * and an inline one without that prefix that forwards to it. Both return the same task type, and
 * the inline ones add no check, cache or retry. Calling both therefore sends the request twice. A
 * parameter added to one of a pair has to be added to the other, in the same place.
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/covenant/CovenantRecords.h"

namespace ember::vantel {

/// The covenant of blood: contracts, the fights that win or break them, the reward, the help asked for in
/// chat, the records and the shop. A refused action comes back as its envelope, for the caller to test.
class CovenantRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // Takes no character, unlike `RequestGetCovenantDetail`, though both answer with the same
    // type, so code that shows one can show the other.
    Task<ResponseGetCovenant> RequestGetCovenant(CancellationToken token) const;
    Task<ResponseGetCovenant> GetCovenant(CancellationToken token) const { return RequestGetCovenant(token); }

    /// `isFreeCovenant` 1 offers only players whom nobody holds.
    Task<ResponseSearch> RequestSearchCovenantList(const std::string& keyword, int page, int count,
                                                   int isFreeCovenant, CancellationToken token) const;
    Task<ResponseSearch> SearchCovenantList(const std::string& keyword, int page, int count,
                                            int isFreeCovenant, CancellationToken token) const {
        // `page`, `count` and `isFreeCovenant` are all ints; a changed order here would still
        // compile and search for the wrong page.
        return RequestSearchCovenantList(keyword, page, count, isFreeCovenant, token);
    }

    // The answer is declared as the plain envelope and not as `ResponseGetCovenant`, so the
    // covenant as it stands afterwards is read with a separate `RequestGetCovenant`.
    Task<ResponseBase> RequestTryContract(int targetCharacterId, int targetPosition,
                                          CancellationToken token) const;
    Task<ResponseBase> TryContract(int targetCharacterId, int targetPosition, CancellationToken token) const {
        return RequestTryContract(targetCharacterId, targetPosition, token);
    }

    /// `battleType` 0 contracts, 1 helps, 2 breaks; `chatType` is the help request's channel, else -1.
    Task<CovenantBattleDto> RequestCovenantofBloodBattleStart(int targetCharacterId, int opponentCharacterId,
                                                              int battleType, int chatType,
                                                              CancellationToken token) const;
    Task<CovenantBattleDto> CovenantofBloodBattleStart(int targetCharacterId, int opponentCharacterId,
                                                       int battleType, int chatType,
                                                       CancellationToken token) const {
        // The two character ids come first and the two small codes last. A fight for a contract
        // passes 0 and -1 at the end; one that helps passes 1 and the channel of the request.
        return RequestCovenantofBloodBattleStart(targetCharacterId, opponentCharacterId, battleType, chatType,
                                                 token);
    }

    // A lost fight is reported through this call as well, with `isWin` false; there is no separate
    // call for a defeat or for giving up.
    Task<ResponseBase> RequestCovenantofBloodBattleFinish(int battleId, bool isWin,
                                                          CancellationToken token) const;
    Task<ResponseBase> CovenantofBloodBattleFinish(int battleId, bool isWin, CancellationToken token) const {
        return RequestCovenantofBloodBattleFinish(battleId, isWin, token);
    }

    // Takes the target alone, without the position that `RequestTryContract` needs.
    Task<ResponseBase> RequestCovenantFire(int targetCharacterId, CancellationToken token) const;
    Task<ResponseBase> CovenantFire(int targetCharacterId, CancellationToken token) const {
        return RequestCovenantFire(targetCharacterId, token);
    }

    // Has its own answer type, as the caller needs more than the envelope to show what was
    // received.
    Task<ResponseCovenantReceiveReward> RequestCovenantofBloodReceiveReward(CancellationToken token) const;
    Task<ResponseCovenantReceiveReward> CovenantofBloodReceiveReward(CancellationToken token) const {
        return RequestCovenantofBloodReceiveReward(token);
    }

    /// From a help request `helpCharacterId` is the requester and `chatType` its channel; else both are -1.
    Task<ResponseGetCovenant> RequestGetCovenantDetail(int targetCharacterId, int helpCharacterId,
                                                       int chatType, CancellationToken token) const;
    // Both trailing arguments belong together: pass the requester and the channel from a help
    // request, or -1 for both when the detail is opened in another way.
    Task<ResponseGetCovenant> GetCovenantDetail(int targetCharacterId, int helpCharacterId, int chatType,
                                                CancellationToken token) const {
        return RequestGetCovenantDetail(targetCharacterId, helpCharacterId, chatType, token);
    }

    Task<ResponseGetCovenantRecords> RequestCovenantofBloodBattleRecord(CancellationToken token) const;
    // The one forwarding name that does more than drop the prefix: `Request` becomes `Get` here,
    // so a search for the bare name finds only the sending method.
    Task<ResponseGetCovenantRecords> GetCovenantofBloodBattleRecord(CancellationToken token) const {
        return RequestCovenantofBloodBattleRecord(token);
    }

    // `productId` is 64 bits wide while the guild and the count are ints; holding it in an int on
    // the way here could cut off its upper half.
    Task<ResponseBase> RequestBloodShopPurchase(int guildId, int64_t productId, int count,
                                                CancellationToken token) const;
    Task<ResponseBase> BloodShopPurchase(int guildId, int64_t productId, int count,
                                         CancellationToken token) const {
        return RequestBloodShopPurchase(guildId, productId, count, token);
    }

    /// Asks the channel's players to fight the player's employer, `opponentCharacterId`.
    Task<ResponseBase> RequestCovenantofBloodHelp(int opponentCharacterId, int chatType,
                                                  CancellationToken token) const;
    Task<ResponseBase> CovenantofBloodHelp(int opponentCharacterId, int chatType,
                                           CancellationToken token) const {
        return RequestCovenantofBloodHelp(opponentCharacterId, chatType, token);
    }

    // Answers with a type of its own, and takes no channel, since it asks about the opponent and
    // not about one chat.
    Task<ResponseCovenantofBloodHelpCheck> RequestCovenantofBloodHelpCheck(int opponentCharacterId,
                                                                           CancellationToken token) const;
    Task<ResponseCovenantofBloodHelpCheck> CovenantofBloodHelpCheck(int opponentCharacterId,
                                                                    CancellationToken token) const {
        return RequestCovenantofBloodHelpCheck(opponentCharacterId, token);
    }
};

}  // namespace ember::vantel
