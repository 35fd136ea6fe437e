#pragma once

#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/GameEventType.h"
#include "tables/types/UseItemEventType.h"

namespace ember {

/// One day of an attendance board.
struct AttendanceInfoData : ITableData<AttendanceInfoData> {
    int64_t Id = 0;
    int64_t GroupId = 0;
    std::string ResName;
    int Day = 0;
    int64_t RewardItemId = 0;
    double RewardItemCount = 0;
};

/// A goal of the game events.
struct EventInfoData : ITableData<EventInfoData> {
    int64_t Id = 0;
    GameEventType EventType{};
    int Value = 0;
    int64_t RewardId = 0;
    double RewardValue = 0;
    int64_t AddRewardId = 0;
    double AddRewardValue = 0;
};

/// A prize of the draw event.
struct DrawEventInfoData : ITableData<DrawEventInfoData> {
    int64_t Id = 0;
    int Level = 0;
    int Order = 0;
    int64_t ItemId = 0;
    double ItemCount = 0;
    int Chance = 0;  // Cumulative within the level, in millionths.
};

/// A goal of the use-item event.
struct UseItemEventInfoData : ITableData<UseItemEventInfoData> {
    int64_t Id = 0;
    int Level = 0;
    UseItemEventType EventType{};
    TextId Desc;
    int64_t TargetValue = 0;
    int64_t RewardId = 0;
    double RewardCount = 0;
};

}  // namespace ember
