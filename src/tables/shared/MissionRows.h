#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/RankingEventMissionType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// How long the special mission lasts.
struct SpecialMissionConstData {
    int durationHour = 0;
    int extendCountLimit = 0;
    int extendDurationHour = 0;

    void Describe(Fields& f);
};

/// A task of the special mission.
struct SpecialMissionMissionData {
    std::string memo;
    int missionId = 0;

    void Describe(Fields& f);
};

/// A reward step of the special mission.
struct SpecialMissionRewardData {
    int clearMissionCount = 0;
    std::string memo;
    int rewardId = 0;
    int rewardMailBundleId = 0;
    int sortOrder = 0;  // the step's number

    void Describe(Fields& f);
};

/// The reward for one task of the special mission, held by no table.
struct SpecialMissonRewardData {
    int missionId = 0;
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

/// A mission against the clock.
struct TimeAttackMissionData {
    int id = 0;
    int limitSeconds = 0;
    std::vector<int> mailBundleIds;
    int minLevel = 0;
    int minStage = 0;                // number of cleared stages needed for the mission
    std::vector<int> missionParams;  // for `NormalStageClear` the first element is the stage id
    RankingEventMissionType missionType{};
    int missionValue = 0;
    TextId nameFormLmk;  // formatted with the target
    int prevConditionId = 0;

    void Describe(Fields& f);
};

/// The guide event that follows the last training mission.
struct NewUserGuideEventConstData {
    int allClearRewardMailBundleId = 0;
    int eventDuration = 0;  // length of the event in minutes
    int minLevel = 0;

    void Describe(Fields& f);
};

/// A quest of the guide event.
struct NewUserGuideEventQuestData {
    int id = 0;
    int day = 0;
    int index = 0;
    TextId questNameLmk;  // formatted with the goal
    MissionPassMissionType questType{};
    int64_t questValue = 0;  // the goal, or the stage or promotion to reach
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
