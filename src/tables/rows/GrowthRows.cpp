/*
 * Names the columns of the player growth tables, from experience levels to traits.
 * MystericPowerInfoData keeps the values of fifteen levels side by side in one row, so a sixteenth
 * level takes a new struct member and a new name in its list, not just another row.
 */
#include "tables/rows/GrowthRows.h"

#include "tables/format/Columns.h"

namespace ember {

// Level does the work of an id here: LevelInfoData has no Id, and its GetKey returns Level.
TABLE_COLUMNS(LevelInfoData, Level, LevelUpExp)

TABLE_COLUMNS(AbilityStatInfoData, Id, Level, Grade, StatType, StatValue, Chance)

TABLE_COLUMNS(StatUpgradeInfoData, Id, StatType, ResName, Value, MaxLevel)

TABLE_COLUMNS(StatBookInfoData, Id, Grade, StatType, StatValue)

TABLE_COLUMNS(UserPassiveInfoData, Id, Name, Desc, DescFormatCount, ResName, Value, MaxLevel)

TABLE_COLUMNS(DarkPowerInfoData, Id, Order, PassiveType1, PassiveLevel1, PassiveType2, PassiveLevel2,
              PassiveType3, PassiveLevel3, ActivateLevel)

TABLE_COLUMNS(MystericPowerInfoData, Id, GroupNo, StatType, StatValue1, StatValue2, StatValue3, StatValue4,
              StatValue5, StatValue6, StatValue7, StatValue8, StatValue9, StatValue10, StatValue11,
              StatValue12, StatValue13, StatValue14, StatValue15)

TABLE_COLUMNS(PromotionInfoData, Id, Name, PromotionNo, PromotionType, Tier, StatType1, StatValue1, StatType2,
              StatValue2, ActivateLevel)

TABLE_COLUMNS(PromotionStatInfoData, Id, StatType, StatValue, Chance)

TABLE_COLUMNS(TraitInfoData, Id, GroupId, TraitNo, ResName, StatType, BaseStatValue, AddStatValue, CostValue,
              MaxLevel)

}  // namespace ember
