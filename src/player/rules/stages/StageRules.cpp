/*
 * Answers questions about a player's stage progress by setting records.userStageInfo against the
 * stage and theme tables. Cleared stages go into ClearStageSet, and that one set decides which
 * themes are open, which theme bosses can be reached and how high the adventure's stage count
 * stands. The stage count is not stored: it is worked out from boss stages, either those in the
 * cleared set or those met on a walk through the stage table. Methods that change the record also
 * ask for a save of the STAGE data, while a refused change returns before anything is written or
 * raised.
 */
#include "player/rules/stages/StageRules.h"

#include "core/log/DebugWrapper.h"
#include "core/time/TimeManager.h"
#include "engine/base/TimeSpan.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/stages/StageFlowServices.h"
#include "player/services/AnalyticsServices.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

// Tables use this id as "no stage needed first": an ActivateStageId of 0 passes IsClearStage, so
// such a stage or theme is open from the start.
constexpr int64_t FREE_STAGE_ID = 0;
constexpr float OFFER_DELAY_SECONDS = 0.5f;
// The largest possible wait, so that a test for "less than 1 tick left" fails for a stage that has
// no rows.
constexpr int64_t NO_THEME_BOSS = std::numeric_limits<int64_t>::max();

bool IsAdventureBossStage(const CommonGame::StageRows& rows) {
    return rows.ContentsType() == ThemeContentsType::ADVENTURE && rows.stage.IsBossStage;
}

// An id that the tables do not know is no boss stage, so a cleared stage that has left the tables
// adds nothing to the stage count.
bool IsAdventureBossStage(int64_t stageId) {
    const auto rows = CommonGame::FindStageRows(stageId);
    return rows && IsAdventureBossStage(*rows);
}

/// Walks the stages that have a theme, counting the adventure's boss stages on the way, the current one
/// included, until `stop` says so. Gives the count there, or nothing.
template <class Stop>
std::optional<int> WalkStageCounts(Stop stop) {
    // The count goes up before `stop` is asked, so a boss stage already sees itself counted. With
    // the stages normal, boss, normal, boss in the adventure, `stop` gets 0, 1, 1, 2. The result
    // depends on the table's order.
    int count = 0;
    for (const StageInfoData& stage : TableManager::StageInfoTable().Values()) {
        const auto rows = CommonGame::FindStageRows(stage.Id);
        // A stage without rows is passed over entirely: `stop` never sees it, so it cannot be the
        // one found.
        if (!rows) {
            continue;
        }
        if (IsAdventureBossStage(*rows)) {
            ++count;
        }
        if (stop(stage, count)) {
            return count;
        }
    }
    return std::nullopt;
}

// Several kinds share one property. SetMaxStage asks only after MaxStageField has accepted the
// kind, so from there the default stands for MIDDLE_BOSS, RUNE_DUNGEON, EXP_DUNGEON and
// WORLD_BOSS.
const char* UserPropertyOf(ThemeContentsType type) {
    using enum ThemeContentsType;
    switch (type) {
        case SIEGE:
        case THEME_BOSS:
            return "user_status_1";
        case GOLD_DUNGEON:
        case MATERIAL_DUNGEON:
        case DARK_TOWER:
        case DRAGON_DUNGEON:
            return "user_status_2";
        default:
            return "user_status_5";
    }
}

}  // namespace

StageRules& PlayerState::Stages() {
    return Rule<StageRules>();
}

bool StageRules::IsClearStage(int64_t stageId) const {
    return stageId == FREE_STAGE_ID || records.userStageInfo.ClearStageSet.Contains(stageId);
}

