/*
 * Turns the labyrinth's reads and actions into server requests. Reads go through Get with their
 * arguments in the query, while actions go through PostHmac with a list of named body values, or
 * with none. The paths leave {0} and {1} to the base class, so a method's own query arguments
 * start at {2}, in the order they are listed. The methods are const and keep nothing between
 * calls: ids from one answer must be carried to the next request by the caller.
 */
#include "sdk/cloud/labyrinth/LabyrinthRequests.h"

namespace ember::vantel {

Task<ResponseGetLabyrinthGateAll> LabyrinthRequests::RequestGetDemonTownLabyrinthGateAll(
    CancellationToken token) const {
    return Get(token, "{0}/demon-town/{1}/labyrinth/gate/all");
}

Task<ResponseGetLabyrinthGateDetail> LabyrinthRequests::RequestGetDemonTownLabyrinthGateDetail(
    int targetGateId, CancellationToken token) const {
    // The first listed argument fills {2}: a targetGateId of 7 ends the path with "?gateId=7".
    return Get(token, {"{0}/demon-town/{1}/labyrinth/gate/detail?gateId={2}", targetGateId});
}

Task<ResponseGetLabyrinthGateExpedition> LabyrinthRequests::RequestDemonTownLabyrinthGateExpeditionStart(
    int gateId, int soulId, int slotNumber, CancellationToken token) const {
    // Three ints in a row, so swapped arguments still compile: (3, 41, 1) sends gate 3, soul 41
    // and slot 1.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/expedition/start",
                    {{"gateId", gateId}, {"soulId", soulId}, {"slotNumber", slotNumber}});
}

Task<DemonTownLabyrinthExpeditionRewardDto> LabyrinthRequests::RequestDemonTownLabyrinthGateExpeditionFinish(
    std::string expeditionUuid, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/expedition/finish",
                    {{"expeditionUuid", expeditionUuid}});
}

Task<ResponseGetLabyrinthSoul> LabyrinthRequests::RequestGetDemonTownLabyrinthSoul(
    int soulId, CancellationToken token) const {
    // The soulId goes into the query unchecked by this method, so -1 is sent as "?soulId=-1" and
    // the server gives it its meaning.
    return Get(token, {"{0}/demon-town/{1}/labyrinth/soul?soulId={2}", soulId});
}

Task<ResponseGetLabyrinthGateAll> LabyrinthRequests::RequestDemonTownLabyrinthSubslotOpen(
    CancellationToken token) const {
    // Posts without body values: the caller cannot choose a sub-slot, and reads the new
    // openedSubslotCount from the answer.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/subslot/open");
}

Task<ResponseGetLabyrinthGateExpedition> LabyrinthRequests::RequestDemonTownLabyrinthGateSubExpeditionStart(
    std::string mainExpeditionUuid, int soulId, CancellationToken token) const {
    // Takes the main expedition's text uuid, not the numeric mainExpeditionId of the records, and
    // unlike the main start it sends no slot number.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/expedition/sub/start",
                    {{"mainExpeditionUuid", mainExpeditionUuid}, {"soulId", soulId}});
}

Task<DemonTownLabyrinthExpeditionRewardDto>
LabyrinthRequests::RequestDemonTownLabyrinthExpeditionRewardReceive(CancellationToken token) const {
    // Names no expedition, in contrast to the finish above, which needs one uuid.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/expedition/reward/receive");
}

Task<ResponseDemonTownLabyrinthRewardReceive> LabyrinthRequests::RequestDemonTownLabyrinthSeasonRewardReceive(
    CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/season/reward/receive");
}

Task<ResponseBase> LabyrinthRequests::RequestUseStaminaPotion(int useAmount, int soulId,
                                                              CancellationToken token) const {
    // Both arguments are ints and the order differs from the body's, so check the calls by
    // parameter: (2, 14) uses 2 potions on soul 14.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/expedition/stamina-potion/use",
                    {{"soulId", soulId}, {"useAmount", useAmount}});
}

Task<ResponseBase> LabyrinthRequests::RequestUseResurrectionElixir(int useAmount, int targetType,
                                                                   CancellationToken token) const {
    // Here the body keeps the parameter order: (1, 0) uses one elixir on the attacker's rest, and
    // (0, 1) would send an amount of 0 for the defender.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/resurrection-elixir/use",
                    {{"useAmount", useAmount}, {"targetType", targetType}});
}

Task<ResponseGetDemonTownGateBattleDetail> LabyrinthBattleRequests::RequestGetDemonTownGateBattleDetail(
    int gateId, CancellationToken token) const {
    return Get(token, {"{0}/demon-town/{1}/labyrinth/gate/battle/defense/list?gateId={2}", gateId});
}

