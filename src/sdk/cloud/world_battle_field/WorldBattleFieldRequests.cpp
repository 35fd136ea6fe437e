/*
 * Builds the paths, queries and bodies for the world battle field and its flags. Reads go through
 * Get with their arguments written into the query, and actions go through PostHmac with named
 * values as the body. {0} and {1} are left to the inherited helpers, so the arguments given here
 * start at {2}. No order of calls is enforced: a monster fight's start, check and finish are
 * separate requests, tied together only by the id that the caller passes each time.
 */
#include "sdk/cloud/world_battle_field/WorldBattleFieldRequests.h"

#include "engine/base/Format.h"

namespace ember::vantel {

namespace {

/// The check's answer is a status record, of which the caller gets the envelope.
Task<ResponseBase> EnvelopeOf(Task<ResponseGetWorldBattleFieldStatus> status) {
    // The task is a by-value parameter, so it lives in the coroutine's frame until the await is
    // over. Returning the record as a ResponseBase keeps only that part of it; the scores, the
    // season and the allowance are dropped.
    co_return co_await std::move(status);
}

}  // namespace

Task<ResponseGetWorldBattleFieldStatus> WorldBattleFieldRequests::RequestGetWorldBattleFieldStatus(
    CancellationToken token) const {
    // No group is sent. The seasonStatus of the answer is where a caller finds the groupId that
    // the other calls take.
    return Get(token, "{0}/world-battlefield/{1}/season");
}

Task<ResponseGetWorldBattleFieldRegionDetail> WorldBattleFieldRequests::RequestGetWorldBattleFieldDetail(
    int groupId, int region, CancellationToken token) const {
    // Group 5 and region 3 end the path in detail?groupId=5&region=3.
    return Get(token, {"{0}/world-battlefield/{1}/detail?groupId={2}&region={3}", groupId, region});
}

Task<ResponseGetWorldBattleFieldAllDetail> WorldBattleFieldRequests::RequestGetWorldBattleFieldAllDetail(
    int groupId, CancellationToken token) const {
    return Get(token, {"{0}/world-battlefield/{1}/detail/all?groupId={2}", groupId});
}

Task<ResponseGetWorldBattleFieldStatus> WorldBattleFieldRequests::RequestWorldBattleFieldBattleStart(
    int worldBattlefieldId, CancellationToken token) const {
    return PostHmac(token, "{0}/world-battlefield/{1}/battle/start",
                    {{"worldBattlefieldId", worldBattlefieldId}});
}

Task<ResponseBase> WorldBattleFieldRequests::RequestWorldBattleFieldBattleCheck(
    int worldBattlefieldId, CancellationToken token) const {
    // The parameter type of EnvelopeOf makes PostHmac read a full status record; returning the
    // result of PostHmac directly would read a bare ResponseBase instead.
    return EnvelopeOf(PostHmac(token, "{0}/world-battlefield/{1}/battle/check",
                               {{"worldBattlefieldId", worldBattlefieldId}}));
}

Task<ResponseGetWorldBattleFieldStatus> WorldBattleFieldRequests::RequestWorldBattleFieldBattleFinish(
    int worldBattlefieldId, double score, int consumedSeconds, CancellationToken token) const {
    // ToString decides how many digits of the score reach the server, so a change to its format
    // changes what is reported.
    return PostHmac(token, "{0}/world-battlefield/{1}/battle/finish",
                    {{"worldBattlefieldId", worldBattlefieldId},
                     {"score", ToString(score)},
                     {"consumedSeconds", consumedSeconds}});
}

Task<ResponseGetWorldBattleFieldRecord> WorldBattleFieldRequests::RequestGetWorldBattleFieldRecord(
    CancellationToken token) const {
    return Get(token, "{0}/world-battlefield/{1}/record");
}

Task<ResponseWorldBattleFieldRewardReceive> WorldBattleFieldRequests::RequestWorldBattleFieldRewardReceive(
    CancellationToken token) const {
    return PostHmac(token, "{0}/world-battlefield/{1}/reward/receive");
}

Task<ResponseGetWorldBattleFieldRank> WorldBattleFieldRequests::RequestGetWorldBattleFieldRank(
    std::vector<int> worldBattlefieldIds, CancellationToken token) const {
    // The whole list fills the single placeholder {2}, and details in the answer holds the
    // rankings of those monsters.
    return Get(token, {"{0}/world-battlefield/{1}/rank?worldBattlefieldIds={2}", worldBattlefieldIds});
}

Task<ResponseGetWorldBattleFieldRank> WorldBattleFieldRequests::RequestGetWorldBattleFieldShockTroopRank(
    std::vector<int> worldBattlefieldIds, CancellationToken token) const {
    return Get(token, {"{0}/world-battlefield/{1}/rank/big-boss/shock-troop?worldBattlefieldIds={2}",
                       worldBattlefieldIds});
}

Task<WorldBattleFieldRankingDto> WorldBattleFieldRequests::RequestGetWorldBattleFieldShockTroopMemberRank(
    int worldBattlefieldId, int shockTroopId, CancellationToken token) const {
    // The query key is singular here and takes one id, unlike the list in the two rankings above.
    return Get(token,
               {"{0}/world-battlefield/{1}/rank/big-boss/member?worldBattlefieldId={2}&shockTroopId={3}",
                worldBattlefieldId, shockTroopId});
}

Task<WorldBattleFieldRankingDto> WorldBattleFieldRequests::RequestGetGroupCharacterWorldBattleFieldRank(
    int start, int stop, int groupId, CancellationToken token) const {
    // Start 0, stop 99 and group 5 give start=0&stop=99&groupId=5. Ranks count from 0, so start 0
    // begins at first place.
    return Get(token, {"{0}/world-battlefield/{1}/season-rank/group/character?start={2}&stop={3}&groupId={4}",
                       start, stop, groupId});
}

Task<WorldBattleFieldRankingDto> WorldBattleFieldRequests::RequestGetGroupShockTroopWorldBattleFieldRank(
    int start, int stop, int groupId, CancellationToken token) const {
    return Get(token,
               {"{0}/world-battlefield/{1}/season-rank/group/shock-troop?start={2}&stop={3}&groupId={4}",
                start, stop, groupId});
}

Task<WorldBattleFieldRankingDto>
WorldBattleFieldRequests::RequestGetGroupShockTroopMemberWorldBattleFieldRank(int start, int stop,
                                                                              int shockTroopId, int groupId,
                                                                              CancellationToken token) const {
    // The two neighbouring literals join into one template. A comma between them would turn the
    // second into an argument and shift the values behind it by one placeholder.
    return Get(token, {"{0}/world-battlefield/{1}/season-rank/shock-troop/member?start={2}&stop={3}"
                       "&shockTroopId={4}&groupId={5}",
                       start, stop, shockTroopId, groupId});
}

Task<WorldBattleFieldRankingDto> WorldBattleFieldRequests::RequestGetGroupServerWorldBattleFieldRank(
    int start, int stop, int groupId, CancellationToken token) const {
    return Get(token, {"{0}/world-battlefield/{1}/season-rank/group/server?start={2}&stop={3}&groupId={4}",
                       start, stop, groupId});
}

Task<WorldBattleFieldRankingDto> WorldBattleFieldRequests::RequestGetServerCharacterWorldBattleFieldRank(
    int start, int stop, int serverId, int groupId, CancellationToken token) const {
    // The serverId goes out as languageDivisionServerId, the name that the ranking entries use
    // too. Start 0, stop 9, server 21 and group 5 fill {2} to {5} in that order.
    return Get(token, {"{0}/world-battlefield/{1}/season-rank/server/character?start={2}&stop={3}"
                       "&languageDivisionServerId={4}&groupId={5}",
                       start, stop, serverId, groupId});
}

Task<ResponseGetBattleFieldFlagDetailAll>
WorldBattleFieldFlagRequests::RequestGetWorldBattleFieldFlagDetailAll(int groupId,
                                                                      CancellationToken token) const {
    return Get(token, {"{0}/world-battlefield-flag/{1}/detail/all?groupId={2}", groupId});
}

Task<ResponseGetBattleFieldFlagDetail> WorldBattleFieldFlagRequests::RequestGetWorldBattleFieldFlagDetail(
    int groupId, int region, CancellationToken token) const {
    // The query names the region first, so the arguments are passed in the reverse of the
    // parameter order: group 5 and region 3 give region=3&groupId=5.
    return Get(token, {"{0}/world-battlefield-flag/{1}/detail?region={2}&groupId={3}", region, groupId});
}

Task<BattleFieldFlagBattleStatusDto> WorldBattleFieldFlagRequests::RequestWorldBattleFieldFlagBattleStart(
    int groupId, int region, CancellationToken token) const {
    return PostHmac(token, "{0}/world-battlefield-flag/{1}/battle/start",
                    {{"groupId", groupId}, {"region", region}});
}

Task<ResponseBase> WorldBattleFieldFlagRequests::RequestWorldBattleFieldFlagBattleFinish(
    std::string recordUuid, std::string currentHpRatio, std::string attackerHpRatio,
    CancellationToken token) const {
    // Group and region are not sent again; recordUuid alone names the fight. All three values are
    // strings, so a swapped pair would still compile.
    return PostHmac(token, "{0}/world-battlefield-flag/{1}/battle/finish",
                    {{"recordUuid", recordUuid},
                     {"currentHpRatio", currentHpRatio},
                     {"attackerHpRatio", attackerHpRatio}});
}

Task<ResponseBase> WorldBattleFieldFlagRequests::RequestWorldBattleFieldFlagCancel(
    CancellationToken token) const {
    // With no body, the request names neither a group nor a region, so the caller cannot choose
    // which flag is given up.
    return PostHmac(token, "{0}/world-battlefield-flag/{1}/defense/cancel");
}

Task<WorldBattleFieldRankingDto> WorldBattleFieldFlagRequests::RequestGetWorldBattleFieldFlagAttackerRank(
    int start, int stop, int groupId, CancellationToken token) const {
    // The attacker and defender rankings sit under world-battlefield beside the other season
    // rankings, not under world-battlefield-flag like the rest of this class.
    return Get(token, {"{0}/world-battlefield/{1}/season-rank/group/attacker?start={2}&stop={3}&groupId={4}",
                       start, stop, groupId});
}

Task<WorldBattleFieldRankingDto> WorldBattleFieldFlagRequests::RequestGetWorldBattleFieldFlagDefenderRank(
    int start, int stop, int groupId, CancellationToken token) const {
    return Get(token, {"{0}/world-battlefield/{1}/season-rank/group/defender?start={2}&stop={3}&groupId={4}",
                       start, stop, groupId});
}

Task<ResponseGetFlagBattleRecord> WorldBattleFieldFlagRequests::RequestGetWorldBattleFieldFlagBattleRecord(
    int region, int count, int page, CancellationToken token) const {
    // The arguments follow the placeholders, not the parameters: region -1, count 20 and page 1
    // give count=20&page=1&region=-1.
    return Get(token,
               {"{0}/world-battlefield-flag/{1}/record?count={2}&page={3}&region={4}", count, page, region});
}

Task<ResponseGetBattleFieldFlagDetail> WorldBattleFieldFlagRequests::RequestWorldBattleFieldFlagDefenseOrder(
    int groupId, CancellationToken token) const {
    // Only the group is sent, with no region and no size of the step. The answer is the same
    // record that the detail read of one region returns.
    return PostHmac(token, "{0}/world-battlefield-flag/{1}/defense-order/increase", {{"groupId", groupId}});
}

}  // namespace ember::vantel
