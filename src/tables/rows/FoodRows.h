#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/StatType.h"

namespace ember {

/// A dish. Each of its two stats has a base value, an added value and a factor that is raised to its level.
struct FoodInfoData : ITableData<FoodInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string ResName;
    int GroupNo = 0;
    int Order = 0;
    int Grade = 0;
    int64_t MakingCostId = 0;
    double MakingCost = 0;
    ember::StatType StatType{};
    double StatValue = 0;
    double AddStatValue = 0;
    double PowStatValue = 0;
    ember::StatType StatType2{};
    double StatValue2 = 0;
    double AddStatValue2 = 0;
    double PowStatValue2 = 0;
    int64_t ItemId = 0;  // The item that `Price` is paid in when it is sold.
    double Price = 0;
    int Chance = 0;  // Draw weight within the group.
};

}  // namespace ember
