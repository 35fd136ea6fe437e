#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/StatType.h"

namespace ember {

/// An aide, with its five stats and the synergy of its artifacts.
struct AideInfoData : ITableData<AideInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string ResName;
    int ArtifactGroupNo = 0;
    StatType ArtifactSynergeStatType{};
    double ArtifactSynergeStatValue = 0;
    StatType StatType1{};
    double StatValue1 = 0;
    StatType StatType2{};
    double StatValue2 = 0;
    StatType StatType3{};
    double StatValue3 = 0;
    StatType StatType4{};
    double StatValue4 = 0;
    StatType StatType5{};
    double StatValue5 = 0;
};

/// An artifact: three stats of its own and two that it endows.
struct ArtifactInfoData : ITableData<ArtifactInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string ResName;
    int GroupNo = 0;
    int Grade = 0;
    StatType StatType1{};
    double StatValue1 = 0;
    double AddStatValue1 = 0;
    StatType StatType2{};
    double StatValue2 = 0;
    double AddStatValue2 = 0;
    StatType StatType3{};
    double StatValue3 = 0;
    double AddStatValue3 = 0;
    StatType EndawmentStatType1{};
    double EndawmentStatValue1 = 0;
    double AddEndawmentStatValue1 = 0;
    StatType EndawmentStatType2{};
    double EndawmentStatValue2 = 0;
    double AddEndawmentStatValue2 = 0;
};

/// One level of an aide's potion.
struct PotionInfoData : ITableData<PotionInfoData> {
    int64_t Id = 0;
    int64_t AideId = 0;
    std::string ResName;
    int GroupNo = 0;
    int Order = 0;
    int Level = 0;
    ember::StatType StatType{};
    double StatValue = 0;
};

}  // namespace ember
