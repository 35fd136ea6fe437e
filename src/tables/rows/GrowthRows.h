#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/PromotionType.h"
#include "tables/types/StatType.h"
#include "tables/types/UserPassiveType.h"

namespace ember {

/// The experience that it takes to leave a player level.
struct LevelInfoData : ITableData<LevelInfoData> {
    int64_t Level = 0;
    double LevelUpExp = 0;

    int64_t GetKey() const { return Level; }
};

/// A roll that an ability slot can make.
struct AbilityStatInfoData : ITableData<AbilityStatInfoData> {
    int64_t Id = 0;
    int Level = 0;
    int Grade = 0;
    ember::StatType StatType{};
    double StatValue = 0;
    int Chance = 0;  // Draw weight among the rows of the same stat.
};

/// A stat that can be upgraded.
struct StatUpgradeInfoData : ITableData<StatUpgradeInfoData> {
    int64_t Id = 0;  // A `StatUpgradeType`.
    ember::StatType StatType{};
    std::string ResName;
    double Value = 0;  // Gained per level.
    int MaxLevel = 0;
};

/// The stat that a stat book grants.
struct StatBookInfoData : ITableData<StatBookInfoData> {
    int64_t Id = 0;
    int Grade = 0;
    ember::StatType StatType{};
    double StatValue = 0;
};

/// A passive of the character.
struct UserPassiveInfoData : ITableData<UserPassiveInfoData> {
    int64_t Id = 0;  // A `UserPassiveType`.
    TextId Name;
    TextId Desc;
    int DescFormatCount = 0;
    std::string ResName;
    double Value = 0;
    int MaxLevel = 0;
};

/// A step of dark power. The player picks one of its three passives.
struct DarkPowerInfoData : ITableData<DarkPowerInfoData> {
    int64_t Id = 0;
    int Order = 0;
    UserPassiveType PassiveType1{};
    int PassiveLevel1 = 0;
    UserPassiveType PassiveType2{};
    int PassiveLevel2 = 0;
    UserPassiveType PassiveType3{};
    int PassiveLevel3 = 0;
    int ActivateLevel = 0;
};

/// A stat of mysteric power, with its value at each level.
struct MystericPowerInfoData : ITableData<MystericPowerInfoData> {
    int64_t Id = 0;
    int GroupNo = 0;
    ember::StatType StatType{};
    double StatValue1 = 0;
    double StatValue2 = 0;
    double StatValue3 = 0;
    double StatValue4 = 0;
    double StatValue5 = 0;
    double StatValue6 = 0;
    double StatValue7 = 0;
    double StatValue8 = 0;
    double StatValue9 = 0;
    double StatValue10 = 0;
    double StatValue11 = 0;
    double StatValue12 = 0;
    double StatValue13 = 0;
    double StatValue14 = 0;
    double StatValue15 = 0;
};

/// A promotion step and the two stats that it grants.
struct PromotionInfoData : ITableData<PromotionInfoData> {
    int64_t Id = 0;
    TextId Name;
    int PromotionNo = 0;
    ember::PromotionType PromotionType{};
    int Tier = 0;
    StatType StatType1{};
    double StatValue1 = 0;
    StatType StatType2{};
    double StatValue2 = 0;
    int ActivateLevel = 0;
};

/// A stat that a promotion can roll.
struct PromotionStatInfoData : ITableData<PromotionStatInfoData> {
    int64_t Id = 0;
    ember::StatType StatType{};
    double StatValue = 0;
    int Chance = 0;
};

/// One trait of a trait group.
struct TraitInfoData : ITableData<TraitInfoData> {
    int64_t Id = 0;
    int GroupId = 0;
    int TraitNo = 0;
    std::string ResName;
    ember::StatType StatType{};
    double BaseStatValue = 0;
    double AddStatValue = 0;
    int CostValue = 0;
    int MaxLevel = 0;
};

}  // namespace ember
