#pragma once

#include "player/rules/Rules.h"
#include "tables/types/TrainingMissionType.h"

namespace ember {

/// The chain of missions that teaches the game.
class TrainingMissionRules : public Rules {
public:
    using Rules::Rules;

    void AddTrainingMissionValue(TrainingMissionType type, int64_t subMissionValue, int64_t addValue);
    bool CheckEquipSkillAllQuest(bool checkMissionType);
    bool CheckUpgradeRuneAllQuest(bool checkMissionType);
    bool CheckUpgradeRuneAllPlusQuest(bool checkMissionType, int upgradeValue);
    bool IsLastTrainingMission() const;
    void MoveToNextTrainingMission();
    int64_t GetRemainTutorialAddRewardTime() const;
};

}  // namespace ember
