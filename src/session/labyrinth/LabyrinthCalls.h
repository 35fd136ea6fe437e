/*
 * Declares an asynchronous method for each labyrinth request: gate and soul reads, expeditions,
 * gate battles with their defence, and paged or ranged lists. The class adds no fields of its own,
 * so the order between calls lives in the caller, which keeps the uuids that later calls take and
 * passes them back.
 */
#pragma once

#include <string>

#include "sdk/cloud/labyrinth/LabyrinthRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The labyrinth's calls: gates, expeditions, gate battles and defence, the season reward, the history, the
/// records and the rankings, and the two consumables. Each forwards its arguments as they are.
class LabyrinthCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetLabyrinthGateAll> AsyncGetDemonTownLabyrinthGateAll();
    Task<vantel::ResponseGetLabyrinthGateDetail> AsyncGetDemonTownLabyrinthGateDetail(int targetGateId);
    Task<vantel::ResponseGetLabyrinthSoul> AsyncGetDemonTownLabyrinthSoul(int soulId);
    Task<vantel::ResponseGetLabyrinthGateExpedition> AsyncDemonTownLabyrinthGateExpeditionStart(
        int gateId, int soulId, int slotNumber);
    // Needs the uuid of a main expedition, so the caller must hold one before it can start a sub
    // expedition.
    Task<vantel::ResponseGetLabyrinthGateExpedition> AsyncDemonTownLabyrinthGateSubExpeditionStart(
        std::string mainExpeditionUuid, int soulId);
    // Gives the gates as a whole and not a single slot, so the handling of
    // `AsyncGetDemonTownLabyrinthGateAll` fits its result too.
    Task<vantel::ResponseGetLabyrinthGateAll> AsyncDemonTownLabyrinthSubslotOpen();
    Task<vantel::DemonTownLabyrinthExpeditionRewardDto> AsyncDemonTownLabyrinthGateExpeditionFinish(
        std::string expeditionUuid);
    // Takes no uuid, so the caller cannot choose an expedition here; the finish call above is the
    // one that names it.
    Task<vantel::DemonTownLabyrinthExpeditionRewardDto> AsyncDemonTownLabyrinthExpeditionRewardReceive();
    Task<vantel::ResponseBase> AsyncUseStaminaPotion(int useCount, int soulId);
    Task<vantel::DemonTownGateBattleStatusDto> AsyncDemonTownGateBattleStart(int gateId);
    // The ratios are strings and not floating-point numbers, so their format and precision are the
    // caller's choice.
    Task<vantel::DemonTownGateBattleStatusDto> AsyncDemonTownGateBattleFinish(std::string recordUuid,
                                                                              std::string currentHpRatio,
                                                                              std::string attackerHpRatio);
    Task<vantel::ResponseGetDemonTownGateBattleDetail> AsyncGetDemonTownGateBattleDetail(int gateId);
    Task<vantel::ResponseGetDemonTownGateBattleDetail> AsyncDemonTownGateBattleDefenseJoin(int gateId);
    Task<vantel::ResponseGetLabyrinthGateAll> AsyncDemonTownGateBattleDefenseCancel(int gateId);
    Task<vantel::ResponseGetDemonTownGateBattleDetail> AsyncDemonTownGateBattleDefenseOrder(int gateId);
    Task<vantel::ResponseBase> AsyncUseResurrectionElixir(int useAmount, int targetType);
    Task<vantel::ResponseDemonTownLabyrinthRewardReceive> AsyncDemonTownLabyrinthSeasonRewardReceive();
    Task<vantel::ResponseGetDemonTownLabyrinthHistory> AsyncGetDemonTownLabyrinthHistory(int page, int count);
    Task<vantel::ResponseGetDemonTownLabyrinthBattleRecord> AsyncGetDemonTownLabyrinthGateBattleRecord(
        int gateId, int page, int count);
    Task<vantel::ResponseGetDemonTownLabyrinthBattleRecord> AsyncGetDemonTownLabyrinthMyGateBattleRecord(
        int page, int count);
    // The rankings take a range, not the page and count of the lists above: page 2 with count 20
    // must not be passed as start 2 and stop 20.
    Task<vantel::DemonTownLabyrinthRankingDto> AsyncGetDemonTownLabyrinthCoinRank(int start, int stop);
    Task<vantel::DemonTownLabyrinthRankingDto> AsyncGetDemonTownLabyrinthAttackerRank(int start, int stop);
    Task<vantel::DemonTownLabyrinthRankingDto> AsyncGetDemonTownLabyrinthDefenderRank(int start, int stop);
};

}  // namespace ember
