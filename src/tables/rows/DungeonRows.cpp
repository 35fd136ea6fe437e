/*
 * Names the columns of the siege, raid and ordeal dungeon tables, in the order their structs
 * declare them.
 */
#include "tables/rows/DungeonRows.h"

#include "tables/format/Columns.h"

namespace ember {

TABLE_COLUMNS(SiegeRewardInfoData, Id, ActivateStageId, RewardId, RewardValue, RewardTimeSec)

TABLE_COLUMNS(RaidRewardInfoData, Id, BossRaidType, Level, Score, RewardId, RewardValue)

TABLE_COLUMNS(OrdealDungeonBuffInfoData, Id, ActivateCondition, CostId, CostValue, StatType, StatValue)

}  // namespace ember
