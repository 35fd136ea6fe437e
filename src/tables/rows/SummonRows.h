#pragma once

#include "tables/format/ITableData.h"
#include "tables/types/GachaType.h"

namespace ember {

/// One entry of a group that is granted whole when its box is opened.
struct SummonItemInfoData : ITableData<SummonItemInfoData> {
    int64_t Id = 0;
    int GroupNo = 0;
    int64_t ItemId = 0;
    int Upgrade = 0;
    double ItemCount = 0;
};

/// One rune of a rune box.
struct SummonRuneInfoData : ITableData<SummonRuneInfoData> {
    int64_t Id = 0;
    int GroupNo = 0;
    int64_t RuneId = 0;
};

/// The draw weight of one grade at one summon level.
struct GachaLevelInfoData : ITableData<GachaLevelInfoData> {
    int64_t Id = 0;
    GachaType Type{};
    int Level = 0;
    int GradeOrTier = 0;  // The tier for monster relationships, else the grade.
    int Chance = 0;
};

/// One possible result of an item box, with its draw weight.
struct GachaItemBoxInfoData : ITableData<GachaItemBoxInfoData> {
    int64_t Id = 0;
    int GroupNo = 0;
    int ItemIndex = 0;
    int64_t ItemId = 0;
    int Upgrade = 0;
    double ItemCount = 0;
    int Chance = 0;
};

/// One possible result of a doll box, with its draw weight.
struct GachaDollBoxInfoData : ITableData<GachaDollBoxInfoData> {
    int64_t Id = 0;
    int GroupNo = 0;
    int Index = 0;
    int64_t DollId = 0;
    int Chance = 0;
};

}  // namespace ember
