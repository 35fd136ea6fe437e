/*
 * Lists the columns of soldiers, their traits and their soul stones. Trait and soul stone rows
 * each name their soldier in SoldierId, so the soldier row itself holds no list of them.
 */
#include "tables/rows/SoldierRows.h"

#include "tables/format/Columns.h"

namespace ember {

TABLE_COLUMNS(SoldierInfoData, Id, Name, IconResName, ResName, ItemType1, ItemType2, StatType1, StatType2,
              StatType3, StatType4, StatType5, StatType6, IsShow)

TABLE_COLUMNS(SoldierTraitInfoData, Id, SoldierId, Order, StatType, StatValue1, StatValue2, StatValue3,
              StatValue4, StatValue5, StatValue6)

TABLE_COLUMNS(SoulStoneInfoData, Id, Name, ResName, SoldierId, Grade, Order, StatType1, StatValue1, StatType2,
              StatValue2, Chance)

}  // namespace ember
