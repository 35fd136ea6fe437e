#pragma once

#include "player/rules/Rules.h"
#include "tables/types/MissionType.h"

namespace ember {

/// The missions that start afresh each day.
class DayMissionRules : public Rules {
public:
    using Rules::Rules;

    int64_t GetDayMissionValue(MissionType type) const;
    void SetDayMission(MissionType type, int64_t value);
    void AddMissionValue(MissionType type, int64_t addValue);
    void ResetDayMission();
};

}  // namespace ember
