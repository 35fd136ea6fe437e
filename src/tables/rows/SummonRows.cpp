/*
 * Lists the columns of box contents and summon weights. Rows of one box share a GroupNo, while
 * GachaLevelInfoData goes by Type and Level instead.
 */
#include "tables/rows/SummonRows.h"

#include "tables/format/Columns.h"

namespace ember {

TABLE_COLUMNS(SummonItemInfoData, Id, GroupNo, ItemId, Upgrade, ItemCount)

TABLE_COLUMNS(SummonRuneInfoData, Id, GroupNo, RuneId)

TABLE_COLUMNS(GachaLevelInfoData, Id, Type, Level, GradeOrTier, Chance)

TABLE_COLUMNS(GachaItemBoxInfoData, Id, GroupNo, ItemIndex, ItemId, Upgrade, ItemCount, Chance)

TABLE_COLUMNS(GachaDollBoxInfoData, Id, GroupNo, Index, DollId, Chance)

}  // namespace ember
