/*
 * Names the columns of the table of dishes.
 */
#include "tables/rows/FoodRows.h"

#include "tables/format/Columns.h"

namespace ember {

// The second stat repeats the four columns of the first, with a 2 at the end.
TABLE_COLUMNS(FoodInfoData, Id, Name, ResName, GroupNo, Order, Grade, MakingCostId, MakingCost, StatType,
              StatValue, AddStatValue, PowStatValue, StatType2, StatValue2, AddStatValue2, PowStatValue2,
              ItemId, Price, Chance)

}  // namespace ember
