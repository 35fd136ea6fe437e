/*
 * Tracks the timed missions by joining the server's definitions with the player's entries in the
 * records. InitTimeAttackData fills cachedIds, from which the list is built, and has to run again
 * after the records are replaced, since the ids are emptied then. The pass and clear tests and the
 * progress find an entry's definition through DefinitionOf, and measure the live stage count, not
 * the entry's stored Value. An entry without a definition fails both tests and shows no progress.
 */
#include "player/rules/time_attack/TimeAttackRules.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr TextId PROGRESS_TEXT{12705};
constexpr size_t STAGE_PARAM = 0;
constexpr size_t BASE_PARAM = 1;

// The id serves as the row's position, so this relies on the server's list holding its missions in
// id order, counted from 0. An id outside the list gives null, which the callers take as a mission
// no longer offered.
const vantel::TimeAttackMissionData* DefinitionOf(const UserTimeAttackData& mission) {
    const auto& definitions = SharedData().timeAttackMissionData;
    const bool isListed = mission.Id >= 0 && static_cast<size_t>(mission.Id) < definitions.size();
    return isListed ? &definitions.Rows()[mission.Id] : nullptr;
}

int ParamOf(const vantel::TimeAttackMissionData& definition, size_t index) {
    return index < definition.missionParams.size() ? definition.missionParams[index] : 0;
}

}  // namespace

TimeAttackRules& PlayerState::TimeAttack() {
    return Rule<TimeAttackRules>();
}

void TimeAttackRules::InitTimeAttackData() {
    auto& entries = records.timeAttackData.dataMap;
    // Assigned, not appended, so that a second run leaves no id twice.
    cachedIds = entries.Keys();
    SortIds();

    // Every mission that has no entry gets one, also when the save holds one that the server no longer has.
    for (const vantel::TimeAttackMissionData& definition : SharedData().timeAttackMissionData.Rows()) {
        if (entries.TryAdd(definition.id, {.Id = definition.id})) {
            cachedIds.push_back(definition.id);
        }
    }
    SortIds();
}

void TimeAttackRules::SortIds() {
    std::ranges::sort(cachedIds);
}

std::vector<UserTimeAttackData*> TimeAttackRules::CachedTimeAttackDataList() const {
    // A mission that the server no longer lists can be neither played nor passed over.
    std::vector<UserTimeAttackData*> list;
    for (const int id : cachedIds) {
        if (UserTimeAttackData* entry = GetTimeAttackData(id); entry && DefinitionOf(*entry)) {
            list.push_back(entry);
        }
    }
    return list;
}

UserTimeAttackData* TimeAttackRules::GetTimeAttackData(int id) const {
    return records.timeAttackData.dataMap.Find(id);
}

void TimeAttackRules::UpdateTimeAttackData(int id, int value, int retryCount,
                                           std::optional<std::string> startTimeIsoString,
                                           std::optional<std::string> rewardReceivedTimeIsoString,
                                           bool needSave) {
    if (std::ranges::find(cachedIds, id) == cachedIds.end()) {
        cachedIds.push_back(id);
    }
    // The whole entry is replaced, so the caller also passes the values it wants kept; an absent
    // time clears the stored one.
    records.timeAttackData.dataMap.Set(
        id, {.Id = id,
             .Value = value,
             .RetryCount = retryCount,
             .StartIsoString = std::move(startTimeIsoString),
             .RewardReceivedTimeIsoString = std::move(rewardReceivedTimeIsoString)});
    if (needSave) {
        services.Save(LocalSaveDataType::TIME_ATTACK);
    }
}

bool TimeAttackRules::IsPassCondition(const UserTimeAttackData& mission) const {
    const vantel::TimeAttackMissionData* definition = DefinitionOf(mission);
    return definition && state.Character().GetUserLevel() >= definition->minLevel &&
           state.Stages().GetNormalStageClearCount() >= definition->minStage;
}

// Only NormalStageClear has a count. Other types stay at 0, so IsClearMission is false for them
// whenever missionValue is positive.
int TimeAttackRules::GetCurrentMissionValueOnUserData(const UserTimeAttackData& mission) const {
    const vantel::TimeAttackMissionData* definition = DefinitionOf(mission);
    const bool countsStages =
        definition && definition->missionType == vantel::RankingEventMissionType::NormalStageClear;
    return countsStages ? state.Stages().GetNormalStageClearCount() : 0;
}

bool TimeAttackRules::IsClearMission(const UserTimeAttackData& mission) const {
    const vantel::TimeAttackMissionData* definition = DefinitionOf(mission);
    return definition && GetCurrentMissionValueOnUserData(mission) >= definition->missionValue;
}

bool TimeAttackRules::IsExpired(const UserTimeAttackData& mission) const {
    return mission.IsExpired(services.ServerTimeKstNow());
}

TimeAttackRules::Progress TimeAttackRules::ProgressOf(const UserTimeAttackData& mission) const {
    const vantel::TimeAttackMissionData* definition = DefinitionOf(mission);
    if (!definition) {
        return {};
    }
    // The base is 0 when the definition lacks that parameter. With a base of 100, a missionValue
    // of 150 and 120 stages cleared, done is 20 and span is 50, which gives a rate of 0.4 and the
    // text 20/50.
    const int base = ParamOf(*definition, BASE_PARAM);
    // A goal at or below the base would make the span 0 or negative, so it is held at 1 for the
    // division in GetProcessRate.
    return {.done = GetCurrentMissionValueOnUserData(mission) - base,
            .span = std::max(1, definition->missionValue - base)};
}

float TimeAttackRules::GetProcessRate(const UserTimeAttackData& mission) const {
    const Progress progress = ProgressOf(mission);
    return static_cast<float>(progress.done) / static_cast<float>(progress.span);
}

std::string TimeAttackRules::GetProgressString(const UserTimeAttackData& mission) const {
    const Progress progress = ProgressOf(mission);
    // The text stops at the goal, unlike the rate: 70 done of 50 reads 50/50, where the rate is
    // 1.4.
    return Localization::Dev(PROGRESS_TEXT,
                             Format("{0}/{1}", std::min(progress.done, progress.span), progress.span));
}

std::string TimeAttackRules::TargetMissionValueString(const UserTimeAttackData& mission) const {
    const vantel::TimeAttackMissionData* definition = DefinitionOf(mission);
    if (!definition) {
        return {};
    }
    const StageInfoData* stage = TableManager::StageInfoTable().GetValue(ParamOf(*definition, STAGE_PARAM));
    // A stage goal names its stage. When the type differs or the stage is not in the table, the
    // same text form is filled with the entry's stored Value.
    if (definition->missionType == vantel::RankingEventMissionType::NormalStageClear && stage) {
        return Localization::Dev(definition->nameFormLmk, Localization::Dev(stage->Name));
    }
    return Localization::Dev(definition->nameFormLmk, mission.Value);
}

}  // namespace ember
