#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/ItemType.h"
#include "tables/types/StatType.h"

namespace ember {

/// A soldier: the two kinds of equipment that it wears, and its six stats.
struct SoldierInfoData : ITableData<SoldierInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string IconResName;
    std::string ResName;
    ItemType ItemType1{};
    ItemType ItemType2{};
    StatType StatType1{};
    StatType StatType2{};
    StatType StatType3{};
    StatType StatType4{};
    StatType StatType5{};
    StatType StatType6{};
    bool IsShow = false;
};

/// A trait of a soldier, with its six values.
struct SoldierTraitInfoData : ITableData<SoldierTraitInfoData> {
    int64_t Id = 0;
    int SoldierId = 0;
    int Order = 0;
    ember::StatType StatType{};
    double StatValue1 = 0;
    double StatValue2 = 0;
    double StatValue3 = 0;
    double StatValue4 = 0;
    double StatValue5 = 0;
    double StatValue6 = 0;
};

/// A soul stone of a soldier.
struct SoulStoneInfoData : ITableData<SoulStoneInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string ResName;
    int64_t SoldierId = 0;
    int Grade = 0;
    int Order = 0;
    StatType StatType1{};
    double StatValue1 = 0;
    StatType StatType2{};
    double StatValue2 = 0;
    int Chance = 0;  // Draw weight.
};

}  // namespace ember
