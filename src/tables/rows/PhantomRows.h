#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/StatType.h"

namespace ember {

/// A phantom, with its stats and five passive slots.
struct PhantomInfoData : ITableData<PhantomInfoData> {
    int64_t Id = 0;
    TextId Name;
    int Grade = 0;
    int Order = 0;
    int ActivateLevel = 0;  // The summon level from which it can be drawn.
    std::string ResName;
    std::string IconResName;
    StatType StatType1{};
    double StatValue1 = 0;
    StatType StatType2{};
    double StatValue2 = 0;
    StatType StatType3{};
    double StatValue3 = 0;
    int GachaChance = 0;  // Draw weight.
    StatType PassiveStatType1{};
    StatType PassiveStatType2{};
    StatType PassiveStatType3{};
    StatType PassiveStatType4{};
    StatType PassiveStatType5{};
    bool IsShow = false;
};

/// The value of a phantom's passive at one level.
struct PhantomPassiveInfoData : ITableData<PhantomPassiveInfoData> {
    int64_t Id = 0;
    std::string ResName;
    ember::StatType StatType{};
    double StatValue = 0;
    int Level = 0;
};

}  // namespace ember
