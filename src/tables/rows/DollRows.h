#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/BossDollType.h"
#include "tables/types/StatType.h"

namespace ember {

/// A doll: three stats that grow with its level, and two bonus stats.
struct DollInfoData : ITableData<DollInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string IconResName;
    std::string ObjectResName;
    int Grade = 0;
    int Step = 0;
    StatType StatType1{};
    double StatValue1 = 0;
    double StatValueUp1 = 0;
    StatType StatType2{};
    double StatValue2 = 0;
    double StatValueUp2 = 0;
    StatType StatType3{};
    double StatValue3 = 0;
    double StatValueUp3 = 0;
    StatType BonusStatType1{};
    double BonusStatValue1 = 0;
    StatType BonusStatType2{};
    double BonusStatValue2 = 0;
};

/// The collection bonus and reward of a doll.
struct DollCollectionInfoData : ITableData<DollCollectionInfoData> {
    int64_t DollId = 0;
    ember::StatType StatType{};
    double BaseStatValue = 0;
    double AddStatValue = 0;
    int64_t RewardId = 0;
    double RewardCount = 0;

    int64_t GetKey() const { return DollId; }
};

/// The look of a boss doll at one evolution step.
struct BossDollInfoData : ITableData<BossDollInfoData> {
    int64_t Id = 0;
    TextId Name;
    BossDollType DollType{};
    int Evolve = 0;
    std::string IconResName;
    std::string PrefabResName;
};

/// A passive of a boss doll, with the cost of its levels.
struct BossDollPassiveInfoData : ITableData<BossDollPassiveInfoData> {
    int64_t Id = 0;
    ember::BossDollType BossDollType{};
    int Order = 0;
    TextId Name;
    std::string ResName;
    ember::StatType StatType{};
    double PassiveValue = 0;
    double AddPassiveValue = 0;
    int MaxPassiveLevel = 0;
    int64_t LevelUpCostId = 0;
    double LevelUpCostValue = 0;
    double LevelUpCostAddValue = 0;
    bool Show = false;
};

}  // namespace ember
