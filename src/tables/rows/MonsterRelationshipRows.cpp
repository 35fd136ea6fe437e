/*
 * Names the columns of the monster relationship card table.
 */
#include "tables/rows/MonsterRelationshipRows.h"

#include "tables/format/Columns.h"

namespace ember {

// Six numbered stat pairs come first, then the buff, which alone has an added value.
TABLE_COLUMNS(MonsterRelationshipInfoData, Id, Tier, Order, MonsterId, StatType1, StatValue1, StatType2,
              StatValue2, StatType3, StatValue3, StatType4, StatValue4, StatType5, StatValue5, StatType6,
              StatValue6, BuffStatType, BuffStatValue, AddBuffStatValue)

}  // namespace ember
