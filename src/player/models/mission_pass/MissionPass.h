#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/season_pass/PassOfferCache.h"
#include "sdk/cloud/mission_pass/MissionPassRecords.h"
#include "tables/shared/PassRows.h"

namespace ember::Player {

/// One level of a pass: its reward rows and what the player has taken of them.
class MissionPassRewardCache {
public:
    MissionPassRewardCache(const vantel::MissionPassRewardData* data,
                           std::shared_ptr<vantel::cloud::MissionPassRewardData> serverData)
        : _data(data), _serverData(std::move(serverData)) {}

    int Id() const;
    int MissionPassId() const;
    /// The reward of the pass's holders.
    int PassRewardMailBundleId() const;
    /// The free reward.
    int RewardMailBundleId() const;
    bool IsRewarded() const { return _serverData->isRewarded; }
    bool IsPassRewarded() const { return _serverData->isPassRewarded; }
    /// As the server counts it, which may differ from the row.
    int LevelUpExp() const { return _serverData->levelUpExp; }

private:
    const vantel::MissionPassRewardData* _data;  // null when the table has no row of the id
    std::shared_ptr<vantel::cloud::MissionPassRewardData> _serverData;
};

/// One mission of a pass and its progress.
class MissionPassMissionCache {
public:
    MissionPassMissionCache(const vantel::MissionPassMissionData* data,
                            std::shared_ptr<vantel::cloud::MissionPassMissionData> serverData)
        : _data(data), _serverData(std::move(serverData)) {}

    int Id() const;
    int MissionPassId() const;
    std::string Title() const;
    int Exp() const { return _serverData->exp; }
    vantel::MissionPassMissionType missionType() const;
    int missionValue() const { return _serverData->missionValue; }
    bool PassOnlyMission() const { return _serverData->passOnlyMission; }
    int ProcessAmount() const { return _serverData->processAmount; }
    bool IsRewarded() const { return _serverData->isRewarded; }
    /// Taken missions sort after open ones.
    int SortingOrder() const;
    bool CanReceive() const { return ProcessAmount() >= missionValue(); }
    void InitProcessAmount() { _serverData->processAmount = 0; }
    /// Adds to the count; a report past its range fills it rather than wrapping round.
    void SetProcessAmount(int64_t amount);

private:
    const vantel::MissionPassMissionData* _data;  // null when the table has no row of the id
    std::shared_ptr<vantel::cloud::MissionPassMissionData> _serverData;
};

/// One mission pass: its row joined with the server's record of it, which it lacks until one arrives.
class MissionPassCache : public PassOfferCache {
public:
    explicit MissionPassCache(const vantel::MissionPassData& data) : PassOfferCache(data), _data(&data) {}

    int PriceCurrencyAmount() const { return _data->priceCurrencyAmount; }
    const std::string& ProductId() const { return _data->productId; }
    TextId HelpLmk() const { return _data->helpLmk; }
    vantel::MissionPassType MissionPassType() const { return _data->missionPassType; }
    float WorthValue() const { return _data->worthValue; }
    int ExpPerBonusReward() const { return _data->expPerBonusReward; }
    int BonusRewardCount() const { return _data->bonusRewardCount; }

    std::string IconResName() const;
    /// The icon in the mission pass atlas.
    std::string IconSprite() const { return IconResName(); }

    int Exp() const;
    int RestExp() const;
    int AlreadyReceivedBonusRewardCount() const;
    int BonusRewardLimit() const;
    int CanReceivedBonusRewardCount() const;
    bool IsPassActive() const;
    bool GetHasPass() const { return IsPassActive(); }
    /// The server's level, within the levels that it listed.
    int Level() const;
    /// In Korean time; now when the server gave none.
    DateTime StartTime() const;
    DateTime EndTime() const;
    /// Negative once the pass has ended.
    TimeSpan LeftTimeEnd() const;

