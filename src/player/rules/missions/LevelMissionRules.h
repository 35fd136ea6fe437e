#pragma once

#include "player/rules/Rules.h"
#include "tables/types/LevelMissionType.h"

namespace ember {

struct UserLevelMissionInfo;

/// The missions that are handed out as the character levels up.
class LevelMissionRules : public Rules {
public:
    using Rules::Rules;

    std::vector<UserLevelMissionInfo*> GetUserLevelMissionDataListWithSorting() const;
    void AddLevelMissionValue(LevelMissionType missionType, int64_t subMissionValue, int64_t addValue);
    void SetLevelMissionValue(LevelMissionType missionType, int64_t subMissionValue, int64_t value);
    bool RefreshLevelMission();
    void RemoveDisabledLevelMission();
};

}  // namespace ember
