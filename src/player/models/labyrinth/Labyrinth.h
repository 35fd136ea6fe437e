#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/labyrinth/LabyrinthCaches.h"

namespace ember {

/// The labyrinth gate's fight that the server has started: the debuff stacks of both sides and the gate
/// keeper's hit points.
struct DemonTownGateBattleStatus {
    static constexpr float FULL_HP_RATIO = 100;

    int attackerDebuffCount = 0;
    int defenderDebuffCount = 0;
    float currentHpRatio = FULL_HP_RATIO;  // Percent of the keeper's maximum.
};

/// `Player.Labyrinth.DemonTownGateBattleStatus`: no debuffs and a whole keeper without a gate fight.
const DemonTownGateBattleStatus& GateBattleStatus();

}  // namespace ember

namespace ember::Player {

/// The labyrinth of a season of several servers: gates held by servers, souls sent on expeditions to them,
/// and the gate fights between the servers' players. The server keeps all of it; this keeps its last
/// answers, the gate fight last started, which the fight reads, and shows the refusals of the labyrinth
/// calls.
class Labyrinth {
public:
    using ExpeditionList = std::vector<std::shared_ptr<LabyrinthExpeditionCache>>;

    static inline Resettable<std::shared_ptr<SeasonStatusCache>> LastSeasonStatusCache;
    static inline Resettable<std::shared_ptr<StatusCache>> LastStatusCache;
    /// Every gate of the group, in the server's order.
    static inline Resettable<std::vector<std::shared_ptr<LabyrinthGateCache>>> GateCaches;
    static inline Resettable<std::vector<std::shared_ptr<SoulExpeditionRewardCache>>>
        SoulExpeditionRewardCaches;
    static inline Resettable<OrderedMap<int, std::shared_ptr<LabyrinthGateCache>>> LabyrinthGateByGateIdMap;
    /// The player's main expeditions.
    static inline Resettable<ExpeditionList> MyExpeditionCaches;
    /// The main expeditions of the gate last asked about.
    static inline Resettable<ExpeditionList> GateExpeditionCaches;
    static inline Resettable<ExpeditionList> SoulCaches;
    static inline Resettable<OrderedMap<int, std::shared_ptr<LabyrinthExpeditionCache>>>
        LabyrinthSoulBySoulIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<SoulExpeditionRewardCache>>>
        SoulExpeditionRewardBySoulIdMap;
    static inline Resettable<bool> CanReceiveSeasonReward;
    static inline Resettable<bool> CanReceiveExpeditionReward;
    static inline Resettable<int> OpenedSubslotCount;
    static inline Resettable<int> MaxSubslotCount;
    /// The last gate fight that the server started.
    static inline Resettable<vantel::DemonTownGateBattleStatusDto> DemonTownGateBattleStatus;
    /// The latest gate event, shown on the building.
    static inline Resettable<vantel::DemonTownLabyrinthHistoryDto> LastGateHistory;
    /// The gate that the gate screens have open.
    static inline Resettable<std::shared_ptr<LabyrinthGateCache>> CurrentGaterCache;
    static inline Resettable<Signal<>> OnChange;

    static bool CanExpeditionAction() { return *canExpeditionAction; }
    static bool CanDefenseAction() { return *canDefenseAction; }
    static DateTime ExpeditionCoolDownEndTime();
    static DateTime DefenseCoolDownEndTime();

    static Task<> Init();
    static void InitSoulExpeditionReward();
    static void OnChangeLabyrinth();
    static void UpdateDemonTownLabyrinthStatus(const vantel::ResponseGetLabyrinthGateAll& statusData);
    static void UpdateDemonTownLabyrinthGateStatus(const vantel::ResponseGetLabyrinthGateDetail& statusData);
    /// `soulId` -1 rebuilds every soul; another merges that one.
    static void UpdateDemonTownLabyrinthSouls(const vantel::ResponseGetLabyrinthSoul& res, int soulId);
    static std::string GetHistoryMessage(const vantel::DemonTownLabyrinthHistoryDto& data);
    /// The notice of a refusal of the labyrinth calls; nothing for 0.
    static void OnErrorMessage(int successCode);

