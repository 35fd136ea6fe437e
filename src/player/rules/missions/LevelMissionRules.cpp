/*
 * Hands out batches of missions as the player's level rises, follows their progress and pays up to
 * two rewards for each. RefreshLevelMission makes the batches due since the last one, and each
 * mission starts from what the player has already reached. Progress arrives by type and sub value,
 * and is written by the SetLevelMissionValue that takes a key, which lets it only rise. The first
 * claim stamps CompleteTime but keeps the mission, opening one hour for the additional reward.
 * Claiming that reward, or letting the hour run out, removes the mission.
 */
#include "player/rules/missions/LevelMissionRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

using enum LevelMissionType;

// The target reported for a mission that does not exist, so high that ordinary progress does not
// look complete.
constexpr int64_t NO_TARGET = std::numeric_limits<int64_t>::max();
constexpr int64_t ADDITIONAL_REWARD_TICKS = TimeSpan::TICKS_PER_HOUR;
constexpr int STAGE_LEVEL_SPAN = 99;     // How far above the batch level a theme may reach.
constexpr int CHALLENGE_LEVEL_SPAN = 9;  // How far above the batch level a challenge stage may be.
constexpr int64_t STAGE_GOAL = 1;        // Reaching or clearing one stage.
constexpr int PROMOTION_NO_BASE = 2;
constexpr float PROMOTION_NO_PER_STEP = 0.25f;
// Batches above this level ask for 5 skill upgrades instead of 10; level 1000 itself still asks
// for 10.
constexpr int SKILL_GOAL_CHANGE_LEVEL = 1000;
constexpr int HIGH_LEVEL_SKILL_GOAL = 5;

// The reward is 50 plus 50 for each full hundred levels: level 250 gives 50 + 50 * 2 = 150. The
// cap of 1000 is reached at level 1900.
constexpr int REWARD_BASE = 50;
constexpr int REWARD_PER_HUNDRED_LEVELS = 50;
constexpr int REWARD_LEVEL_STEP = 100;
constexpr int MAX_REWARD = 1000;

// The last value below the mark: the event is sent when the count goes from 29 or less to 30 or
// more.
constexpr int D0_STAT_MARK = 29;
constexpr int D0_LAST_MISSION_NO = 8;
constexpr int D0_STAT_INDEX = 204;
constexpr const char* D0_STAT_TEXT = "미션9 이전강화 레벨 총합 30 달성시:{0}";

/// A goal that grows with the batch: base + factor for each ten levels past the first batch.
struct Goal {
    int base;
    // May be a fraction; the growth is rounded down, so 0.5 adds one for every two steps.
    float factor;
};

// Covers the types with a plain count as their goal. Stage and promotion missions take their
// targets in AddNewLevelMission and get no value here.
std::optional<Goal> GoalOf(LevelMissionType type, int missionLevel) {
    switch (type) {
        case ACHIEVE_LEVEL:
            return Goal{60, 10};
        case KILL_MONSTER_COUNT:
            return Goal{100, 100};
        case UPGRADE_STAT_COUNT:
            return Goal{5, 1};
        case MANUFACTURE_ITEM_COUNT:
            return Goal{20, 5};
        case UPGRADE_ITEM_COUNT:
            return Goal{100, 25};
        case CRAFTING_ITEM_COUNT:
            return Goal{5, 1};
        case UPGRADE_SKILL_COUNT:
            // The factor of 0 keeps this goal flat within each of the two ranges.
            return Goal{missionLevel > SKILL_GOAL_CHANGE_LEVEL ? HIGH_LEVEL_SKILL_GOAL : 10, 0};
        case COMPOSE_DOLL_COUNT:
            return Goal{10, 0.5f};
        case GACHA_DOLL_COUNT:
            return Goal{10, 1};
        case GACHA_RUNE_COUNT:
            return Goal{10, 1};
        case GACHA_ATTACK_SKILL_COUNT:
            return Goal{10, 1};
        case TOTAL_ITEM_COLLECTION_COMPLETE_COUNT:
            return Goal{10, 10};
        case RUNE_UPGRADE_COUNT:
            return Goal{10, 0.5f};
        case COMPOSE_RUNE_COUNT:
            return Goal{5, 0.5f};
        case TOTAL_APPLE_OF_LIFE_COUNT:
            // Grows unevenly because of the rounding: three steps give 6.9, so the goal is 5 + 6 =
            // 11.
            return Goal{5, 2.3f};
        case GACHA_SKILL_STONE:
            return Goal{10, 1};
        default:
            return std::nullopt;
    }
}

