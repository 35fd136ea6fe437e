/*
 * Turns each covenant action into one web request and hands back the task for its typed answer.
 * Reads go through the inherited `Get` with their values in the query, while actions go through
 * `PostHmac` as named body fields. The values given here fill the path from `{2}` on, so `{0}` and
 * `{1}` are left to the base class. No method stores anything, so ids from one answer have to be
 * carried by the caller into the next call.
 */
#include "sdk/cloud/covenant/CovenantRequests.h"

namespace ember::vantel {

Task<ResponseGetCovenant> CovenantRequests::RequestGetCovenant(CancellationToken token) const {
    return Get(token, "{0}/covenant/{1}/");
}

Task<ResponseSearch> CovenantRequests::RequestSearchCovenantList(const std::string& keyword, int page,
                                                                 int count, int isFreeCovenant,
                                                                 CancellationToken token) const {
    // The values follow the placeholders by position: `keyword` is `{2}` and `isFreeCovenant` is
    // `{5}`. With page 1, count 20 and flag 1 the query ends in
    // `page=1&count=20&isFreeCovenant=1`.
    return Get(token, {"{0}/covenant/{1}/search?keyword={2}&page={3}&count={4}&isFreeCovenant={5}", keyword,
                       page, count, isFreeCovenant});
}

Task<ResponseBase> CovenantRequests::RequestTryContract(int targetCharacterId, int targetPosition,
                                                        CancellationToken token) const {
    return PostHmac(token, "{0}/covenant/{1}/contract/",
                    {{"targetCharacterId", targetCharacterId}, {"targetPosition", targetPosition}});
}

Task<CovenantBattleDto> CovenantRequests::RequestCovenantofBloodBattleStart(int targetCharacterId,
                                                                            int opponentCharacterId,
                                                                            int battleType, int chatType,
                                                                            CancellationToken token) const {
    // All four values are ints, so the compiler cannot catch two that are swapped; the pairing of
    // name and value here is what keeps target and opponent apart.
    return PostHmac(token, "{0}/covenant/{1}/battle/start/",
                    {{"targetCharacterId", targetCharacterId},
                     {"opponentCharacterId", opponentCharacterId},
                     {"battleType", battleType},
                     {"chatType", chatType}});
}

Task<ResponseBase> CovenantRequests::RequestCovenantofBloodBattleFinish(int battleId, bool isWin,
                                                                        CancellationToken token) const {
    // Only the battle's id ties this to its start, so the caller has to keep that id until the
    // fight ends.
    return PostHmac(token, "{0}/covenant/{1}/battle/finish/", {{"battleId", battleId}, {"isWin", isWin}});
}

Task<ResponseBase> CovenantRequests::RequestCovenantFire(int targetCharacterId,
                                                         CancellationToken token) const {
    return PostHmac(token, "{0}/covenant/{1}/fire/", {{"targetCharacterId", targetCharacterId}});
}

Task<ResponseCovenantReceiveReward> CovenantRequests::RequestCovenantofBloodReceiveReward(
    CancellationToken token) const {
    // No body field names a reward or an amount, so the caller learns what was received from the
    // answer.
    return PostHmac(token, "{0}/covenant/{1}/receive/reward/");
}

Task<ResponseGetCovenant> CovenantRequests::RequestGetCovenantDetail(int targetCharacterId,
                                                                     int helpCharacterId, int chatType,
                                                                     CancellationToken token) const {
    // An absent help request is still written into the query: target 7 alone gives
    // `targetCharacterId=7&helpCharacterId=-1&chatType=-1`.
    return Get(
        token,
        {"{0}/covenant/{1}/detail/battle-opponent?targetCharacterId={2}&helpCharacterId={3}&chatType={4}",
         targetCharacterId, helpCharacterId, chatType});
}

Task<ResponseGetCovenantRecords> CovenantRequests::RequestCovenantofBloodBattleRecord(
    CancellationToken token) const {
    return Get(token, "{0}/covenant/{1}/battle/records/");
}

Task<ResponseBase> CovenantRequests::RequestBloodShopPurchase(int guildId, int64_t productId, int count,
                                                              CancellationToken token) const {
    return PostHmac(token, "{0}/covenant/{1}/purchase/shop",
                    {{"guildId", guildId}, {"productId", productId}, {"count", count}});
}

Task<ResponseBase> CovenantRequests::RequestCovenantofBloodHelp(int opponentCharacterId, int chatType,
                                                                CancellationToken token) const {
    return PostHmac(token, "{0}/covenant/{1}/battle/request-help",
                    {{"opponentCharacterId", opponentCharacterId}, {"chatType", chatType}});
}

Task<ResponseCovenantofBloodHelpCheck> CovenantRequests::RequestCovenantofBloodHelpCheck(
    int opponentCharacterId, CancellationToken token) const {
    // A read on a path below the help request's own, so checking does not post a request for help.
    return Get(token,
               {"{0}/covenant/{1}/battle/request-help/check?opponentCharacterId={2}", opponentCharacterId});
}

}  // namespace ember::vantel
