/*
 * Names the columns of the rune tables; RuneCollectionInfoData has no Id and returns RuneId from
 * GetKey.
 */
#include "tables/rows/RuneRows.h"

#include "tables/format/Columns.h"

namespace ember {

TABLE_COLUMNS(RuneInfoData, Id, Name, ResName, RuneType, Grade, StatType1, StatValue1, StatValueAdd1)

TABLE_COLUMNS(RuneStatInfoData, Id, Level, StatType, StatValue)

TABLE_COLUMNS(RuneCollectionInfoData, RuneId, StatType, BaseStatValue, AddStatValue, RewardId, RewardCount)

}  // namespace ember
