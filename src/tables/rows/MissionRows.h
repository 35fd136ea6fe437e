#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/AchievementType.h"
#include "tables/types/TrainingMissionType.h"

namespace ember {

/// A quest whose target and reward grow with the player's level.
struct QuestInfoData : ITableData<QuestInfoData> {
    int64_t Id = 0;
    TextId TitleText;
    int ActivateLevel = 0;
    int Value = 0;
    int AddValuePerLevelInterval = 0;
    int LevelInterval = 0;
    int64_t RewardId = 0;
    double BaseRewardCount = 0;
    double AddRewardCountPerLevel5 = 0;
};

/// A daily mission.
struct MissionInfoData : ITableData<MissionInfoData> {
    int64_t Id = 0;  // A `MissionType`.
    TextId Name;
    int Value = 0;
    int64_t RewardId = 0;
    double RewardValue = 0;
};

/// A step of the training, with up to three rewards.
struct TrainingMissionInfoData : ITableData<TrainingMissionInfoData> {
    int64_t Id = 0;
    int MissionNo = 0;
    TextId Title;
    TrainingMissionType MissionType{};
    TextId Desc;
    int64_t MissionSubValue = 0;  // An item or skill id, by mission type.
    int64_t MissionValue = 0;
    bool ShowTutorial = false;
    int64_t RewardId1 = 0;
    int RewardSubValue1 = 0;  // The upgrade level of a piece of equipment.
    double RewardValue1 = 0;
    int64_t RewardId2 = 0;
    int RewardSubValue2 = 0;
    double RewardValue2 = 0;
    int64_t RewardId3 = 0;
    int RewardSubValue3 = 0;
    double RewardValue3 = 0;
};

/// Which kinds of level mission open at a player level.
struct LevelMissionInfoData : ITableData<LevelMissionInfoData> {
    int64_t ActivateLevel = 0;
    bool ArriveStage = false;
    bool ClearStage = false;
    bool AchieveLevel = false;
    bool KillMonsterCount = false;
    bool UpgradeStatCount = false;
    bool MaxPromotionLevel = false;
    bool MythAbilityCount = false;
    bool ManufactureItemCount = false;
    bool UpgradeItemCount = false;
    bool CraftingItemCount = false;
    bool UpgradeSkillCount = false;
    bool ComposeDollCount = false;
    bool GachaDollCount = false;
    bool GachaRuneCount = false;
    bool GachaAttackSkillCount = false;
    bool TotalItemCollectionCompleteCount = false;
    bool RuneUpgradeCount = false;
    bool RuneComposeCount = false;
    bool TotalAppleOfLifeCount = false;
    bool GachaSkillStone = false;

    int64_t GetKey() const { return ActivateLevel; }
};

/// One level of an achievement.
struct AchievementInfoData : ITableData<AchievementInfoData> {
    int64_t Id = 0;
    TextId Title;
    int Level = 0;
    ember::AchievementType AchievementType{};
    TextId Desc;
    int64_t TargetValue = 0;
    int64_t RewardId = 0;
    double RewardCount = 0;
};

}  // namespace ember
