/*
 * Defines the row of one monster relationship card, whose stats all sit in the same row.
 */
#pragma once

#include "tables/format/ITableData.h"
#include "tables/types/StatType.h"

namespace ember {

/// A monster relationship card: six stats and a buff.
struct MonsterRelationshipInfoData : ITableData<MonsterRelationshipInfoData> {
    int64_t Id = 0;
    int Tier = 0;
    int Order = 0;
    int MonsterId = 0;
    // The plain type name works because no member here is called StatType; structs that have such
    // a member must write ember::StatType.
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
    StatType StatType6{};
    double StatValue6 = 0;
    StatType BuffStatType{};
    double BuffStatValue = 0;
    // Only the buff has an increase; the six stats above are single values.
    double AddBuffStatValue = 0;
};

}  // namespace ember