void StageRules::AddClearStage(int64_t stageId) {
    // Leaving here on a repeated clear keeps the event, the package offer and the save to the
    // first clear of a stage. It also keeps stage 0 out of the set.
    if (IsClearStage(stageId)) {
        return;
    }
    // The stage joins the set before the event goes out, so a listener that asks IsClearStage
    // already gets true.
    records.userStageInfo.ClearStageSet.Add(stageId);
    services.Raise(UIEventType::EVENT_CLEAR_STAGE, ClearStageEventData{stageId});
    services.Invoke([this, stageId] { services.Of<StageFlowServices>().OfferStageClearPackage(stageId); },
                    OFFER_DELAY_SECONDS);
    services.Save(LocalSaveDataType::STAGE);
}

// Takes the same steps as AddClearStage except for the delayed package offer.
void StageRules::CheatAddClearStage(int64_t stageId) {
    if (IsClearStage(stageId)) {
        return;
    }
    records.userStageInfo.ClearStageSet.Add(stageId);
    services.Raise(UIEventType::EVENT_CLEAR_STAGE, ClearStageEventData{stageId});
    services.Save(LocalSaveDataType::STAGE);
}

bool StageRules::IsThemeActivate(int64_t themeId) const {
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().GetValue(themeId);
    const auto* stages = TableManager::CachedStageInfoTable().GetValue(themeId);
    // The null tests must come before front(), which also needs a theme listed in the cached table
    // to have at least one stage. The theme's first stage speaks for the whole theme.
    return theme && !theme->IsLock && stages && IsClearStage(stages->front()->ActivateStageId);
}

int64_t StageRules::GetPrevAdventureStageId() const {
    return records.userStageInfo.PrevAdventureStageId;
}

// Stores any id as given, then lets SetLastAdventureStageId decide whether it is also a new
// furthest stage. The save here is still needed, because that call saves only when it raises the
// value.
void StageRules::SetPrevAdventureStageId(int64_t stageId) {
    records.userStageInfo.PrevAdventureStageId = stageId;
    SetLastAdventureStageId(stageId);
    services.Save(LocalSaveDataType::STAGE);
}

int64_t StageRules::GetLastAdventureStageId() const {
    return records.userStageInfo.LastAdventureStageId;
}

void StageRules::SetLastAdventureStageId(int64_t stageId) {
    const auto rows = CommonGame::FindStageRows(stageId);
    // Progress is compared by id, so the adventure's ids must rise along its course. With 105
    // stored, 103 changes nothing and 106 replaces it, unless 106 is a boss stage.
    if (!rows || rows->ContentsType() != ThemeContentsType::ADVENTURE || rows->stage.IsBossStage ||
        records.userStageInfo.LastAdventureStageId >= stageId) {
        return;
    }
    records.userStageInfo.LastAdventureStageId = stageId;
    services.Save(LocalSaveDataType::STAGE);
}

// Starts at 1, so a player who has beaten no adventure boss is at stage count 1, and one who has
// beaten four is at 5. Other cleared stages do not matter.
int StageRules::GetNormalStageClearCount() const {
    const auto& cleared = records.userStageInfo.ClearStageSet;
    return 1 + static_cast<int>(
                   std::ranges::count_if(cleared, [](int64_t id) { return IsAdventureBossStage(id); }));
}

// Gives the first stage in table order that fits. For a stage count of 3 the walk stops when its
// count reaches 2, which is at the second boss stage itself.
int64_t StageRules::GetNormalStageId(int stageCount) const {
    int64_t found = -1;
    WalkStageCounts([&](const StageInfoData& stage, int count) {
        // A stage count is one more than the boss stages passed, so the first stage is count 1.
        if (count + 1 == stageCount) {
            found = stage.Id;
            return true;
        }
        return false;
    });
    return found;
}

// Counts the adventure's boss stages up to and including the stage stored as PrevAdventureStageId.
// It gives -1 if the walk never meets that stage.
int StageRules::GetCurrentStageIndex() const {
    const int64_t current = records.userStageInfo.PrevAdventureStageId;
    return WalkStageCounts([&](const StageInfoData& stage, int) { return stage.Id == current; }).value_or(-1);
}