/// Whether the batch row asks for missions of the type.
bool Asks(const LevelMissionInfoData& row, LevelMissionType type) {
    switch (type) {
        case ARRIVE_STAGE:
            return row.ArriveStage;
        case CLEAR_STAGE:
            return row.ClearStage;
        case ACHIEVE_LEVEL:
            return row.AchieveLevel;
        case KILL_MONSTER_COUNT:
            return row.KillMonsterCount;
        case UPGRADE_STAT_COUNT:
            return row.UpgradeStatCount;
        case MAX_PROMOTION_LEVEL:
            return row.MaxPromotionLevel;
        case MAX_MYTH_ABILITY_COUNT:
            return row.MythAbilityCount;
        case MANUFACTURE_ITEM_COUNT:
            return row.ManufactureItemCount;
        case UPGRADE_ITEM_COUNT:
            return row.UpgradeItemCount;
        case CRAFTING_ITEM_COUNT:
            return row.CraftingItemCount;
        case UPGRADE_SKILL_COUNT:
            return row.UpgradeSkillCount;
        case COMPOSE_DOLL_COUNT:
            return row.ComposeDollCount;
        case GACHA_DOLL_COUNT:
            return row.GachaDollCount;
        case GACHA_RUNE_COUNT:
            return row.GachaRuneCount;
        case GACHA_ATTACK_SKILL_COUNT:
            return row.GachaAttackSkillCount;
        case TOTAL_ITEM_COLLECTION_COMPLETE_COUNT:
            return row.TotalItemCollectionCompleteCount;
        case RUNE_UPGRADE_COUNT:
            return row.RuneUpgradeCount;
        case COMPOSE_RUNE_COUNT:
            return row.RuneComposeCount;
        case TOTAL_APPLE_OF_LIFE_COUNT:
            return row.TotalAppleOfLifeCount;
        case GACHA_SKILL_STONE:
            return row.GachaSkillStone;
        // A type without its own flag in the row is not asked for. A new counted type therefore
        // needs a case here as well as a goal in GoalOf.
        default:
            return false;
    }
}

// A number read from a save may lie outside the enum, so being different from NONE is not enough.
bool IsKnownType(LevelMissionType type) {
    return type != NONE && IsDefined(type);
}

// False as well for a stage id that has no rows.
bool IsAdventureStage(int64_t stageId) {
    const auto rows = CommonGame::FindStageRows(stageId);
    return rows && rows->ContentsType() == ThemeContentsType::ADVENTURE;
}

bool IsPromotionStage(int64_t stageId) {
    const auto rows = CommonGame::FindStageRows(stageId);
    return rows && rows->ContentsType() == ThemeContentsType::PROMOTION;
}

// Both bounds are included, and list order decides between several matches.
const StageInfoData* FirstStageFrom(const std::vector<const StageInfoData*>& stages, int lowest,
                                    int highest) {
    for (const StageInfoData* stage : stages) {
        if (stage->MonsterLv >= lowest && stage->MonsterLv <= highest) {
            return stage;
        }
    }
    return nullptr;
}

