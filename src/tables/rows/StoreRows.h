#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/BlackMarketIncludeConditionType.h"
#include "tables/types/IAPItemType.h"
#include "tables/types/LimitItemType.h"
#include "tables/types/StoreItemType.h"

namespace ember {

/// A store product.
struct StoreInfoData : ITableData<StoreInfoData> {
    int64_t Id = 0;
    TextId Name;
    TextId Desc;
    StoreItemType StoreType{};
    std::string ResName;
    int64_t ActivateId = 0;  // The product that must be bought first, or 0.
    int64_t PaidItemId = 0;
    double PaidItemCount = 0;
    IAPItemType CashItemType{};  // Anything but `NONE` is sold for money.
    int64_t SellItemId = 0;
    double SellItemCount = 0;
    int SellItemUpgrade = 0;
    int LimitedLevel = 0;     // Lowest player level, or 0.
    int LimitedMaxLevel = 0;  // Highest player level, or 0.
    ember::LimitItemType LimitItemType{};
    int LimitItemCount = 0;
    int64_t StartTime = 0;  // Server-time ticks, or 0.
    int64_t EndTime = 0;    // Server-time ticks, or 0.
    bool ShowGlow = false;
    bool IsShow = false;
    bool NeedRescaled = false;  // Draws the icon smaller.
    float WorthValue = 0;       // The percentage on the sticker, or 0.
};

/// An offer that the black market can draw.
struct BlackMarketInfoData : ITableData<BlackMarketInfoData> {
    int64_t Id = 0;
    TextId TitleText;
    std::string ResName;
    int64_t ItemId = 0;
    double Count = 0;
    int MinLevel = 0;
    int MaxLevel = 0;
    double CostFreeGem = 0;
    double CostRedgem = 0;
    double MinDiscountPercent = 0;
    double MaxDiscountPercent = 0;
    int Chance = 0;  // Draw weight.
    BlackMarketIncludeConditionType AddChanceConditionType{};
    int AddChanceConditionValue = 0;
    int AddChance = 0;  // Added to the weight while the condition holds.
    bool IsGlow = false;
};

}  // namespace ember
