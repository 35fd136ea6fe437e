/*
 * Defines `ColumnsOf` for three row types. The first name is the key column, and the order is the
 * one in which `Set` takes its cells. Each name must be spelled as the member is, since the macro
 * uses it both as text and as an expression.
 */
#include "tables/rows/AideRows.h"

#include "tables/format/Columns.h"

namespace ember {

TABLE_COLUMNS(AideInfoData, Id, Name, ResName, ArtifactGroupNo, ArtifactSynergeStatType,
              ArtifactSynergeStatValue, StatType1, StatValue1, StatType2, StatValue2, StatType3, StatValue3,
              StatType4, StatValue4, StatType5, StatValue5)

TABLE_COLUMNS(ArtifactInfoData, Id, Name, ResName, GroupNo, Grade, StatType1, StatValue1, AddStatValue1,
              StatType2, StatValue2, AddStatValue2, StatType3, StatValue3, AddStatValue3, EndawmentStatType1,
              EndawmentStatValue1, AddEndawmentStatValue1, EndawmentStatType2, EndawmentStatValue2,
              AddEndawmentStatValue2)

TABLE_COLUMNS(PotionInfoData, Id, AideId, ResName, GroupNo, Order, Level, StatType, StatValue)

}  // namespace ember
