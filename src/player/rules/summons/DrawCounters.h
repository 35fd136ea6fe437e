#pragma once

#include "tables/types/AchievementType.h"
#include "tables/types/LevelMissionType.h"
#include "tables/types/MissionType.h"
#include "tables/types/QuestType.h"
#include "tables/types/TrainingMissionType.h"

namespace ember {

class PlayerState;

/// The goals that count the draws of one summon.
struct DrawCounters {
    QuestType quest;
    MissionType dayMission;
    TrainingMissionType trainingMission;
    AchievementType achievement;
    LevelMissionType levelMission;

    void CountDraw(PlayerState& state) const;
};

}  // namespace ember