Task<DemonTownGateBattleStatusDto> LabyrinthBattleRequests::RequestDemonTownGateBattleStart(
    int gateId, CancellationToken token) const {
    // Sends the gate alone; which defender is fought comes back as defenderCharacterId.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/battle/start", {{"gateId", gateId}});
}

Task<DemonTownGateBattleStatusDto> LabyrinthBattleRequests::RequestDemonTownGateBattleFinish(
    std::string recordUuid, std::string currentHpRatio, std::string attackerHpRatio,
    CancellationToken token) const {
    // The values are three texts, so a swap of the two ratios compiles. In the records,
    // currentHpRatio belongs to the defender; the attacker's has a key of its own.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/battle/finish",
                    {{"recordUuid", recordUuid},
                     {"currentHpRatio", currentHpRatio},
                     {"attackerHpRatio", attackerHpRatio}});
}

Task<ResponseGetDemonTownGateBattleDetail> LabyrinthBattleRequests::RequestDemonTownGateBattleDefenseJoin(
    int gateId, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/battle/defense/join", {{"gateId", gateId}});
}

Task<ResponseGetLabyrinthGateAll> LabyrinthBattleRequests::RequestDemonTownGateBattleDefenseCancel(
    int gateId, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/battle/defense/cancel", {{"gateId", gateId}});
}

Task<ResponseGetDemonTownGateBattleDetail> LabyrinthBattleRequests::RequestDemonTownGateBattleDefenseOrder(
    int gateId, CancellationToken token) const {
    // Sends neither a position nor an amount, so the caller reads the resulting order from the
    // defender list in the answer.
    return PostHmac(token, "{0}/demon-town/{1}/labyrinth/gate/battle/defense-order/increase",
                    {{"gateId", gateId}});
}

Task<ResponseGetDemonTownLabyrinthHistory> LabyrinthBattleRequests::RequestGetDemonTownLabyrinthHistory(
    int page, int count, CancellationToken token) const {
    // Page 2 with a count of 20 gives "?page=2&count=20".
    return Get(token, {"{0}/demon-town/{1}/labyrinth/gate/history?page={2}&count={3}", page, count});
}

Task<ResponseGetDemonTownLabyrinthBattleRecord>
LabyrinthBattleRequests::RequestGetDemonTownLabyrinthGateBattleRecord(int gateId, int page, int count,
                                                                      CancellationToken token) const {
    // The gate takes {2} and moves the paging to {3} and {4}: gate 5, page 1, count 20 gives
    // "?gateId=5&page=1&count=20".
    return Get(token, {"{0}/demon-town/{1}/labyrinth/gate/battle/record?gateId={2}&page={3}&count={4}",
                       gateId, page, count});
}

Task<ResponseGetDemonTownLabyrinthBattleRecord>
LabyrinthBattleRequests::RequestGetDemonTownLabyrinthMyGateBattleRecord(int page, int count,
                                                                        CancellationToken token) const {
    // Without a gate the paging is back at {2} and {3}; the "/me" in the path replaces the gate as
    // the filter.
    return Get(token, {"{0}/demon-town/{1}/labyrinth/gate/battle/record/me?page={2}&count={3}", page, count});
}

Task<DemonTownLabyrinthRankingDto> LabyrinthBattleRequests::RequestGetDemonTownLabyrinthCoinRank(
    int start, int stop, CancellationToken token) const {
    // The bounds go out unchanged, so 0 and -1 give "?start=0&stop=-1", the whole ranking.
    return Get(token, {"{0}/demon-town/{1}/labyrinth/rank/coin?start={2}&stop={3}", start, stop});
}

Task<DemonTownLabyrinthRankingDto> LabyrinthBattleRequests::RequestGetDemonTownLabyrinthAttackerRank(
    int start, int stop, CancellationToken token) const {
    return Get(token, {"{0}/demon-town/{1}/labyrinth/rank/attacker?start={2}&stop={3}", start, stop});
}

Task<DemonTownLabyrinthRankingDto> LabyrinthBattleRequests::RequestGetDemonTownLabyrinthDefenderRank(
    int start, int stop, CancellationToken token) const {
    // Differs from the other two rankings in the last part of the path alone, so a change to the
    // bounds or their keys belongs in all three.
    return Get(token, {"{0}/demon-town/{1}/labyrinth/rank/defender?start={2}&stop={3}", start, stop});
}

}  // namespace ember::vantel
