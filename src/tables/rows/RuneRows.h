#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/RuneType.h"
#include "tables/types/StatType.h"

namespace ember {

/// A rune and its main stat.
struct RuneInfoData : ITableData<RuneInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string ResName;
    ember::RuneType RuneType{};
    int Grade = 0;
    StatType StatType1{};
    double StatValue1 = 0;
    double StatValueAdd1 = 0;
};

/// The value of a rune's sub-stat at one level.
struct RuneStatInfoData : ITableData<RuneStatInfoData> {
    int64_t Id = 0;
    int Level = 0;
    ember::StatType StatType{};
    double StatValue = 0;
};

/// The collection bonus and reward of a rune.
struct RuneCollectionInfoData : ITableData<RuneCollectionInfoData> {
    int64_t RuneId = 0;
    ember::StatType StatType{};
    double BaseStatValue = 0;
    double AddStatValue = 0;
    int64_t RewardId = 0;
    double RewardCount = 0;

    int64_t GetKey() const { return RuneId; }
};

}  // namespace ember
