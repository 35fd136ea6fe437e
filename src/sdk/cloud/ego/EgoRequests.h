#pragma once

#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/ego/EgoRecords.h"

namespace ember::vantel {

/// The character's egos and the demon ego. Equip and unequip answer with the bare envelope, and the
/// callers read the list again after a success.
class EgoRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetDemonEgo> RequestGetDemonEgo(CancellationToken token) const;
    Task<ResponseGetDemonEgo> GetDemonEgo(CancellationToken token) const { return RequestGetDemonEgo(token); }

    /// Invests without an amount, which the server reads as all that the level still needs.
    Task<ResponseApplyDemonEgo> RequestApplyDemonEgo(CancellationToken token) const;
    Task<ResponseApplyDemonEgo> ApplyDemonEgo(CancellationToken token) const {
        return RequestApplyDemonEgo(token);
    }

    Task<ResponseApplyDemonEgo> RequestPartialApplyDemonEgo(int costAmount, CancellationToken token) const;
    Task<ResponseApplyDemonEgo> PartialApplyDemonEgo(int costAmount, CancellationToken token) const {
        return RequestPartialApplyDemonEgo(costAmount, token);
    }

    Task<ResponseGetEgoList> RequestGetEgoList(CancellationToken token) const;
    Task<ResponseGetEgoList> GetEgoList(CancellationToken token) const { return RequestGetEgoList(token); }

    /// `level` is the ego's level before the upgrade.
    Task<ResponseUpgradeEgo> RequestUpgradeEgo(int egoId, int level, CancellationToken token) const;
    Task<ResponseUpgradeEgo> UpgradeEgo(int egoId, int level, CancellationToken token) const {
        return RequestUpgradeEgo(egoId, level, token);
    }

    Task<ResponseBase> RequestEquipEgo(int egoId, CancellationToken token) const;
    Task<ResponseBase> EquipEgo(int egoId, CancellationToken token) const {
        return RequestEquipEgo(egoId, token);
    }

    Task<ResponseBase> RequestUnEquipEgo(int egoId, CancellationToken token) const;
    Task<ResponseBase> UnEquipEgo(int egoId, CancellationToken token) const {
        return RequestUnEquipEgo(egoId, token);
    }

    Task<EgoDungeonDto> RequestGetEgoDungeon(CancellationToken token) const;
    Task<EgoDungeonDto> GetEgoDungeon(CancellationToken token) const { return RequestGetEgoDungeon(token); }

    /// `level` is the dungeon level that the player cleared.
    Task<ResponseEgoDungeonClear> RequestEgoDungeonClear(int level, CancellationToken token) const;
    Task<ResponseEgoDungeonClear> EgoDungeonClear(int level, CancellationToken token) const {
        return RequestEgoDungeonClear(level, token);
    }

    Task<ResponseEgoDungeonClear> RequestEgoDungeonDailyRewardReceive(int rewardType,
                                                                      CancellationToken token) const;
    Task<ResponseEgoDungeonClear> EgoDungeonDailyRewardReceive(int rewardType,
                                                               CancellationToken token) const {
        return RequestEgoDungeonDailyRewardReceive(rewardType, token);
    }
    /// The free rewards and then the ad rewards to take now.
    Task<ResponseEgoDungeonClear> RequestEgoDungeonDailyRewardReceive(const std::vector<int>& rewardCount,
                                                                      CancellationToken token) const;
    Task<ResponseEgoDungeonClear> EgoDungeonDailyRewardReceive(const std::vector<int>& rewardCount,
                                                               CancellationToken token) const {
        return RequestEgoDungeonDailyRewardReceive(rewardCount, token);
    }

    Task<EgoDungeonRankingDto> RequestGetEgoDungeonRanking(CancellationToken token) const;
    Task<EgoDungeonRankingDto> GetEgoDungeonRanking(CancellationToken token) const {
        return RequestGetEgoDungeonRanking(token);
    }
};

}  // namespace ember::vantel
