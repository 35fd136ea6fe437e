#pragma once

#include "tables/format/ITableData.h"
#include "tables/types/StatType.h"

namespace ember {

/// Something that a captured castle can produce.
struct SiegeRewardInfoData : ITableData<SiegeRewardInfoData> {
    int64_t Id = 0;
    int64_t ActivateStageId = 0;
    int64_t RewardId = 0;
    double RewardValue = 0;
    int RewardTimeSec = 0;
};

/// The reward for reaching a score in a boss raid.
struct RaidRewardInfoData : ITableData<RaidRewardInfoData> {
    int64_t Id = 0;
    int64_t BossRaidType = 0;  // A `BossRaidType`.
    int Level = 0;
    double Score = 0;
    int64_t RewardId = 0;
    double RewardValue = 0;
};

/// A buff that can be bought in the ordeal dungeon.
struct OrdealDungeonBuffInfoData : ITableData<OrdealDungeonBuffInfoData> {
    int64_t Id = 0;
    int ActivateCondition = 0;  // The clears that it takes to be offered.
    int64_t CostId = 0;
    double CostValue = 0;
    ember::StatType StatType{};
    double StatValue = 0;
};

}  // namespace ember
