#pragma once

#include "player/rules/Rules.h"
#include "tables/types/LevelMissionType.h"

namespace ember {

/// The missions that are handed out as the character levels up.
class LevelMissionRules : public Rules {
public:
    using Rules::Rules;

    void AddLevelMissionValue(LevelMissionType missionType, int64_t subMissionValue, int64_t addValue);
    void SetLevelMissionValue(LevelMissionType missionType, int64_t subMissionValue, int64_t value);
    void RemoveDisabledLevelMission();
};

}  // namespace ember
