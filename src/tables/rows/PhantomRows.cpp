/*
 * Names the columns of the phantom tables.
 */
#include "tables/rows/PhantomRows.h"

#include "tables/format/Columns.h"

namespace ember {

// The five passive slots hold only stat types; the values stand in PhantomPassiveInfoData, one row
// for each level.
TABLE_COLUMNS(PhantomInfoData, Id, Name, Grade, Order, ActivateLevel, ResName, IconResName, StatType1,
              StatValue1, StatType2, StatValue2, StatType3, StatValue3, GachaChance, PassiveStatType1,
              PassiveStatType2, PassiveStatType3, PassiveStatType4, PassiveStatType5, IsShow)

TABLE_COLUMNS(PhantomPassiveInfoData, Id, ResName, StatType, StatValue, Level)

}  // namespace ember
