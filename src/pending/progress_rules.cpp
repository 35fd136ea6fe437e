#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/stages/StageRules.h"

namespace ember {

AchievementRules& PlayerState::Achievements() {
    return Rule<AchievementRules>();
}

void AchievementRules::AddAchievementValue(AchievementType, int64_t) {}

void AchievementRules::SetAchievementValue(AchievementType, int64_t) {}

int64_t AchievementRules::GetAchievementValue(AchievementType) const {
    return 0;
}

DayMissionRules& PlayerState::DayMissions() {
    return Rule<DayMissionRules>();
}

void DayMissionRules::AddMissionValue(MissionType, int64_t) {}

TrainingMissionRules& PlayerState::TrainingMissions() {
    return Rule<TrainingMissionRules>();
}

void TrainingMissionRules::AddTrainingMissionValue(TrainingMissionType, int64_t, int64_t) {}

bool TrainingMissionRules::CheckEquipSkillAllQuest(bool) {
    return false;
}

LevelMissionRules& PlayerState::LevelMissions() {
    return Rule<LevelMissionRules>();
}

std::vector<UserLevelMissionInfo*> LevelMissionRules::GetUserLevelMissionDataListWithSorting() const {
    return {};
}

void LevelMissionRules::AddLevelMissionValue(LevelMissionType, int64_t, int64_t) {}

void LevelMissionRules::SetLevelMissionValue(LevelMissionType, int64_t, int64_t) {}

void LevelMissionRules::RemoveDisabledLevelMission() {}

QuestRules& PlayerState::Quests() {
    return Rule<QuestRules>();
}

void QuestRules::AddQuest(QuestType, int) {}

StageRules& PlayerState::Stages() {
    return Rule<StageRules>();
}

bool StageRules::IsClearStage(int64_t stageId) const {
    return stageId == 0 || records.userStageInfo.ClearStageSet.Contains(stageId);
}

void StageRules::AddClearStage(int64_t stageId) {
    records.userStageInfo.ClearStageSet.Add(stageId);
    services.Save(LocalSaveDataType::STAGE);
}

int64_t StageRules::GetLastAdventureStageId() const {
    return records.userStageInfo.LastAdventureStageId;
}

int StageRules::GetNormalStageClearCount() const {
    return 1;
}

OrdealDungeonRules& PlayerState::OrdealDungeon() {
    return Rule<OrdealDungeonRules>();
}

void OrdealDungeonRules::UpdateOrdealDungeonBuffStat() {}

}  // namespace ember
