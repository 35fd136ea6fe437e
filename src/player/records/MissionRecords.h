#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/json/Fields.h"
#include "player/records/AchievementStateType.h"
#include "player/records/MissionStateType.h"
#include "tables/types/AchievementType.h"
#include "tables/types/LevelMissionType.h"
#include "tables/types/MissionType.h"

namespace ember {

/// One line of achievements.
struct UserAchievementInfo {
    ember::AchievementType AchievementType{};
    int64_t AchievementValue = 0;
    int64_t Id = 0;  // The row of the step now pursued.
    AchievementStateType State{};

    void Describe(Fields& f);
};

/// The present quest, and those that are not to be picked again.
struct UserQuestInfo {
    int64_t CurQuestId = 0;  // 0 for none.
    int CurQuestValue = 0;
    int MaxQuestValue = 0;
    Decimal RewardItemCount;
    OrderedSet<int64_t> UsedQuestSet;

    void Describe(Fields& f);
};

/// A day mission, or the training mission.
struct UserMissionInfo {
    int64_t MissionId = 0;  // Of a day mission, its `MissionType`.
    int64_t MissionValue = 0;
    MissionStateType MissionState{};

    void Describe(Fields& f);
};

/// What is saved as `MISSION`. The times are server ticks.
struct UserMissionSaveData {
    UserQuestInfo questInfo;
    int64_t missionResetTime = 0;
    int64_t tutorialCompleteTime = 0;
    OrderedMap<MissionType, UserMissionInfo> missionMap;
    UserMissionInfo curTrainingMission;  // All zeros while there is none.
    bool hasTrainingMission = false;     // Always true after a load, where id 0 stands for none.

    bool IsValidData() const { return missionResetTime > 0; }
    void AfterLoad() { hasTrainingMission = true; }

    void Describe(Fields& f);
};

/// One level mission.
struct UserLevelMissionInfo {
    int64_t DBKey = 0;
    LevelMissionType MissionType{};
    int ActivatedLevel = 0;
    int64_t SubMissionValue = 0;  // The stage or promotion, for the types that have one.
    int64_t CurMissionValue = 0;
    int64_t TargetMissionValue = 0;
    int64_t CompleteTime = 0;  // Server ticks; 0 until the reward is received.
    Decimal RewardValue;

    void Describe(Fields& f);
};

/// The level missions that are running.
struct UserLevelMissionGroupInfo {
    int LastLevelMissionLevel = 0;  // The last level for which missions were added.
    OrderedMap<int64_t, UserLevelMissionInfo> ActiveMissionMap;  // By key.

    bool IsValidData() const { return LastLevelMissionLevel != 0 || !ActiveMissionMap.empty(); }

    void Describe(Fields& f);
};

}  // namespace ember
