/*
 * Keeps the record of cleared stages and gives fixed answers for missions, sieges, ordeal
 * dungeons, mail and the other progress rules. AddClearStage writes the same set that IsClearStage
 * reads, then requests a STAGE save. PlayerState accessors fetch their rule class through Rule.
 * Outside the stage record, updates have empty bodies and queries return constants or empty lists,
 * so a value passed to a setter cannot be read back through its getter.
 */
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/mail/MailRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/time_attack/TimeAttackRules.h"

namespace ember {

AchievementRules& PlayerState::Achievements() {
    return Rule<AchievementRules>();
}

void AchievementRules::AddAchievementValue(AchievementType, int64_t) {}

void AchievementRules::SetAchievementValue(AchievementType, int64_t) {}

// Stays at 0 whatever has gone through AddAchievementValue or SetAchievementValue, so it must not
// be read as proof that no progress was reported.
int64_t AchievementRules::GetAchievementValue(AchievementType) const {
    return 0;
}

TrainingMissionRules& PlayerState::TrainingMissions() {
    return Rule<TrainingMissionRules>();
}

void TrainingMissionRules::AddTrainingMissionValue(TrainingMissionType, int64_t, int64_t) {}

// The three Check methods here answer false and ignore their arguments, so none of them can
// complete a training mission.
bool TrainingMissionRules::CheckEquipSkillAllQuest(bool) {
    return false;
}

bool TrainingMissionRules::CheckUpgradeRuneAllQuest(bool) {
    return false;
}

bool TrainingMissionRules::CheckUpgradeRuneAllPlusQuest(bool, int) {
    return false;
}

LevelMissionRules& PlayerState::LevelMissions() {
    return Rule<LevelMissionRules>();
}

// An empty list, so there is no first mission to take; callers must check the size before
// indexing.
std::vector<UserLevelMissionInfo*> LevelMissionRules::GetUserLevelMissionDataListWithSorting() const {
    return {};
}

void LevelMissionRules::AddLevelMissionValue(LevelMissionType, int64_t, int64_t) {}

void LevelMissionRules::SetLevelMissionValue(LevelMissionType, int64_t, int64_t) {}

// Reports false on every call, in keeping with the list above staying empty.
bool LevelMissionRules::RefreshLevelMission() {
    return false;
}

void LevelMissionRules::RemoveDisabledLevelMission() {}

QuestRules& PlayerState::Quests() {
    return Rule<QuestRules>();
}

void QuestRules::AddQuest(QuestType, int) {}

// Stage id 0 counts as cleared without a lookup, so a stage whose required predecessor is 0 passes
// the test. Any other id must be in the set: after AddClearStage(7), 7 gives true, while 8 still
// needs its own entry.
bool StageRules::IsClearStage(int64_t stageId) const {
    return stageId == 0 || records.userStageInfo.ClearStageSet.Contains(stageId);
}

// The set changes before the save is requested, so the request covers the new stage. ClearStageSet
// is the only thing touched: LastAdventureStageId is not moved on by clearing a stage.
void StageRules::AddClearStage(int64_t stageId) {
    records.userStageInfo.ClearStageSet.Add(stageId);
    services.Save(LocalSaveDataType::STAGE);
}

// Reads the stored id as it stands, without checking that the stage exists or has been cleared.
int64_t StageRules::GetLastAdventureStageId() const {
    return records.userStageInfo.LastAdventureStageId;
}

// A constant 1 that does not follow the size of ClearStageSet, so clearing more stages leaves it
// unchanged.
int StageRules::GetNormalStageClearCount() const {
    return 1;
}

OrdealDungeonRules& PlayerState::OrdealDungeon() {
    return Rule<OrdealDungeonRules>();
}

void OrdealDungeonRules::UpdateOrdealDungeonBuffStat() {}

void StageRules::SetPrevAdventureStageId(int64_t) {}

// Says the cost can be met for every stage without looking at any items. It only answers the
// question and takes nothing away.
bool StageRules::CheckThemeCostItemEnough(int64_t, bool) {
    return true;
}

// With 0 there is no wait left for any theme boss, even right after SetLastThemeBossClearTime,
// which keeps neither of its values.
int64_t StageRules::GetThemeBossRemainTime(int64_t) const {
    return 0;
}

void StageRules::SetLastThemeBossClearTime(int64_t, int64_t) {}

// Gives 0 for every theme type; SetMaxStage(type, 12) followed by this call still yields 0.
int64_t StageRules::GetMaxStage(ThemeContentsType) const {
    return 0;
}

void StageRules::SetMaxStage(ThemeContentsType, int64_t) {}

void StageRules::InitLimitStageClearCount(DayOffsetType) {}

SiegeRules& PlayerState::Sieges() {
    return Rule<SiegeRules>();
}

// Unlike IsClearStage, this has no special case for id 0: every siege id counts as not cleared,
// including one passed to AddSiegeInfo.
bool SiegeRules::IsClearSiege(int64_t) const {
    return false;
}

void SiegeRules::AddSiegeInfo(int64_t) {}

// Next and last ordeal stage are both 0, so the two ids cannot be told apart or used to work out
// how far the player has come.
int64_t OrdealDungeonRules::GetNextOrdealStageId(int) const {
    return 0;
}

int64_t OrdealDungeonRules::GetLastOrdealStageId(int) const {
    return 0;
}

void OrdealDungeonRules::SetLastOrdealStageId(int64_t) {}

void AchievementRules::RefreshAchievementValue() {}

void QuestRules::RefreshQuest() {}

// Answers false however often MoveToNextTrainingMission is called, so a loop that advances until
// this turns true would not end.
bool TrainingMissionRules::IsLastTrainingMission() const {
    return false;
}

void TrainingMissionRules::MoveToNextTrainingMission() {}

int64_t TrainingMissionRules::GetRemainTutorialAddRewardTime() const {
    return 0;
}

SpeedModeRules& PlayerState::SpeedMode() {
    return Rule<SpeedModeRules>();
}

void SpeedModeRules::SetSpeedModePlayCount(int) {}

MailRules& PlayerState::Mail() {
    return Rule<MailRules>();
}

// The item, amount and text are dropped when the call returns, so a reward sent this way reaches
// no mailbox.
void MailRules::AddMail(int64_t, Decimal, int, std::string, int64_t) {}

// A false here does not show that the mail is new: ids given to AddReceivedPublicMailId are not
// remembered.
bool MailRules::IsReceivedPublicMail(int64_t) const {
    return false;
}

void MailRules::AddReceivedPublicMailId(int64_t) {}

void DayMissionRules::ResetDayMission() {}

void OrdealDungeonRules::InitOrdealStageAll(OrdealDungeonResetType) {}

TimeAttackRules& PlayerState::TimeAttack() {
    return Rule<TimeAttackRules>();
}

void TimeAttackRules::InitTimeAttackData() {}

}  // namespace ember