int StageRules::GetMaxStageCount() const {
    // -1 means not yet counted. A table without adventure boss stages stores 0, which is not
    // counted again.
    if (maxStageValue == -1) {
        int count = 0;
        for (const StageInfoData& stage : TableManager::StageInfoTable().Values()) {
            count += IsAdventureBossStage(stage.Id) ? 1 : 0;
        }
        maxStageValue = count;
    }
    return maxStageValue;
}

bool StageRules::CheckThemeCostItemEnough(int64_t stageId, bool showNotice) {
    const auto rows = CommonGame::FindStageRows(stageId);
    if (!rows) {
        return false;
    }
    const ThemeInfoData& theme = rows->theme;
    // A theme without a cost item is free to enter, so no cost is worked out.
    if (theme.EnterCostId == 0) {
        return true;
    }
    // The theme has to be given this stage's number before EnterCost is read. Keep the two calls
    // together and in this order.
    theme.SetStageLevel(rows->stage.StageNo);
    const int cost = theme.EnterCost();
    // A cost item with a cost of 0 is treated as a table mistake: it is logged and entry is
    // refused, rather than let through as free.
    if (cost == 0) {
        DebugWrapper::LogFormat("{0} 에 {1} 는 설정되어있으나 {2} 는 0 이므로 잘못되어있는 셋팅", theme.Id,
                                theme.EnterCostId, cost);
        return false;
    }
    if (state.Items().CheckItemEnough(theme.EnterCostId, cost)) {
        return true;
    }
    if (showNotice && TableManager::ItemInfoTable().GetValue(theme.EnterCostId)) {
        services.ShowLackOfResourceNotice(theme.EnterCostId, false);
    }
    return false;
}

int64_t StageRules::GetLastThemeBossClearTime(int64_t stageId) const {
    return records.userStageInfo.LastThemeBossClearTime.ValueOr(stageId);
}

int64_t StageRules::GetThemeBossRemainTime(int64_t stageId) const {
    if (!CommonGame::FindStageRows(stageId)) {
        return NO_THEME_BOSS;
    }
    // Only a clear of today holds the boss back. A saved time may lie anywhere, even past today.
    const int64_t nextDay = TimeManager::NextDayTick();
    const int64_t lastClear = GetLastThemeBossClearTime(stageId);
    // Today is the 24 hours before nextDay, its start included and its end not. If the next day is
    // 10 hours off, a clear 3 hours ago gives a wait of 10 hours, while one 15 hours ago lies
    // before the window and gives 0.
    const bool isClearedToday = lastClear >= nextDay - TimeSpan::TICKS_PER_DAY && lastClear < nextDay;
    return isClearedToday ? nextDay - services.ServerTimeTick() : 0;
}

void StageRules::SetLastThemeBossClearTime(int64_t stageId, int64_t time) {
    records.userStageInfo.LastThemeBossClearTime.Set(stageId, time);
    services.Save(LocalSaveDataType::STAGE);
}

bool StageRules::CanAttackThemeBoss(int64_t themeId) const {
    const auto* stages = TableManager::CachedStageInfoTable().GetValue(themeId);
    if (!TableManager::ThemeInfoTable().GetValue(themeId) || !stages) {
        return false;
    }
    // One stage that is open and back is enough for the theme. A listed stage without a row in the
    // stage table refuses the whole theme if it is met before such a stage.
    for (const StageInfoData* stage : *stages) {
        if (!TableManager::StageInfoTable().GetValue(stage->Id)) {
            return false;
        }
        if (IsClearStage(stage->ActivateStageId) && GetThemeBossRemainTime(stage->Id) < 1) {
            return true;
        }
    }
    return false;
}

void StageRules::AddLimitStageClearCount(int64_t themeId, int count) {
    records.userStageInfo.LimitStageClearCountMap[themeId] += count;
    services.Save(LocalSaveDataType::STAGE);
}

