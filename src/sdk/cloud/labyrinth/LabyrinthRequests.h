/*
 * Declares the labyrinth's calls in two classes on the same base, one for state, expeditions and
 * rewards, the other for battles, records and rankings. A method returns a Task for its answer
 * type and takes a cancellation token last. Several calls depend on an earlier answer: finishing
 * an expedition or adding a sub-expedition needs an expedition's uuid, and finishing a battle
 * needs the recordUuid from its start. Neither class stores these ids.
 */
#pragma once

#include <string>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember::vantel {

/// The labyrinth's state, its souls' expeditions and sub-expeditions, the sub-slots, the expedition and
/// season rewards, and the two consumables. Gate battles are `LabyrinthBattleRequests`.
class LabyrinthRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // The broadest read: it brings the season, the gates, the player's own expeditions and status,
    // and the cool-downs in one answer.
    Task<ResponseGetLabyrinthGateAll> RequestGetDemonTownLabyrinthGateAll(CancellationToken token) const;
    Task<ResponseGetLabyrinthGateDetail> RequestGetDemonTownLabyrinthGateDetail(
        int targetGateId, CancellationToken token) const;
    // Answers with the started expedition, whose expeditionUuid the finish and the sub-expedition
    // start need later.
    Task<ResponseGetLabyrinthGateExpedition> RequestDemonTownLabyrinthGateExpeditionStart(
        int gateId, int soulId, int slotNumber, CancellationToken token) const;
    // Answers with the currencies and soul experience gained, not with the labyrinth's state, so a
    // view of the gates needs a fresh read.
    Task<DemonTownLabyrinthExpeditionRewardDto> RequestDemonTownLabyrinthGateExpeditionFinish(
        std::string expeditionUuid, CancellationToken token) const;
    /// -1 asks for every soul.
    Task<ResponseGetLabyrinthSoul> RequestGetDemonTownLabyrinthSoul(int soulId,
                                                                    CancellationToken token) const;
    // Answers with the full state, which can replace an earlier
    // RequestGetDemonTownLabyrinthGateAll result.
    Task<ResponseGetLabyrinthGateAll> RequestDemonTownLabyrinthSubslotOpen(CancellationToken token) const;
    Task<ResponseGetLabyrinthGateExpedition> RequestDemonTownLabyrinthGateSubExpeditionStart(
        std::string mainExpeditionUuid, int soulId, CancellationToken token) const;
    Task<DemonTownLabyrinthExpeditionRewardDto> RequestDemonTownLabyrinthExpeditionRewardReceive(
        CancellationToken token) const;
    // Brings mail bundle ids instead of amounts, unlike the expedition rewards.
    Task<ResponseDemonTownLabyrinthRewardReceive> RequestDemonTownLabyrinthSeasonRewardReceive(
        CancellationToken token) const;
    /// The body names the soul first.
    Task<ResponseBase> RequestUseStaminaPotion(int useAmount, int soulId, CancellationToken token) const;
    /// `targetType` 1 revives the defender, 0 ends the attacker's rest.
    Task<ResponseBase> RequestUseResurrectionElixir(int useAmount, int targetType,
                                                    CancellationToken token) const;
};

/// The labyrinth's gate battles, the defence actions, the gate history, the battle records and the three
/// rankings.
class LabyrinthBattleRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetDemonTownGateBattleDetail> RequestGetDemonTownGateBattleDetail(
        int gateId, CancellationToken token) const;
    // The answer holds what the fight needs: both debuff counts, the defender's id and remaining
    // health, and the recordUuid for the finish.
    Task<DemonTownGateBattleStatusDto> RequestDemonTownGateBattleStart(int gateId,
                                                                       CancellationToken token) const;
    /// The ratios are percents with four decimals, as texts.
    Task<DemonTownGateBattleStatusDto> RequestDemonTownGateBattleFinish(std::string recordUuid,
                                                                        std::string currentHpRatio,
                                                                        std::string attackerHpRatio,
                                                                        CancellationToken token) const;
    // Answers with the gate's defender list after the request, the same type as the plain read, so
    // one handler can serve both.
    Task<ResponseGetDemonTownGateBattleDetail> RequestDemonTownGateBattleDefenseJoin(
        int gateId, CancellationToken token) const;
    // Unlike joining, cancelling answers with the whole labyrinth state and no defender list; an
    // open gate view has to read its list again.
    Task<ResponseGetLabyrinthGateAll> RequestDemonTownGateBattleDefenseCancel(int gateId,
                                                                              CancellationToken token) const;
    Task<ResponseGetDemonTownGateBattleDetail> RequestDemonTownGateBattleDefenseOrder(
        int gateId, CancellationToken token) const;
    Task<ResponseGetDemonTownLabyrinthHistory> RequestGetDemonTownLabyrinthHistory(
        int page, int count, CancellationToken token) const;
    // Records of one gate; the next method has the same answer type but covers the player's own
    // battles.
    Task<ResponseGetDemonTownLabyrinthBattleRecord> RequestGetDemonTownLabyrinthGateBattleRecord(
        int gateId, int page, int count, CancellationToken token) const;
    Task<ResponseGetDemonTownLabyrinthBattleRecord> RequestGetDemonTownLabyrinthMyGateBattleRecord(
        int page, int count, CancellationToken token) const;
    /// Ranks count from 0; a stop of -1 asks for all.
    Task<DemonTownLabyrinthRankingDto> RequestGetDemonTownLabyrinthCoinRank(int start, int stop,
                                                                            CancellationToken token) const;
    // The three rankings share one answer type, and none of the fields it adds says which ranking
    // it is, so the caller has to remember what it asked for.
    Task<DemonTownLabyrinthRankingDto> RequestGetDemonTownLabyrinthAttackerRank(
        int start, int stop, CancellationToken token) const;
    Task<DemonTownLabyrinthRankingDto> RequestGetDemonTownLabyrinthDefenderRank(
        int start, int stop, CancellationToken token) const;
};

}  // namespace ember::vantel