    std::shared_ptr<MissionPassRewardCache> CurMissionPassRewardCache() const;
    std::shared_ptr<MissionPassRewardCache> NextMissionPassRewardCache() const;
    std::shared_ptr<MissionPassRewardCache> BeforeMissionPassRewardCache() const;
    std::shared_ptr<MissionPassRewardCache> LastMissionPassRewardCache() const;
    bool IsMaxLevel() const;
    /// A growth pass opens once the training chain is done; the others are always open.
    bool IsOpen() const;
    /// "Active" in green or "Inactive" in red, for the lists.
    std::string GetStateText() const;

    /// Takes the record and rebuilds the levels and missions from it.
    void UpdateServerData(std::shared_ptr<vantel::ServerDataMissionPass> serverData);

    /// The levels in the server's order, so that a level is its index; and the missions.
    std::vector<std::shared_ptr<MissionPassRewardCache>> MissionPassRewards;
    std::vector<std::shared_ptr<MissionPassMissionCache>> MissionPassMissions;

private:
    std::shared_ptr<MissionPassRewardCache> RewardAt(int index) const;

    const vantel::MissionPassData* _data;
    std::shared_ptr<vantel::ServerDataMissionPass> _serverData;
};

/// Mission passes: timed tracks whose levels the player earns by the pass's missions. Each level pays a free
/// reward and one for the pass's buyers, and experience beyond the last pays bonus rewards that the server
/// counts. The server keeps the whole state; this joins it with the pass rows, runs the pass's requests and
/// hands the rewards to the player.
class MissionPass {
public:
    /// One per `missionPassData` row, in table order, and any pass the server adds.
    static inline Resettable<std::vector<std::shared_ptr<MissionPassCache>>> MissionPassCaches;
    /// Nothing in the game reads it.
    static inline Resettable<bool> CanReceiveReward;
    static inline Resettable<Signal<>> OnChange;
    /// The first cache of an id.
    static inline Resettable<OrderedMap<int, std::shared_ptr<MissionPassCache>>> MissionPassByIdMap;

    /// Null for an id without a pass.
    static std::shared_ptr<MissionPassCache> GetMissionPassCacheById(int missionPassId);
    static void SetCanReceiveReward(bool value) { *CanReceiveReward = value; }

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetMyMissionPass& res);
    static void InitMissionPassList();
    static void UpdateMissionPassList(const vantel::ServerDataMissionPass& missionPasses);
    /// The first unfinished mission of the type in a pass that runs now.
    static std::shared_ptr<MissionPassMissionCache> GetMissionCacheOnDuration(
        vantel::MissionPassMissionType missionType);
    /// At each new day: the progress starts again and the server's is fetched.
    static void InitMissionPassMission();
    static void OnChangeMissionPass();
    static void OpenMissionPassPurchaseInfoPopUp(int missionPassId);

    static Task<std::optional<vantel::ResponseGetMyMissionPass>> AsyncGetMyMissionPass();
    /// Sends nothing while no running pass has an unfinished mission of the type.
    static Task<> AsyncMissionPassClearMission(vantel::MissionPassMissionType missionType,
                                               int64_t processAmount, int64_t totalProcessAmount);
    static Task<vantel::ServerDataMissionPass> AsyncMissionPassMissionReward(int missionPassId,
                                                                             int missionId);
    /// The level's rewards are received and shown in the result grid.
    static Task<vantel::ServerDataMissionPass> AsyncMissionPassLevelReward(int missionPassId);
    static Task<vantel::ServerDataMissionPass> AsyncMissionPassBonusReward(int missionPassId);
    /// True when the server sold it; the caller fetches the passes again.
    static Task<bool> AsyncPurchaseMissionPass(int missionPassId);

private:
    static void AddCache(std::shared_ptr<MissionPassCache> cache);
    static void ShowRewards(const vantel::ServerDataMissionPass& res);
};

}  // namespace ember::Player
