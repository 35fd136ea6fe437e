/*
 * Names the columns of the quest, mission and achievement tables. LevelMissionInfoData has no Id
 * and is keyed by ActivateLevel. Its other columns are all bool flags, even those whose names end
 * in Count: they tell whether a kind of mission is open, not how many it asks for.
 */
#include "tables/rows/MissionRows.h"

#include "tables/format/Columns.h"

namespace ember {

// The target columns and LevelInterval are whole numbers, while both reward counts are doubles.
TABLE_COLUMNS(QuestInfoData, Id, TitleText, ActivateLevel, Value, AddValuePerLevelInterval, LevelInterval,
              RewardId, BaseRewardCount, AddRewardCountPerLevel5)

TABLE_COLUMNS(MissionInfoData, Id, Name, Value, RewardId, RewardValue)

TABLE_COLUMNS(TrainingMissionInfoData, Id, MissionNo, Title, MissionType, Desc, MissionSubValue, MissionValue,
              ShowTutorial, RewardId1, RewardSubValue1, RewardValue1, RewardId2, RewardSubValue2,
              RewardValue2, RewardId3, RewardSubValue3, RewardValue3)

TABLE_COLUMNS(LevelMissionInfoData, ActivateLevel, ArriveStage, ClearStage, AchieveLevel, KillMonsterCount,
              UpgradeStatCount, MaxPromotionLevel, MythAbilityCount, ManufactureItemCount, UpgradeItemCount,
              CraftingItemCount, UpgradeSkillCount, ComposeDollCount, GachaDollCount, GachaRuneCount,
              GachaAttackSkillCount, TotalItemCollectionCompleteCount, RuneUpgradeCount, RuneComposeCount,
              TotalAppleOfLifeCount, GachaSkillStone)

TABLE_COLUMNS(AchievementInfoData, Id, Title, Level, AchievementType, Desc, TargetValue, RewardId,
              RewardCount)

}  // namespace ember