/// The first adventure stage at the batch level, in the first theme that ends within its span.
std::optional<int64_t> ArriveStageOf(int missionLevel) {
    for (const ThemeInfoData* theme : CommonGame::ThemesOfType(ThemeContentsType::ADVENTURE)) {
        const auto& stages = CommonGame::StagesOfTheme(theme->Id);
        // An empty theme gets -1, which fails the level test below and is skipped.
        const int lastLevel = stages.empty() ? -1 : stages.back()->MonsterLv;
        // For batch 200 the theme's last stage must lie from 200 to 299. A theme ending at 180 is
        // already behind the player, and one ending at 300 reaches too far.
        if (lastLevel < missionLevel || lastLevel > missionLevel + STAGE_LEVEL_SPAN) {
            continue;
        }
        // The theme's end was checked above, so the stage itself needs no upper limit.
        if (const StageInfoData* stage =
                FirstStageFrom(stages, missionLevel, std::numeric_limits<int>::max())) {
            return stage->Id;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

/// At most one stage for each kind of challenge dungeon, in theme order.
std::vector<int64_t> ClearStagesOf(int missionLevel) {
    std::vector<int64_t> stageIds;
    // A kind is marked as used when a stage was found for it, so a theme without a fitting stage
    // leaves the kind open for a later theme.
    std::set<ThemeContentsType> usedTypes;
    for (const ThemeInfoData& theme : TableManager::ThemeInfoTable().Values()) {
        const ThemeContentsType type = theme.ThemeContentsType;
        const auto& stages = CommonGame::StagesOfTheme(theme.Id);
        // The theme must end at or above the batch level and start within 99 levels of it on
        // either side. For batch 200, a theme running from 150 to 260 passes.
        if (!CommonGame::IsChallengeDungeon(type) || usedTypes.contains(type) || stages.empty() ||
            stages.back()->MonsterLv < missionLevel ||
            std::abs(stages.front()->MonsterLv - missionLevel) > STAGE_LEVEL_SPAN) {
            continue;
        }
        // Narrower than the theme test: for batch 200 the stage must lie from 200 to 209, so a
        // theme that jumps from 195 to 215 gives none.
        if (const StageInfoData* stage =
                FirstStageFrom(stages, missionLevel, missionLevel + CHALLENGE_LEVEL_SPAN)) {
            stageIds.push_back(stage->Id);
            usedTypes.insert(type);
        }
    }
    return stageIds;
}

}  // namespace

LevelMissionRules& PlayerState::LevelMissions() {
    return Rule<LevelMissionRules>();
}

// False means that the player is below the starting level. True does not promise new missions,
// since no batch may be due.
bool LevelMissionRules::RefreshLevelMission() {
    const int userLevel = state.Character().GetUserLevel();
    if (userLevel < GameVariables::LevelMissionStartUserLevel) {
        return false;
    }

    // The level and the last batch come from the save: the batches are counted in 64 bits, and only those
    // between the first level and the table's last row are looked at, so neither end loops for ever.
    constexpr int64_t FIRST = GameVariables::LevelMissionStartUserLevel;
    constexpr int64_t STEP = GameVariables::LevelMissionUserLevelInterval;
    UserLevelMissionGroupInfo& group = records.levelMissionGroupInfo;
    // A stored 0 means that no batch was made yet, so counting starts at the first level.
    int64_t next = group.LastLevelMissionLevel == 0 ? FIRST : int64_t{group.LastLevelMissionLevel} + STEP;
    if (next < FIRST) {
        // Rounds the gap up to whole steps, which lands at or above FIRST. If FIRST were 100, STEP
        // 10 and next 73, the gap of 27 would become 30 and next 103.
        next += (FIRST - next + STEP - 1) / STEP * STEP;
    }
    if (userLevel >= next) {
        // The last step at or below the player's level: with a next of 110, a STEP of 10 and level
        // 137, this is 130. A player who gained many levels at once thus gets each batch in
        // between.
        const int64_t lastBatch = next + (userLevel - next) / STEP * STEP;
        for (int64_t level = next; level <= std::min(lastBatch, HighestBatchLevel()); level += STEP) {
            AddNewLevelMission(static_cast<int>(level));
        }
        // Stored even where the table has no row for the level, so levels already passed are not
        // visited again on the next refresh.
        group.LastLevelMissionLevel = static_cast<int>(lastBatch);
    }
    services.Save(LocalSaveDataType::LEVEL_MISSION);
    return true;
}

// Bounds the loop in RefreshLevelMission by the table instead of by the saved levels. An empty
// table gives 0.
int64_t LevelMissionRules::HighestBatchLevel() {
    int64_t highest = 0;
    for (const int level : TableManager::LevelMissionInfoTable().Keys()) {
        highest = std::max<int64_t>(highest, level);
    }
    return highest;
}

void LevelMissionRules::AddNewLevelMission(int missionLevel) {
    const LevelMissionInfoData* row = TableManager::LevelMissionInfoTable().GetValue(missionLevel);
    // A level without a row gets no missions and no error.
    if (!row) {
        return;
    }

    // Integer division, so this is the number of whole intervals since the first batch; the first
    // batch has 0 and gets the base goals.
    const float steps = static_cast<float>((missionLevel - GameVariables::LevelMissionStartUserLevel) /
                                           GameVariables::LevelMissionUserLevelInterval);
    for (const LevelMissionType type : EnumValues<LevelMissionType>()) {
        if (type == NONE || !Asks(*row, type)) {
            continue;
        }
        switch (type) {
            case ARRIVE_STAGE:
                // Without a fitting stage the batch goes without this mission.
                if (const auto stageId = ArriveStageOf(missionLevel)) {
                    MakeLevelMissionData(type, missionLevel, *stageId, STAGE_GOAL);
                }
                break;
            case CLEAR_STAGE:
                // Can add several missions of the same type, told apart by the stage id in their
                // sub value.
                for (const int64_t stageId : ClearStagesOf(missionLevel)) {
                    MakeLevelMissionData(type, missionLevel, stageId, STAGE_GOAL);
                }
                break;
            case MAX_PROMOTION_LEVEL: {
                // Rises by one for every four steps, rounded up: step 0 gives 2, steps 1 to 4 give
                // 3, step 5 gives 4. The number goes in as the sub value, and the target is the
                // single goal of having reached it.
                const auto promotionNo =
                    static_cast<int64_t>(std::ceil(steps * PROMOTION_NO_PER_STEP)) + PROMOTION_NO_BASE;
                MakeLevelMissionData(type, missionLevel, promotionNo, STAGE_GOAL);
                break;
            }
            // No mission is made for this type. The case keeps it out of the default branch, which
            // would log an error.
            case MAX_MYTH_ABILITY_COUNT:
                break;
            default:
                if (const std::optional<Goal> goal = GoalOf(type, missionLevel)) {
                    // Rounded down after multiplying: at step 3 a factor of 25 adds 75, and a
                    // factor of 0.5 adds 1.
                    const auto growth = static_cast<int64_t>(std::floor(goal->factor * steps));
                    MakeLevelMissionData(type, missionLevel, 0, goal->base + growth);
                } else {
                    DebugWrapper::LogErrorFormat("{0} 이 정의되어있지 않아 레벨 미션이 추가 되지 않음",
                                                 EnumName(type));
                }
        }
    }
}

void LevelMissionRules::MakeLevelMissionData(LevelMissionType type, int activateLevel,
                                             int64_t subMissionValue, int64_t targetValue) {
    // Mission keys come from the saved key counter of the item rules. The reward is worked out now
    // and stored with the mission, so claims pay the stored value instead of computing it again.
    const int64_t dbKey = state.Items().IncreaseSavedDBKey();
    records.levelMissionGroupInfo.ActiveMissionMap.Add(
        dbKey, {.DBKey = dbKey,
                .MissionType = type,
                .ActivatedLevel = activateLevel,
                .SubMissionValue = subMissionValue,
                .CurMissionValue = StartingValueOf(type, subMissionValue, targetValue),
                .TargetMissionValue = targetValue,
                .RewardValue = GetLevelMissionRewardValueByActivateLevel(activateLevel)});
    services.Save(LocalSaveDataType::LEVEL_MISSION);
}

/// What was reached before the mission existed counts.
int64_t LevelMissionRules::StartingValueOf(LevelMissionType type, int64_t subMissionValue,
                                           int64_t targetValue) const {
    // For missions that are either met or not: full progress when met, otherwise none.
    const auto targetWhen = [&](bool isMet) { return isMet ? targetValue : 0; };
    switch (type) {
        case ARRIVE_STAGE:
            // Compares ids as positions, so a later adventure stage must have a higher id.
            return targetWhen(state.Stages().GetLastAdventureStageId() >= subMissionValue);
        case CLEAR_STAGE:
            return targetWhen(state.Stages().IsClearStage(subMissionValue));
        case ACHIEVE_LEVEL:
            return state.Character().GetUserLevel();
        case MAX_PROMOTION_LEVEL: {
            const PromotionInfoData* row =
                TableManager::PromotionInfoTable().GetValue(state.Character().GetPromotion());
            // The sub value is the promotion number to reach. A player without a promotion row has
            // not met it.
            return targetWhen(row && row->PromotionNo >= subMissionValue);
        }
        case MAX_MYTH_ABILITY_COUNT: {
            // Adds up the slots of all promotion types, since the goal does not name one.
            int count = 0;
            for (const auto& [promotionType, slots] : records.abilityMap) {
                count += state.Abilities().GetAbilityStatAboveMythicCount(promotionType);
            }
            return count;
        }
        case TOTAL_ITEM_COLLECTION_COMPLETE_COUNT:
            return state.Collection().GetCompleteCollectionCount();
        case TOTAL_APPLE_OF_LIFE_COUNT:
            // Each stage whose first reward was received counts once.
            return static_cast<int64_t>(records.userStageInfo.ReceivedFirstRewardStageSet.size());
        default:
            // Known types without a case count from zero on purpose and stay silent; a number
            // outside the enum is logged and starts at zero too.
            if (!IsDefined(type)) {
                DebugWrapper::LogErrorFormat(
                    "{0} 이 정의되어있지 않아 실제로 levelMission의 curCount 가 항상 0부터 시작하는지 알 수 "
                    "없음",
                    static_cast<int>(type));
            }
            return 0;
    }
}

Decimal LevelMissionRules::GetLevelMissionRewardValueByActivateLevel(int activateLevel) {
    // The inner division drops the remainder, so levels 200 to 299 pay the same.
    const int reward = REWARD_BASE + REWARD_PER_HUNDRED_LEVELS * (activateLevel / REWARD_LEVEL_STEP);
    return std::min(reward, MAX_REWARD);
}

// Raises every mission of the type and sub value from its own progress: two batches standing at 3
// and 7 go to 5 and 9 after an add of 2. Missions that wait for their additional reward are raised
// as well.
void LevelMissionRules::AddLevelMissionValue(LevelMissionType missionType, int64_t subMissionValue,
                                             int64_t addValue) {
    // New values are gathered first and set after the loop, because setting one raises an event,
    // and a listener that changed the map would disturb the walk.
    std::vector<std::pair<int64_t, int64_t>> raised;
    for (const auto& [dbKey, mission] : records.levelMissionGroupInfo.ActiveMissionMap) {
        if (mission.MissionType == missionType && mission.SubMissionValue == subMissionValue) {
            raised.emplace_back(dbKey, mission.CurMissionValue + addValue);
            // Has to see the progress from before the add, so it runs ahead of the second loop.
            CheckD0Flow(missionType, mission.CurMissionValue, addValue);
        }
    }
    for (const auto& [dbKey, value] : raised) {
        SetLevelMissionValue(dbKey, value);
    }
    services.Save(LocalSaveDataType::LEVEL_MISSION);
}

// Sets a value reached instead of adding to it. Matching is by type and sub value, except that
// reaching an adventure stage also counts for the missions of earlier stages.
void LevelMissionRules::SetLevelMissionValue(LevelMissionType missionType, int64_t subMissionValue,
                                             int64_t value) {
    // Ids are compared by size below, which has a meaning only between adventure stages.
    const bool reachesAdventureStage = missionType == ARRIVE_STAGE && IsAdventureStage(subMissionValue);
    std::vector<int64_t> matching;
    for (const auto& [dbKey, mission] : records.levelMissionGroupInfo.ActiveMissionMap) {
        // Reaching stage id 57 covers missions for 50 and 57 but not for 60. This keeps a mission
        // from being missed when its own stage was not reported.
        const bool reachedLater = reachesAdventureStage && mission.MissionType == ARRIVE_STAGE &&
                                  subMissionValue >= mission.SubMissionValue;
        if (reachedLater ||
            (mission.MissionType == missionType && mission.SubMissionValue == subMissionValue)) {
            matching.push_back(dbKey);
        }
    }
    for (const int64_t dbKey : matching) {
        SetLevelMissionValue(dbKey, value);
    }
    services.Save(LocalSaveDataType::LEVEL_MISSION);
}

void LevelMissionRules::SetLevelMissionValue(int64_t dbKey, int64_t value) {
    UserLevelMissionInfo* mission = GetLevelMissionData(dbKey);
    // Progress does not fall, and an equal value raises no event. A key whose mission is gone is
    // ignored.
    if (!mission || mission->CurMissionValue >= value) {
        return;
    }
    mission->CurMissionValue = value;
    services.Raise(UIEventType::UPDATE_LEVEL_MISSION, UpdateLevelMissionEventData{dbKey});
    services.Save(LocalSaveDataType::LEVEL_MISSION);
}

void LevelMissionRules::CheckD0Flow(LevelMissionType missionType, int64_t curValue, int64_t addValue) {
    const TrainingMissionInfoData* training = state.TrainingMissions().GetTrainingMissionRow();
    // Sent while the player is at training mission 8 or earlier and this add passes the mark: 28
    // plus 3 sends it, 30 plus 1 does not. Without a training row nothing is sent.
    if (training && missionType == UPGRADE_STAT_COUNT && curValue <= D0_STAT_MARK &&
        training->MissionNo <= D0_LAST_MISSION_NO && curValue + addValue > D0_STAT_MARK) {
        services.Of<AnalyticsServices>().Logd0_flow_check(D0_STAT_INDEX,
                                                          Format(D0_STAT_TEXT, curValue + addValue));
    }
}

// Null for an unknown key, which includes missions already removed. The pointer leads into the
// saved record.
UserLevelMissionInfo* LevelMissionRules::GetLevelMissionData(int64_t dbKey) const {
    return records.levelMissionGroupInfo.ActiveMissionMap.Find(dbKey);
}

int64_t LevelMissionRules::GetLevelMissionValue(int64_t dbKey) const {
    const UserLevelMissionInfo* mission = GetLevelMissionData(dbKey);
    return mission ? mission->CurMissionValue : 0;
}

int64_t LevelMissionRules::GetLevelMissionMaxValue(int64_t dbKey) const {
    const UserLevelMissionInfo* mission = GetLevelMissionData(dbKey);
    return mission ? mission->TargetMissionValue : NO_TARGET;
}

int LevelMissionRules::GetLevelMissionCount() const {
    // Includes missions whose first reward is claimed and whose additional reward is still open.
    return static_cast<int>(records.levelMissionGroupInfo.ActiveMissionMap.size());
}

bool LevelMissionRules::CanReceiveLevelMissionReward(int64_t dbKey) const {
    const UserLevelMissionInfo* mission = GetLevelMissionData(dbKey);
    // A completion time below 1 means that the first reward is unclaimed. Progress alone does not
    // set it.
    return mission && mission->CompleteTime < 1 && mission->CurMissionValue >= mission->TargetMissionValue;
}

bool LevelMissionRules::ReceiveLevelMissionReward(int64_t dbKey, int64_t& rewardId, Decimal& rewardValue) {
    rewardId = 0;
    rewardValue = 0;
    if (!CanReceiveLevelMissionReward(dbKey)) {
        return false;
    }

    // The check above proves that the mission exists.
    UserLevelMissionInfo& mission = *GetLevelMissionData(dbKey);
    rewardId = GameVariables::BlueGemItemId;
    rewardValue = mission.RewardValue;
    state.Items().AddItemCount(rewardId, rewardValue, LogSourceType::level_mission);
    // Marks the first reward as claimed and starts the hour for the additional one. The mission
    // stays in the map, because the second claim reads its reward value.
    mission.CompleteTime = services.ServerTimeTick();
    services.Raise(UIEventType::UPDATE_LEVEL_MISSION, UpdateLevelMissionEventData{dbKey});
    services.Save(LocalSaveDataType::LEVEL_MISSION);
    return true;
}

// The tick at which the additional reward lapses, or 0 for an unknown key. It does not test
// whether the mission was claimed, whereas GetRemainAdditionalLevelMissionRewardTime does.
int64_t LevelMissionRules::GetAdditionalLevelMissionRewardEndTime(int64_t dbKey) const {
    const UserLevelMissionInfo* mission = GetLevelMissionData(dbKey);
    if (!mission) {
        return 0;
    }
    // A completion saved near the end of time ends there.
    const int64_t latest = std::numeric_limits<int64_t>::max() - ADDITIONAL_REWARD_TICKS;
    return mission->CompleteTime > latest ? std::numeric_limits<int64_t>::max()
                                          : mission->CompleteTime + ADDITIONAL_REWARD_TICKS;
}

int64_t LevelMissionRules::GetRemainAdditionalLevelMissionRewardTime(int64_t dbKey) const {
    const UserLevelMissionInfo* mission = GetLevelMissionData(dbKey);
    // Nothing remains for a mission that is gone or not yet claimed, so a 0 here does not by
    // itself mean that the hour has run out.
    if (!mission || mission->CompleteTime < 1) {
        return 0;
    }
    // Counted from the time since completion, so that a completion saved in the future leaves the hour
    // and no more.
    const int64_t sinceDone = std::max<int64_t>(services.ServerTimeTick() - mission->CompleteTime, 0);
    // Claimed 20 minutes ago leaves 40 minutes; an hour or more ago leaves 0.
    return std::max<int64_t>(ADDITIONAL_REWARD_TICKS - sinceDone, 0);
}

bool LevelMissionRules::CanReceiveAdditionalLevelMissionReward(int64_t dbKey) const {
    const UserLevelMissionInfo* mission = GetLevelMissionData(dbKey);
    // Open between the first claim and the end of its hour. Before the first claim the completion
    // time is 0 and the answer is no.
    return mission && mission->CurMissionValue >= mission->TargetMissionValue && mission->CompleteTime != 0 &&
           GetRemainAdditionalLevelMissionRewardTime(dbKey) > 0;
}

bool LevelMissionRules::CanReceiveAnyLevelMissionReward() const {
    // Additional rewards count here just for holders of the ad pass, while first rewards count for
    // everyone.
    const bool hasAdPass = state.Buffs().IsAdPassActivated();
    return std::ranges::any_of(
        GetUserLevelMissionDataListWithSorting(), [&](const UserLevelMissionInfo* mission) {
            return CanReceiveLevelMissionReward(mission->DBKey) ||
                   (hasAdPass && CanReceiveAdditionalLevelMissionReward(mission->DBKey));
        });
}

Decimal LevelMissionRules::GetLevelMissionAdditionalRewardValue(int64_t dbKey) const {
    const UserLevelMissionInfo* mission = GetLevelMissionData(dbKey);
    if (!mission) {
        return 0;
    }
    // Multiplied before dividing, and cut to a whole number at the end: 33 percent of a reward of
    // 150 is 49.5, which pays 49.
    return Truncate(mission->RewardValue * GameVariables::ModLevelMissionAdditionalReward / 100);
}

bool LevelMissionRules::ReceiveAdditionalLevelMissionReward(int64_t dbKey, int64_t& rewardId,
                                                            Decimal& rewardValue) {
    rewardId = 0;
    rewardValue = 0;
    if (!CanReceiveAdditionalLevelMissionReward(dbKey)) {
        return false;
    }

    rewardId = GameVariables::BlueGemItemId;
    // Computed from the mission record, so it must come before the removal; afterwards the value
    // would be 0.
    rewardValue = GetLevelMissionAdditionalRewardValue(dbKey);
    DayMissionRules& dayMissions = state.DayMissions();
    // Taking the additional reward counts as one watched ad for the day missions.
    dayMissions.SetDayMission(MissionType::WATCH_AD,
                              dayMissions.GetDayMissionValue(MissionType::WATCH_AD) + 1);
    state.Items().AddItemCount(rewardId, rewardValue, LogSourceType::level_mission);
    // Removing the mission is what prevents a second claim, as no separate mark is kept for the
    // additional reward.
    RemoveAddMissionReward(dbKey);
    // The mission is gone for good: unless that is saved, a restart would offer the reward again.
    services.Save(LocalSaveDataType::LEVEL_MISSION);
    return true;
}

// Does not save; each caller does so once it has finished removing.
void LevelMissionRules::RemoveAddMissionReward(int64_t dbKey) {
    records.levelMissionGroupInfo.ActiveMissionMap.Remove(dbKey);
}

void LevelMissionRules::RemoveExpiredLevelMission() {
    std::vector<int64_t> expired;
    for (const auto& [dbKey, mission] : records.levelMissionGroupInfo.ActiveMissionMap) {
        // The time test keeps unclaimed missions, whose remaining time is also 0. They do not
        // expire, however old they are.
        if (mission.CompleteTime != 0 && GetRemainAdditionalLevelMissionRewardTime(dbKey) == 0) {
            expired.push_back(dbKey);
        }
    }
    // Removal waits until the walk is over, since taking entries out of the map during the loop
    // could break its iteration.
    for (const int64_t dbKey : expired) {
        RemoveAddMissionReward(dbKey);
    }
    if (!expired.empty()) {
        services.Save(LocalSaveDataType::LEVEL_MISSION);
    }
}

// Clears out stored missions that can no longer be played: those with an unknown type, and those
// that ask to clear a promotion stage. Claimed or not makes no difference.
void LevelMissionRules::RemoveDisabledLevelMission() {
    std::vector<int64_t> disabled;
    for (const auto& [dbKey, mission] : records.levelMissionGroupInfo.ActiveMissionMap) {
        // Other missions to clear a stage stay, including those whose stage id has no rows.
        const bool isPromotionClear =
            mission.MissionType == CLEAR_STAGE && IsPromotionStage(mission.SubMissionValue);
        if (!IsKnownType(mission.MissionType) || isPromotionClear) {
            disabled.push_back(dbKey);
        }
    }
    for (const int64_t dbKey : disabled) {
        RemoveAddMissionReward(dbKey);
    }
    services.Save(LocalSaveDataType::LEVEL_MISSION);
}

// The pointers lead into the saved map, so they must not be kept across a removal.
std::vector<UserLevelMissionInfo*> LevelMissionRules::GetUserLevelMissionDataListWithSorting() const {
    std::vector<UserLevelMissionInfo*> missions;
    for (auto& [dbKey, mission] : records.levelMissionGroupInfo.ActiveMissionMap) {
        missions.push_back(&mission);
    }
    const auto order = [&](const UserLevelMissionInfo* mission) {
        // False sorts before true, so claimable missions come first. The negated time then puts
        // claimed missions ahead of those in progress, latest claim first: times 500, 300 and 0
        // come in that order. Type and key settle the rest, and as keys are unique the order is
        // the same on each call.
        return std::tuple(!CanReceiveLevelMissionReward(mission->DBKey), -mission->CompleteTime,
                          static_cast<int>(mission->MissionType), mission->DBKey);
    };
    std::ranges::stable_sort(missions, {}, order);
    return missions;
}

}  // namespace ember