int StageRules::GetLimitStageClearCount(int64_t themeId) const {
    return records.userStageInfo.LimitStageClearCountMap.ValueOr(themeId);
}

// Sets to zero only the counts of themes whose limit runs on the given period. Other themes keep
// theirs, and so does an entry whose theme is no longer in the table.
void StageRules::InitLimitStageClearCount(DayOffsetType type) {
    for (auto& [themeId, count] : records.userStageInfo.LimitStageClearCountMap) {
        const ThemeInfoData* theme = TableManager::ThemeInfoTable().GetValue(themeId);
        if (theme && theme->LimitType == type) {
            count = 0;
        }
    }
    services.Save(LocalSaveDataType::STAGE);
}

bool StageRules::IsReceivedFirstReward(int64_t stageId) const {
    return records.userStageInfo.ReceivedFirstRewardStageSet.Contains(stageId);
}

// Both the reward's id and its amount must be above zero, so a half-filled row counts as having no
// reward.
bool StageRules::CanReceiveFirstReward(int64_t stageId) const {
    const StageInfoData* stage = TableManager::StageInfoTable().GetValue(stageId);
    return stage && stage->FirstRewardId > 0 && stage->FirstRewardValue > 0 &&
           !IsReceivedFirstReward(stageId);
}

void StageRules::ReceiveFirstReward(int64_t stageId) {
    if (!CanReceiveFirstReward(stageId)) {
        return;
    }
    auto& received = records.userStageInfo.ReceivedFirstRewardStageSet;
    // Must come before the size is read below. On the third stage booked, the achievement is given
    // 1 more, while the level mission is given the total, 3.
    received.Add(stageId);
    state.Achievements().AddAchievementValue(AchievementType::ACC_RECEIVE_FIRST_REWARD_COUNT, 1);
    state.LevelMissions().SetLevelMissionValue(LevelMissionType::TOTAL_APPLE_OF_LIFE_COUNT, 0,
                                               static_cast<int64_t>(received.size()));
    services.Save(LocalSaveDataType::STAGE);
}

// The single place that ties a kind of dungeon to its field, shared by the setter and the getter.
// The pointer leads into the live record, so writing through it changes the player's data. A kind
// without a field is logged and gives null.
int64_t* StageRules::MaxStageField(ThemeContentsType type) const {
    using enum ThemeContentsType;
    UserStageInfo& stages = records.userStageInfo;
    switch (type) {
        case SIEGE:
            return &stages.MaxSiegeStageId;
        case THEME_BOSS:
            return &stages.MaxThemeBossStageId;
        case GOLD_DUNGEON:
            return &stages.MaxGoldDungeonStageId;
        case MATERIAL_DUNGEON:
            return &stages.MaxMaterialDungeonStageId;
        case DARK_TOWER:
            return &stages.MaxDarkDungeonStageId;
        case DRAGON_DUNGEON:
            return &stages.MaxDragonDungeonStageId;
        case MIDDLE_BOSS:
            return &stages.MaxBossDungeonStageId;
        case RUNE_DUNGEON:
            return &stages.MaxRuneDungeonStageId;
        case EXP_DUNGEON:
            return &stages.MaxExpDungeonStageId;
        case WORLD_BOSS:
            return &stages.MaxWorldBossDungeonStageId;
        default:
            DebugWrapper::LogFormat("{0} - 존재하지 않는 스테이지 타입", static_cast<int>(type));
            return nullptr;
    }
}

void StageRules::SetMaxStage(ThemeContentsType type, int64_t stageId) {
    int64_t* field = MaxStageField(type);
    // A kind without a field leaves the record, the user property and the save alone.
    if (!field) {
        return;
    }
    services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(UserPropertyOf(type));
    *field = stageId;
    services.Save(LocalSaveDataType::STAGE);
}

int64_t StageRules::GetMaxStage(ThemeContentsType type) const {
    const int64_t* field = MaxStageField(type);
    return field ? *field : 0;
}

}  // namespace ember
