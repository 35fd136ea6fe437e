/*
 * Lists the columns of store products and black market offers. A member is a column only if it is
 * named here, so a new one has to be added to both the struct and its list.
 */
#include "tables/rows/StoreRows.h"

#include "tables/format/Columns.h"

namespace ember {

TABLE_COLUMNS(StoreInfoData, Id, Name, Desc, StoreType, ResName, ActivateId, PaidItemId, PaidItemCount,
              CashItemType, SellItemId, SellItemCount, SellItemUpgrade, LimitedLevel, LimitedMaxLevel,
              LimitItemType, LimitItemCount, StartTime, EndTime, ShowGlow, IsShow, NeedRescaled, WorthValue)

TABLE_COLUMNS(BlackMarketInfoData, Id, TitleText, ResName, ItemId, Count, MinLevel, MaxLevel, CostFreeGem,
              CostRedgem, MinDiscountPercent, MaxDiscountPercent, Chance, AddChanceConditionType,
              AddChanceConditionValue, AddChance, IsGlow)

}  // namespace ember
