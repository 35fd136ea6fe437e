/*
 * Gives the special mission, time attack and guide event rows their JSON keys, one Describe per
 * row type, each independent of the others.
 */
#include "tables/shared/MissionRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SpecialMissionConstData::Describe(Fields& f) {
    f("durationHour", durationHour);
    f("extendCountLimit", extendCountLimit);
    f("extendDurationHour", extendDurationHour);
}

void SpecialMissionMissionData::Describe(Fields& f) {
    f("memo", memo);
    f("missionId", missionId);
}

void SpecialMissionRewardData::Describe(Fields& f) {
    f("clearMissionCount", clearMissionCount);
    f("memo", memo);
    f("rewardId", rewardId);
    f("rewardMailBundleId", rewardMailBundleId);
    f("sortOrder", sortOrder);
}

// A type of its own, one letter away from SpecialMissionRewardData: this one ties a reward to a
// mission id, the other to a count of cleared missions.
void SpecialMissonRewardData::Describe(Fields& f) {
    f("missionId", missionId);
    f("rewardMailBundleId", rewardMailBundleId);
}

void TimeAttackMissionData::Describe(Fields& f) {
    f("id", id);
    f("limitSeconds", limitSeconds);
    f("mailBundleIds", mailBundleIds);
    f("minLevel", minLevel);
    f("minStage", minStage);
    f("missionParams", missionParams);
    f("missionType", missionType);
    f("missionValue", missionValue);
    f("nameFormLmk", nameFormLmk);
    f("prevConditionId", prevConditionId);
}

void NewUserGuideEventConstData::Describe(Fields& f) {
    f("allClearRewardMailBundleId", allClearRewardMailBundleId);
    // In minutes, while the special mission's durations are in hours: seven days are 10080 here
    // and 168 there.
    f("eventDuration", eventDuration);
    f("minLevel", minLevel);
}

void NewUserGuideEventQuestData::Describe(Fields& f) {
    f("id", id);
    f("day", day);
    f("index", index);
    f("questNameLmk", questNameLmk);
    f("questType", questType);
    // Its meaning depends on `questType`, so the two must be changed together.
    f("questValue", questValue);
    f("rewardMailBundleId", rewardMailBundleId);
}

}  // namespace ember::vantel