    static Task<vantel::ResponseGetLabyrinthGateAll> AsyncGetDemonTownLabyrinthGateAll();
    static Task<vantel::ResponseGetLabyrinthGateDetail> AsyncGetDemonTownLabyrinthGateDetail(int gateId);
    static Task<vantel::ResponseGetDemonTownLabyrinthHistory> AsyncGetDemonTownLabyrinthHistory(int page,
                                                                                                int count);

    static Task<vantel::ResponseGetLabyrinthGateExpedition> AsyncDemonTownLabyrinthGateExpeditionStart(
        int gateId, int soulId, int slotNumber, bool runOnChange);
    static Task<vantel::DemonTownLabyrinthExpeditionRewardDto> AsyncDemonTownLabyrinthGateExpeditionFinish(
        std::string expeditionUuid, bool runOnChange);
    static Task<vantel::ResponseGetLabyrinthGateExpedition> AsyncDemonTownLabyrinthGateSubExpeditionStart(
        std::string mainExpeditionUuid, int soulId, bool runOnChange);
    static Task<vantel::ResponseGetLabyrinthSoul> AsyncGetDemonTownLabyrinthSoul(int soulId);
    static Task<vantel::ResponseGetLabyrinthGateAll> AsyncDemonTownLabyrinthSubslotOpen(bool runOnChange);
    static Task<vantel::ResponseBase> AsyncUseStaminaPotion(int useCount, int soulId, bool runOnChange);
    static Task<vantel::ResponseBase> AsyncDemonTownLabyrinthExpeditionRewardReceive();
    static Task<vantel::ResponseBase> AsyncDemonTownLabyrinthSeasonRewardReceive();

    static Task<vantel::DemonTownGateBattleStatusDto> AsyncDemonTownGateBattleStart(int gateId);
    /// The ratios are texts in the invariant format, as the fight writes them.
    static Task<vantel::DemonTownGateBattleStatusDto> AsyncDemonTownGateBattleFinish(
        std::string recordUuid, std::string currentHpRatio, std::string attackerHpRatio);
    static Task<vantel::ResponseGetDemonTownGateBattleDetail> AsyncGetDemonTownGateBattleDetail(int gateId);
    static Task<vantel::ResponseGetDemonTownGateBattleDetail> AsyncDemonTownGateBattleDefenseJoin(
        std::shared_ptr<LabyrinthGateCache> gateCache, bool runOnChange);
    static Task<vantel::ResponseGetLabyrinthGateAll> AsyncDemonTownGateBattleDefenseCancel(
        std::shared_ptr<LabyrinthGateCache> gateCache, bool runOnChange);
    static Task<vantel::ResponseGetDemonTownGateBattleDetail> AsyncDemonTownGateBattleDefenseOrder(
        int gateId);
    /// `targetType` 1 revives the fallen defender, 0 ends the attacker's wait.
    static Task<vantel::ResponseBase> AsyncUseResurrectionElixir(int useAmount, int targetType,
                                                                 bool runOnChange);
    static Task<vantel::ResponseGetDemonTownLabyrinthBattleRecord> AsyncGetDemonTownLabyrinthGateBattleRecord(
        int gateId, int page, int count);
    static Task<vantel::ResponseGetDemonTownLabyrinthBattleRecord>
    AsyncGetDemonTownLabyrinthMyGateBattleRecord(int page, int count);
    static Task<vantel::DemonTownLabyrinthRankingDto> AsyncGetDemonTownLabyrinthCoinRank(int start, int stop);
    static Task<vantel::DemonTownLabyrinthRankingDto> AsyncGetDemonTownLabyrinthAttackerRank(int start,
                                                                                             int stop);
    static Task<vantel::DemonTownLabyrinthRankingDto> AsyncGetDemonTownLabyrinthDefenderRank(int start,
                                                                                             int stop);

private:
    /// The attacker part and order time of a gate answer, into the player's status.
    static void UpdateAttackerStatus(const vantel::ResponseGetDemonTownGateBattleDetail& res);

    static inline Resettable<bool> canExpeditionAction;
    static inline Resettable<std::string> expeditionCoolDownEndTime;
    static inline Resettable<bool> canDefenseAction;
    static inline Resettable<std::string> defenseCoolDownEndTime;
};

}  // namespace ember::Player
