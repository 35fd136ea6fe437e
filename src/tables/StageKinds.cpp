/*
 * Answers what kind of content a stage belongs to and what follows from that: auto play, short
 * delay, backgrounds, raid rewards and log sources. Most questions about a stage id go through
 * FindStageRows, which joins the stage's row with its theme's row, and the theme decides the
 * contents type. Raid and battle field stages are instead matched through the constant pair lists
 * below, and raid rewards come from a cached table keyed by raid type.
 */
#include "tables/StageKinds.h"

#include "core/log/DebugWrapper.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/Lookup.h"

namespace ember::CommonGame {
namespace {

using enum ThemeContentsType;

// Read in both directions, from type to stage id and back, so each type and each id should stay
// unique here; the first match wins on the way back.
constexpr std::pair<BossRaidType, int64_t> RAID_STAGES[] = {
    {BossRaidType::RAID_1, GameVariables::BossRaidStageId1},
    {BossRaidType::RAID_2, GameVariables::BossRaidStageId2},
    {BossRaidType::RAID_3, GameVariables::BossRaidStageId3},
    {BossRaidType::RAID_4, GameVariables::BossRaidStageId4},
    {BossRaidType::RAID_5, GameVariables::BossRaidStageId5},
    {BossRaidType::RAID_6, GameVariables::BossRaidStageId6},
    {BossRaidType::RAID_100, GameVariables::BossRaidStageId100},
    {BossRaidType::GUILD_RAID_1, GameVariables::GuildBossRaidStageId1},
};

constexpr std::pair<BattleFieldType, int64_t> BATTLE_FIELD_STAGES[] = {
    {BattleFieldType::Fire, GameVariables::BattleFieldFireStageId},
    {BattleFieldType::Water, GameVariables::BattleFieldWaterStageId},
    {BattleFieldType::Wind, GameVariables::BattleFieldWindStageId},
    {BattleFieldType::Earth, GameVariables::BattleFieldEarthStageId},
};

constexpr std::pair<ThemeContentsType, LogSourceType> LOG_SOURCES[] = {
    {ADVENTURE, LogSourceType::adventure},
    {THEME_BOSS, LogSourceType::theme_boss},
    {GOLD_DUNGEON, LogSourceType::gold_dungeon},
    {MATERIAL_DUNGEON, LogSourceType::material_dungeon},
    {DARK_TOWER, LogSourceType::dark_tower},
    {DRAGON_DUNGEON, LogSourceType::dragon_dungeon},
    {MIDDLE_BOSS, LogSourceType::middle_boss},
    {RUNE_DUNGEON, LogSourceType::accessory_dungeon},
    {EXP_DUNGEON, LogSourceType::exp_dungeon},
    {WORLD_BOSS, LogSourceType::world_boss},
    {BOSS_RAID, LogSourceType::boss_raid},
    {ORDEAL_DUNGEON, LogSourceType::ordeal_dungeon},
    {GUILDBOSS_RAID, LogSourceType::guild_raid},
    {PROMOTION, LogSourceType::promotion},
    {PVP, LogSourceType::pvp},
    {CovenantofBlood, LogSourceType::blood_covenant},
    {BattleField, LogSourceType::battle_field},
    {Arena, LogSourceType::Arena},
    {FINAL_TOWER, LogSourceType::finalTower},
};

// A type missing from the list is logged and gives 0, so callers must treat 0 as no stage.
template <class Type, size_t SIZE>
int64_t StageIdOf(const std::pair<Type, int64_t> (&stages)[SIZE], Type type) {
    const std::optional<int64_t> stageId = CommonUI::Lookup(stages, type);
    if (!stageId) {
        DebugWrapper::LogErrorFormat(CommonUI::UNKNOWN_TYPE_MESSAGE, EnumName(type));
    }
    return stageId.value_or(0);
}

// Both an empty name and the text "0" mean the stage has no name of its own: "0" with a theme name
// "cave" gives "cave".
const std::string& OwnOrInherited(const std::string& own, const std::string& ofTheme) {
    return own.empty() || own == "0" ? ofTheme : own;
}

}  // namespace

ThemeContentsType StageRows::ContentsType() const {
    return theme.ThemeContentsType;
}

std::optional<StageRows> FindStageRows(int64_t stageId) {
    const StageInfoData* stage = TableManager::StageInfoTable().GetValue(stageId);
    // The theme is looked up only when the stage exists, so the single null test below covers a
    // missing stage and a missing theme alike.
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().GetValue(stage->ThemeId) : nullptr;
    if (!theme) {
        return std::nullopt;
    }
    return StageRows{*stage, *theme};
}

const std::vector<const StageInfoData*>& StagesOfTheme(int64_t themeId) {
    // Static, because the function returns a reference that must outlive the call even when the
    // theme has no stages.
    static const std::vector<const StageInfoData*> NO_STAGES;
    const auto* stages = TableManager::CachedStageInfoTable().GetValue(themeId);
    return stages ? *stages : NO_STAGES;
}

std::vector<const ThemeInfoData*> ThemesOfType(ThemeContentsType type) {
    std::vector<const ThemeInfoData*> themes;
    for (const ThemeInfoData& theme : TableManager::ThemeInfoTable().Values()) {
        if (theme.ThemeContentsType == type) {
            themes.push_back(&theme);
        }
    }
    return themes;
}

bool IsChallengeDungeon(ThemeContentsType type) {
    // The range relies on the enum's order, so a type inserted between the two ends becomes a
    // challenge dungeon too. IsDefined turns away numbers in the range that name no type.
    return type >= GOLD_DUNGEON && type <= WORLD_BOSS && IsDefined(type);
}

bool IsAvailableAutoPlayStage(int64_t stageId) {
    const auto rows = FindStageRows(stageId);
    return rows && IsChallengeDungeon(rows->ContentsType());
}

bool IsShortDelayStage(int64_t stageId) {
    const auto rows = FindStageRows(stageId);
    if (!rows) {
        return false;
    }

    const ThemeContentsType type = rows->ContentsType();
    return type == THEME_BOSS || type == GOLD_DUNGEON || type == EXP_DUNGEON;
}

BossRaidType GetBossRaidTypeByStageId(int64_t stageId) {
    for (const auto& [type, raidStageId] : RAID_STAGES) {
        if (raidStageId == stageId) {
            return type;
        }
    }

    DebugWrapper::LogErrorFormat("Stage {0} is no boss raid", stageId);
    return BossRaidType::NONE;
}

int64_t GetBossRaidStageIdByRaidType(BossRaidType type) {
    return StageIdOf(RAID_STAGES, type);
}

int64_t GetBattleFieldStageIdByBattleFieldType(BattleFieldType type) {
    return StageIdOf(BATTLE_FIELD_STAGES, type);
}

std::optional<RaidReward> GetBossRaidRewardValueByScore(BossRaidType type, double score) {
    const auto* rowsOfRaid = TableManager::CachedRaidRewardInfoTable().GetValue(type);
    if (!rowsOfRaid || rowsOfRaid->empty()) {
        return std::nullopt;
    }

    // Sorted as a copy, leaving the order of the cached rows alone.
    std::vector<const RaidRewardInfoData*> levels = *rowsOfRaid;
    std::ranges::sort(levels, {}, &RaidRewardInfoData::Level);

    // Starts from the highest level, which a score beyond its threshold keeps. Otherwise the first
    // level whose Score reaches the score is taken: with thresholds 100, 200 and 300, a score of
    // 150 or 200 gets the 200 row, and 500 gets the 300 row. The test against the last row also
    // guarantees that the search finds something to dereference.
    const RaidRewardInfoData* row = levels.back();
    if (score <= row->Score) {
        row = *std::ranges::find_if(levels, [score](const auto* level) { return level->Score >= score; });
    }
    if (row->Id == 0) {
        return std::nullopt;
    }
    // A score of exactly 0 still names the lowest matching row's reward, but with a default
    // Decimal in place of its value.
    return RaidReward{row->RewardId, score == 0 ? Decimal() : Decimal(row->RewardValue)};
}

BackgroundResNames GetBackgroundResName(int64_t stageId) {
    const auto rows = FindStageRows(stageId);
    if (!rows) {
        return {};
    }
    return {OwnOrInherited(rows->stage.TileResName, rows->theme.TileResName),
            OwnOrInherited(rows->stage.BackgroundResName, rows->theme.BackgroundResName)};
}

// Unlike the stage id lookups, a type missing from the list gives none without logging an error.
LogSourceType GetSourceTypeByThemeData(const ThemeInfoData& theme) {
    return CommonUI::Lookup(LOG_SOURCES, theme.ThemeContentsType).value_or(LogSourceType::none);
}

}  // namespace ember::CommonGame
