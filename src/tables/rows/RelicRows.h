#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/StatType.h"

namespace ember {

/// One level of a relic, with the cost of reaching it.
struct RelicInfoData : ITableData<RelicInfoData> {
    int64_t Id = 0;
    int RelicType = 0;
    TextId Name;
    std::string IconResName;
    std::string PrefabResName;
    int Level = 0;
    int64_t costId = 0;
    double CostValue = 0;
    StatType StatType1{};
    double StatValue1 = 0;
    StatType StatType2{};
    double StatValue2 = 0;
    StatType StatType3{};
    double StatValue3 = 0;
    int ActivateRelicType = 0;  // The relic that must be at its last level first, or 0.
};

/// A special relic and its place in the relic book.
struct SpecialRelicInfoData : ITableData<SpecialRelicInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string IconResName;
    int PageNo = 0;
    int Order = 0;
    ember::StatType StatType{};
    double StatValue = 0;
    double AddStatValue = 0;
};

}  // namespace ember
