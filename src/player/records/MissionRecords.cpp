/*
 * Names each field of the mission, quest and achievement records for storage, pairing a key with
 * the member it belongs to. The key strings are the stored form, so a member can be renamed
 * freely, while a changed key leaves older saves without that field and it loads as its default.
 */
#include "player/records/MissionRecords.h"

namespace ember {

void UserAchievementInfo::Describe(Fields& f) {
    f("AchievementType", AchievementType);
    f("AchievementValue", AchievementValue);
    f("Id", Id);
    f("State", State);
}

void UserQuestInfo::Describe(Fields& f) {
    f("CurQuestId", CurQuestId);
    f("CurQuestValue", CurQuestValue);
    f("MaxQuestValue", MaxQuestValue);
    f("RewardItemCount", RewardItemCount);
    f("UsedQuestSet", UsedQuestSet);
}

void UserMissionInfo::Describe(Fields& f) {
    f("MissionId", MissionId);
    f("MissionValue", MissionValue);
    f("MissionState", MissionState);
}

void UserMissionSaveData::Describe(Fields& f) {
    f("QuestInfo", questInfo);
    f("MissionResetTime", missionResetTime);
    f("TutorialCompleteTime", tutorialCompleteTime);
    f.Required("MissionMap", missionMap);
    // The flag hasTrainingMission has no key of its own. AfterLoad sets it instead, so after a
    // load a MissionId of 0 is what tells that no training mission runs.
    f("CurTrainingMission", curTrainingMission);
}

void UserLevelMissionInfo::Describe(Fields& f) {
    f("DBKey", DBKey);
    f("MissionType", MissionType);
    f("ActivatedLevel", ActivatedLevel);
    f("SubMissionValue", SubMissionValue);
    f("CurMissionValue", CurMissionValue);
    f("TargetMissionValue", TargetMissionValue);
    f("CompleteTime", CompleteTime);
    f("RewardValue", RewardValue);
}

void UserLevelMissionGroupInfo::Describe(Fields& f) {
    f("LastLevelMissionLevel", LastLevelMissionLevel);
    f("ActiveMissionMap", ActiveMissionMap);
}

}  // namespace ember
