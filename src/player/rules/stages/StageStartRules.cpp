/*
 * Decides whether a stage may be started, finds the next one to play and sends the start out as an
 * event. CanStartStage puts the common tests first, the earlier stage and the entry cost, and then
 * hands over to the rule of the stage's kind. The searches for a next stage run their candidates
 * through CanStartStage, so they follow the same rules. Raids and ordeal floors also have their
 * own checks, which name the reason for a refusal, and their start methods repeat the check before
 * raising the event. Nothing is stored here: progress is read from the other rules through
 * `state`.
 */
#include "player/rules/stages/StageStartRules.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/MathUtil.h"
#include "player/PlayerState.h"
#include "player/rules/Refusals.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/stages/StageFlowServices.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/PassRows.h"
#include "tables/wording/Lookup.h"

namespace ember {
namespace {

using enum ThemeContentsType;
using CommonGame::FindStageRows;
using CommonGame::StagesOfTheme;
using OrdealError = CanStartOrdealDungeonErrorType;

constexpr TextId LAST_PROMOTION_TEXT{9784};

constexpr int FREE_RAIDS_PER_DAY = 1;

// A raid needs a line here to be playable: without one RaidLockOf finds no lock, and
// CanStartBossRaid refuses the stage.
constexpr std::pair<BossRaidType, ContentsLockType> RAID_CONTENTS[] = {
    {BossRaidType::RAID_1, ContentsLockType::RAID_BTN},
    {BossRaidType::RAID_2, ContentsLockType::RAID_BTN_2},
    {BossRaidType::RAID_3, ContentsLockType::RAID_BTN_3},
    {BossRaidType::RAID_4, ContentsLockType::RAID_BTN_4},
    {BossRaidType::RAID_5, ContentsLockType::RAID_BTN_5},
    {BossRaidType::RAID_6, ContentsLockType::RAID_BTN_6},
    {BossRaidType::RAID_100, ContentsLockType::THANKS_GIVING_EVENT},
};

bool IsSiege(const ThemeInfoData& theme) {
    return theme.ThemeContentsType == SIEGE;
}

// The two old dungeon themes are left out by id, since the kind alone would not tell them from the
// other challenge dungeons.
bool IsChallenge(const ThemeInfoData& theme) {
    const bool isOldDungeon =
        theme.Id == GameVariables::OldDungeonGoldThemeId || theme.Id == GameVariables::OldDungeonExpThemeId;
    return CommonGame::IsChallengeDungeon(theme.ThemeContentsType) && !isOldDungeon;
}

/// The stages by difficulty. Both the difficulties and the stages of each come in table order.
OrderedMap<int, std::vector<int64_t>> StageIdsFrom(int lowestDifficulty,
                                                   bool (*takesPart)(const ThemeInfoData&)) {
    OrderedMap<int, std::vector<int64_t>> stageIds;
    for (const ThemeInfoData& theme : TableManager::ThemeInfoTable().Values()) {
        if (theme.Difficulty < lowestDifficulty || !takesPart(theme)) {
            continue;
        }

        // Themes of equal difficulty share one list, so their stages follow each other in the
        // order of the themes.
        std::vector<int64_t>& ofDifficulty = stageIds[theme.Difficulty];
        for (const StageInfoData* stage : StagesOfTheme(theme.Id)) {
            ofDifficulty.push_back(stage->Id);
        }
    }
    return stageIds;
}

// The next promotion is found by number, one above the current. The list is empty after the last
// promotion and also when there is no current one. The pointers lead to the table's own rows.
std::vector<const PromotionInfoData*> PromotionsAfter(const PromotionInfoData* current) {
    std::vector<const PromotionInfoData*> next;
    for (const PromotionInfoData& row : TableManager::PromotionInfoTable().Values()) {
        if (current && row.PromotionNo == current->PromotionNo + 1) {
            next.push_back(&row);
        }
    }
    return next;
}

// A promotion is tied to its stage only by number: promotion number 4 is fought on the stage with
// StageNo 4 of a PROMOTION theme. The first match wins, and null means that no stage has the
// number.
const StageInfoData* StageOfPromotion(const PromotionInfoData& promotion) {
    for (const ThemeInfoData* theme : CommonGame::ThemesOfType(PROMOTION)) {
        for (const StageInfoData* stage : StagesOfTheme(theme->Id)) {
            if (stage->StageNo == promotion.PromotionNo) {
                return stage;
            }
        }
    }
    return nullptr;
}

}  // namespace

StageStartRules& PlayerState::StageStarts() {
    return Rule<StageStartRules>();
}

// The one way out for every start in this class. It checks nothing, so whatever must hold has to
// be tested before the call.
void StageStartRules::SelectStage(int64_t stageId, bool isRetry) {
    services.Raise(UIEventType::EVENT_STAGE_SELECT, StageSelectEventData{stageId, isRetry, 0});
}

bool StageStartRules::CanStartStage(int64_t stageId) {
    const auto rows = FindStageRows(stageId);
    // Stage 0 counts as cleared elsewhere, but it is not a stage that can be played.
    if (stageId == 0 || !rows) {
        return false;
    }

    const int64_t earlierStageId = rows->stage.ActivateStageId;
    const bool isReached = earlierStageId <= 0 || state.Stages().IsClearStage(earlierStageId);
    // The cost is checked without a notice, because the searches below try many stages and the
    // player should not be told about each. The kind's own rule is asked last, only for a stage
    // that is reached and affordable.
    return isReached && state.Stages().CheckThemeCostItemEnough(stageId, false) &&
           IsAllowedByItsContent(rows->stage, rows->theme);
}

// Gives the kind's own rule as a plain yes or no. The raid and ordeal checks also report a reason,
// which is dropped here; a caller that wants it has to call those checks directly.
bool StageStartRules::IsAllowedByItsContent(const StageInfoData& stage, const ThemeInfoData& theme) {
    switch (theme.ThemeContentsType) {
        case SIEGE:
            return !state.Sieges().IsClearSiege(theme.Id);
        case THEME_BOSS:
            return IsThemeBossBack(stage.Id);
        case BOSS_RAID: {
            StartBossRaidErrorType error{};
            return CanStartBossRaid(stage.Id, error);
        }
        case ORDEAL_DUNGEON: {
            OrdealError error{};
            return CanStartOrdealDungeon(stage.Id, error);
        }
        case PROMOTION:
            return IsNextPromotion(stage.StageNo);
        default:
            break;
    }

    // Kinds without a case above have no further rule and pass, as long as the value is a defined
    // one. An undefined value in the table is logged and refused.
    const bool isKnown = IsDefined(theme.ThemeContentsType);
    if (!isKnown) {
        DebugWrapper::LogErrorFormat("Theme {0} is of an unknown kind", theme.Id);
    }
    return isKnown;
}

bool StageStartRules::IsThemeBossBack(int64_t stageId) const {
    return state.Stages().GetThemeBossRemainTime(stageId) < 1;
}

// At promotion number 3 only the stage numbered 4 passes, and only once the user level has reached
// that promotion's ActivateLevel. Stages of earlier promotions cannot be started again.
bool StageStartRules::IsNextPromotion(int promotionNo) const {
    const auto next = PromotionsAfter(state.Character().CurrentPromotion());
    return !next.empty() && next.back()->PromotionNo == promotionNo &&
           state.Character().GetUserLevel() >= next.back()->ActivateLevel;
}

int64_t StageStartRules::GetNextStageId(int64_t stageId) {
    const auto rows = FindStageRows(stageId);
    if (!rows) {
        return 0;
    }

    const ThemeContentsType type = rows->ContentsType();
    // Only these kinds lead on to a next stage. For the others 0 is the normal answer, not an
    // error.
    if (type != THEME_BOSS && type != ORDEAL_DUNGEON && !CommonGame::IsChallengeDungeon(type)) {
        return 0;
    }

    for (const StageInfoData* stage : StagesOfTheme(rows->theme.Id)) {
        // The next stage is the one numbered one higher in the same theme. If it is opened by
        // clearing the current stage, that clear must be recorded before this is called, or the
        // answer is 0.
        if (stage->StageNo == rows->stage.StageNo + 1 && CanStartStage(stage->Id)) {
            return stage->Id;
        }
    }
    return 0;
}

int64_t StageStartRules::FindNextSiegeWithStageNo(int64_t curStageId) {
    return FindNextUncleared(curStageId, IsSiege);
}

int64_t StageStartRules::FindNextChellengeWithStageNo(int64_t curStageId) {
    return FindNextUncleared(curStageId, IsChallenge);
}

// Searches forward from the current stage, first through the rest of its own difficulty and then
// through the higher ones. Lower difficulties are left out by StageIdsFrom, even if they still
// hold uncleared stages.
int64_t StageStartRules::FindNextUncleared(int64_t curStageId, ThemeFilter takesPart) {
    const auto current = FindStageRows(curStageId);
    if (!current) {
        return 0;
    }

    for (const auto& [difficulty, stageIds] : StageIdsFrom(current->theme.Difficulty, takesPart)) {
        for (const int64_t stageId : stageIds) {
            // Ids are compared only within the current difficulty. From stage 205 of difficulty 2,
            // stage 204 of that difficulty is behind, but stage 150 of difficulty 3 still counts
            // as ahead.
            const bool isBehind = difficulty == current->theme.Difficulty && stageId <= curStageId;
            // The clear test is needed beside CanStartStage, which lets a cleared stage through
            // when its kind has no rule of its own.
            if (!isBehind && !state.Stages().IsClearStage(stageId) && CanStartStage(stageId)) {
                return stageId;
            }
        }
    }
    return 0;
}

int StageStartRules::DailyRaidLimit() const {
    // A buff value of 2 makes the limit 3 for each raid.
    const float extraRaids = services.Of<PassBuffServices>().GetSeasonPassBuffValue(
        vantel::SeasonPassType::BossRaid, vantel::BuffType::BOSSRAID_COUNT_UP);
    // Summed as reals so that a buff past the int range saturates rather than wraps.
    return ToInt(FREE_RAIDS_PER_DAY + static_cast<double>(extraRaids));
}

std::optional<ContentsLockType> StageStartRules::RaidLockOf(BossRaidType type) {
    return CommonUI::Lookup(RAID_CONTENTS, type);
}

bool StageStartRules::CanStartBossRaid(int64_t stageId, StartBossRaidErrorType& errorType) {
    using enum StartBossRaidErrorType;
    if (!TableManager::StageInfoTable().ContainsKey(stageId)) {
        // NONE comes with a refusal here, so a caller must go by the returned bool and not take
        // NONE for a yes.
        return Refuse(errorType, NONE);
    }

    const BossRaidType raid = CommonGame::GetBossRaidTypeByStageId(stageId);
    const std::optional<ContentsLockType> content = RaidLockOf(raid);
    if (!content) {
        return Refuse(errorType, NONE);
    }
    if (!state.Contents().CheckContentsActivate(*content, false)) {
        return Refuse(errorType, NOT_ACTIVATE);
    }
    // The limit is the number of clears allowed, so with a limit of 1 the first clear of the day
    // already closes this raid. Each raid type has its own count.
    if (state.BossRaids().GetTodayBossRaidClearCount(raid) >= DailyRaidLimit()) {
        return Refuse(errorType, IS_CLEARED_TODAY);
    }
    return Allow(errorType);
}

bool StageStartRules::StartBossRaid(int64_t stageId, bool isRetry, StartBossRaidErrorType& errorType) {
    if (!CanStartBossRaid(stageId, errorType)) {
        return false;
    }

    SelectStage(stageId, isRetry);
    return true;
}

bool StageStartRules::CanStartOrdealDungeon(int64_t stageId, OrdealError& errorType) {
    // 0 is what GetNextStageId gives when nothing follows, so it is reported as everything cleared
    // rather than as a table error.
    if (stageId == 0) {
        return Refuse(errorType, OrdealError::CLEAR_ALL);
    }

    const auto rows = FindStageRows(stageId);
    if (!rows) {
        return Refuse(errorType, OrdealError::TABLE_ERROR);
    }
    if (state.Contents().IsLockedContents(ContentsLockType::ORDEAL_DUNGEON_BTN, true)) {
        return Refuse(errorType, OrdealError::UNKOWN_ERROR);
    }
    return IsNextOrdealFloor(rows->stage, rows->theme.Difficulty, errorType);
}

bool StageStartRules::IsNextOrdealFloor(const StageInfoData& stage, int difficulty, OrdealError& errorType) {
    const int64_t nextId = state.OrdealDungeon().GetNextOrdealStageId(difficulty);
    const int64_t lastId = state.OrdealDungeon().GetLastOrdealStageId(difficulty);
    if (nextId == 0) {
        return Refuse(errorType, OrdealError::UNKOWN_ERROR);
    }
    // The same id for the next and the last floor means that the difficulty is finished. This is
    // tested before the floor itself, so an old floor of a finished difficulty reports CLEAR_ALL,
    // not ALREADY_CLEAR_STAGE.
    if (nextId == lastId) {
        return Refuse(errorType, OrdealError::CLEAR_ALL);
    }
    // Relies on the ids rising with the floors: any id up to the last cleared one counts as done.
    if (lastId >= stage.Id) {
        return Refuse(errorType, OrdealError::ALREADY_CLEAR_STAGE);
    }

    const StageInfoData* last = lastId > 0 ? TableManager::StageInfoTable().GetValue(lastId) : nullptr;
    if (lastId > 0 && !last) {
        return Refuse(errorType, OrdealError::TABLE_ERROR);
    }

    // Floors go strictly one by one. After a last floor with StageNo 7 only number 8 is allowed;
    // with none cleared yet only number 1 is.
    const int nextFloor = last ? last->StageNo + 1 : 1;
    return stage.StageNo == nextFloor ? Allow(errorType) : Refuse(errorType, OrdealError::NOT_ACTIVATE);
}

bool StageStartRules::StartOrdealDungeon(int64_t stageId, bool isRetry, OrdealError& errorType) {
    if (!CanStartOrdealDungeon(stageId, errorType)) {
        return false;
    }

    // The boss mode is started before the stage is selected, and only once the check has passed,
    // so a refused start leaves the mode alone.
    services.Of<StageFlowServices>().StartAutoStageBossMode();
    SelectStage(stageId, isRetry);
    return true;
}

bool StageStartRules::CanStartPromotionStage(int64_t& nextPromotionId) const {
    const auto next = PromotionsAfter(state.Character().CurrentPromotion());
    nextPromotionId = next.empty() ? 0 : next.front()->Id;
    // The test for 0 guards front(), since the id is 0 when the list is empty.
    return nextPromotionId != 0 && state.Character().GetUserLevel() >= next.front()->ActivateLevel;
}

// Takes the id that CanStartPromotionStage gives, where 0 stands for "no promotion left" and
// brings up the notice. The level is tested there and not here, so ask that method first. A
// promotion without a stage starts nothing.
void StageStartRules::StartPromotionStage(int64_t promotionId) {
    if (promotionId == 0) {
        services.ShowNotice(LAST_PROMOTION_TEXT);
        return;
    }

    const PromotionInfoData* promotion = TableManager::PromotionInfoTable().GetValue(promotionId);
    if (!promotion || state.Contents().IsLockedContents(ContentsLockType::CHARACTER_VIEW, true)) {
        return;
    }

    if (const StageInfoData* stage = StageOfPromotion(*promotion)) {
        SelectStage(stage->Id, false);
    }
}

ThemeBossAutoBattleInfo StageStartRules::GetThemeBossAutoBattleInfo() const {
    std::vector<const StageInfoData*> available;
    for (const ThemeInfoData* theme : CommonGame::ThemesOfType(THEME_BOSS)) {
        for (const StageInfoData* stage : StagesOfTheme(theme->Id)) {
            if (!theme->IsLock && state.Stages().IsClearStage(stage->ActivateStageId) &&
                IsThemeBossBack(stage->Id)) {
                available.push_back(stage);
            }
        }
    }
    // std::ranges::min must not be given an empty range, so no available boss returns early with
    // both numbers 0.
    if (available.empty()) {
        return {};
    }

    // The lowest theme id goes first, and within a theme the lowest stage number: stage 5 of theme
    // 2 comes before stage 1 of theme 3.
    const StageInfoData* first = std::ranges::min(
        available, {}, [](const StageInfoData* stage) { return std::pair(stage->ThemeId, stage->StageNo); });
    return {first->Id, static_cast<int>(available.size())};
}

}  // namespace ember
