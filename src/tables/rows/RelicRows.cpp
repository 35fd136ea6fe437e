/*
 * Names the columns of the relic tables.
 */
#include "tables/rows/RelicRows.h"

#include "tables/format/Columns.h"

namespace ember {

// The lower-case costId matches the member's spelling, which C++ compares by case, so both must
// change together.
TABLE_COLUMNS(RelicInfoData, Id, RelicType, Name, IconResName, PrefabResName, Level, costId, CostValue,
              StatType1, StatValue1, StatType2, StatValue2, StatType3, StatValue3, ActivateRelicType)

TABLE_COLUMNS(SpecialRelicInfoData, Id, Name, IconResName, PageNo, Order, StatType, StatValue, AddStatValue)

}  // namespace ember
