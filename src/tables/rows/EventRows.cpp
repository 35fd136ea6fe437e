/*
 * Names the columns of the attendance and event tables. DrawEventInfoData's Chance is cumulative:
 * rows of 200000 then 500000 in one level mean 20% and 30%.
 */
#include "tables/rows/EventRows.h"

#include "tables/format/Columns.h"

namespace ember {

// Days of one board are separate rows that share a GroupId.
TABLE_COLUMNS(AttendanceInfoData, Id, GroupId, ResName, Day, RewardItemId, RewardItemCount)

TABLE_COLUMNS(EventInfoData, Id, EventType, Value, RewardId, RewardValue, AddRewardId, AddRewardValue)

TABLE_COLUMNS(DrawEventInfoData, Id, Level, Order, ItemId, ItemCount, Chance)

TABLE_COLUMNS(UseItemEventInfoData, Id, Level, EventType, Desc, TargetValue, RewardId, RewardCount)

}  // namespace ember
