/*
 * Writes the titles of training missions, level missions and game events. A training mission's
 * pattern comes from its row, and a table tells which values fill it. For level missions and
 * events the patterns are fixed here by type. Level missions that name a stage, a promotion or an
 * item are handled in a switch, and the rest go through a table of counted patterns. Unknown types
 * are logged; the string functions then return an empty string, and the event setter leaves its
 * text alone.
 */
#include "tables/wording/MissionTexts.h"

#include "core/log/DebugWrapper.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/types/GameEventType.h"
#include "tables/types/LevelMissionType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Lookup.h"

namespace ember::CommonUI {

namespace {

constexpr TextId REACH_STAGE_TEXT{10289};
constexpr TextId CLEAR_STAGE_TEXT{10351};
constexpr TextId REACH_PROMOTION_TEXT{10075};
constexpr TextId COLLECT_ITEM_TEXT{9988};

// Each of these patterns takes the target value as its only argument. Types whose title needs a
// name are absent on purpose: GetLevelMissionTitleText deals with them before this table is asked.
constexpr std::pair<LevelMissionType, TextId> COUNTED_MISSION_TEXTS[] = {
    {LevelMissionType::ACHIEVE_LEVEL, TextId{9443}},
    {LevelMissionType::KILL_MONSTER_COUNT, TextId{10166}},
    {LevelMissionType::UPGRADE_STAT_COUNT, TextId{10254}},
    {LevelMissionType::MAX_MYTH_ABILITY_COUNT, TextId{10489}},
    {LevelMissionType::MANUFACTURE_ITEM_COUNT, TextId{10531}},
    {LevelMissionType::UPGRADE_ITEM_COUNT, TextId{10689}},
    {LevelMissionType::CRAFTING_ITEM_COUNT, TextId{10783}},
    {LevelMissionType::UPGRADE_SKILL_COUNT, TextId{9718}},
    {LevelMissionType::COMPOSE_DOLL_COUNT, TextId{9842}},
    {LevelMissionType::GACHA_DOLL_COUNT, TextId{9450}},
    {LevelMissionType::GACHA_RUNE_COUNT, TextId{9722}},
    {LevelMissionType::GACHA_ATTACK_SKILL_COUNT, TextId{10273}},
    {LevelMissionType::TOTAL_ITEM_COLLECTION_COMPLETE_COUNT, TextId{10791}},
    {LevelMissionType::RUNE_UPGRADE_COUNT, TextId{10022}},
    {LevelMissionType::COMPOSE_RUNE_COUNT, TextId{10169}},
    {LevelMissionType::GACHA_SKILL_STONE, TextId{10369}},
};

// Each pattern takes the event's value as its only argument.
constexpr std::pair<GameEventType, TextId> EVENT_TEXTS[] = {
    {GameEventType::LEVEL, TextId{10307}},       {GameEventType::KILL, TextId{10775}},
    {GameEventType::MANUFACTURE, TextId{10155}}, {GameEventType::UPGRADE, TextId{10456}},
    {GameEventType::KILL_MIMIC, TextId{9953}},   {GameEventType::KILL_FIELD_BOSS, TextId{10039}},
};

/// What fills the title of a training mission.
enum class Filling {
    // The row's title is already complete. Listing a type with this filling sets it apart from an
    // unknown type, which is logged and gets no title.
    NOTHING,
    // The mission's MissionValue.
    COUNT,
    ITEM,
    // The name comes first and the count second, and the title's placeholders must follow that
    // order.
    ITEM_AND_COUNT,
    SKILL,
    STAGE,
};

// Every training mission type in use needs an entry, even one that fills nothing. A type left out
// makes TitleOf log an error and the mission's description come out empty.
constexpr std::pair<TrainingMissionType, Filling> TRAINING_FILLINGS[] = {
    {TrainingMissionType::MANUFACTURE_ITEM, Filling::ITEM_AND_COUNT},
    {TrainingMissionType::EQUIP_ITEM, Filling::ITEM},
    {TrainingMissionType::BUY_ITEM, Filling::ITEM},
    {TrainingMissionType::LEARN_SKILL, Filling::SKILL},
    {TrainingMissionType::EQUIP_SKILL, Filling::SKILL},
    {TrainingMissionType::ARRIVE_STAGE, Filling::STAGE},
    {TrainingMissionType::UPGRADE_ITEM_ALL_PLUS_4, Filling::NOTHING},
    {TrainingMissionType::EQUIP_ITEM_PLUS_4, Filling::NOTHING},
    {TrainingMissionType::EQUIP_SKILL_ALL, Filling::NOTHING},
    {TrainingMissionType::SUMMON_DOLL, Filling::NOTHING},
    {TrainingMissionType::EQUIP_RUNE, Filling::NOTHING},
    {TrainingMissionType::ENCHANT_RUNE_ALL_PLUS, Filling::NOTHING},
    {TrainingMissionType::CLEAR_SIEGE, Filling::NOTHING},
    {TrainingMissionType::CLEAR_PROMOTION, Filling::NOTHING},
    {TrainingMissionType::CLEAR_THEME_BOSS, Filling::NOTHING},
    {TrainingMissionType::USE_EXCHANGE, Filling::NOTHING},
    {TrainingMissionType::ADD_BOSS_DOLL, Filling::NOTHING},
    {TrainingMissionType::USER_PASSIVE, Filling::NOTHING},
    {TrainingMissionType::START_PRODUCE_SIEGE_ITEM, Filling::NOTHING},
    {TrainingMissionType::LEVEL_UP, Filling::COUNT},
    {TrainingMissionType::USE_STAT_POINT, Filling::COUNT},
    {TrainingMissionType::ACQUIRE_ABILITY, Filling::COUNT},
    {TrainingMissionType::UPGRADE_STAT, Filling::COUNT},
    {TrainingMissionType::STAT_AGI_LEVEL, Filling::COUNT},
    {TrainingMissionType::UPGRADE_ITEM, Filling::COUNT},
    {TrainingMissionType::GACHA_SKILL, Filling::COUNT},
    {TrainingMissionType::GACHA_DOLL, Filling::COUNT},
    {TrainingMissionType::GACHA_RUNE, Filling::COUNT},
    {TrainingMissionType::ENCHANT_RUNE, Filling::COUNT},
    {TrainingMissionType::ENCHANT_RUNE2, Filling::COUNT},
    {TrainingMissionType::ACQUIRE_MYSTERIC_POWER, Filling::COUNT},
    {TrainingMissionType::KILL_MONSTER, Filling::COUNT},
};

// MissionSubValue is the id of the row to name, and the caller's table decides whether that is an
// item, a skill or a stage. The name is the first argument of the title and `more` follows it. A
// missing row gives no title at all, rather than one with a gap.
template <class Row, class... More>
std::optional<std::string> TitleNaming(const TrainingMissionInfoData& mission, const Table<Row>& table,
                                       More... more) {
    const Row* subject = table.TryGetValue(mission.MissionSubValue);
    if (!subject) {
        return std::nullopt;
    }
    return Localization::Dev(mission.Title, NameOf(subject), more...);
}

// No value means that the type is unknown or the named row is missing.
// GetTrainingMissionDescString turns both into an empty string and logs the mission's id.
std::optional<std::string> TitleOf(const TrainingMissionInfoData& mission) {
    const auto filling = Lookup(TRAINING_FILLINGS, mission.MissionType);
    if (!filling) {
        DebugWrapper::LogErrorFormat("{0} 는 알 수 없는 타입", mission.MissionType);
        return std::nullopt;
    }

    switch (*filling) {
        case Filling::NOTHING:
            return Localization::Dev(mission.Title);
        case Filling::COUNT:
            return Localization::Dev(mission.Title, mission.MissionValue);
        case Filling::ITEM:
            return TitleNaming(mission, TableManager::ItemInfoTable());
        case Filling::ITEM_AND_COUNT:
            // For an item named "Sword" and a MissionValue of 3, the title receives "Sword" and
            // then 3.
            return TitleNaming(mission, TableManager::ItemInfoTable(), mission.MissionValue);
        case Filling::SKILL:
            return TitleNaming(mission, TableManager::SkillInfoTable());
        case Filling::STAGE:
            return TitleNaming(mission, TableManager::StageInfoTable());
    }
    // Each filling returns inside the switch, so this is reached only by a value outside the
    // enumeration. A new filling needs its own case, or it ends here without a title.
    return std::nullopt;
}

// An unknown stage gives an empty name, and the titles built on it are still shown.
std::string StageName(int64_t stageId) {
    return NameOf(TableManager::StageInfoTable().TryGetValue(stageId));
}

// Promotions are searched by their PromotionNo instead of being fetched by row id, so the whole
// table may be walked. The first match wins, and without one the name is empty.
std::string PromotionName(int64_t promotionNo) {
    for (const PromotionInfoData& promotion : TableManager::PromotionInfoTable().Values()) {
        if (promotion.PromotionNo == promotionNo) {
            return NameOf(&promotion);
        }
    }
    return "";
}

std::string CountedMissionTitle(LevelMissionType type, int64_t targetValue) {
    const auto pattern = Lookup(COUNTED_MISSION_TEXTS, type);
    if (!pattern) {
        DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입 이기 때문에 레벨 미션 타이틀 설정 불가", type);
        return "";
    }
    return Localization::Dev(*pattern, targetValue);
}

}  // namespace

std::string GetTrainingMissionDescString(int64_t trainingMissionId) {
    const auto* mission = TableManager::TrainingMissionInfoTable().TryGetValue(trainingMissionId);
    if (!mission) {
        return "";
    }

    const std::optional<std::string> title = TitleOf(*mission);
    // A mission without a row has returned silently above; only one that exists but cannot be
    // worded is logged. For an unknown type this is the second message: TitleOf has named the
    // type, and this one adds the id.
    if (!title) {
        DebugWrapper::LogErrorFormat("아직 설정되지 않은 미션이거나 잘못 데이터가 설정된 미션. id : {0}",
                                     trainingMissionId);
    }
    return title.value_or("");
}

// What subMissionValue means depends on the type: a stage id for the two stage missions, a
// promotion number for MAX_PROMOTION_LEVEL, and nothing for the others. Those three in turn ignore
// targetValue.
std::string GetLevelMissionTitleText(LevelMissionType type, int64_t subMissionValue, int64_t targetValue) {
    switch (type) {
        // Handled apart so that a mission without a type stays silent; the default branch would
        // log it as unknown.
        case LevelMissionType::NONE:
            return "";
        case LevelMissionType::ARRIVE_STAGE:
            return Localization::Dev(REACH_STAGE_TEXT, StageName(subMissionValue));
        case LevelMissionType::CLEAR_STAGE:
            return Localization::Dev(CLEAR_STAGE_TEXT, StageName(subMissionValue));
        case LevelMissionType::MAX_PROMOTION_LEVEL:
            return Localization::Dev(REACH_PROMOTION_TEXT, PromotionName(subMissionValue));
        case LevelMissionType::TOTAL_APPLE_OF_LIFE_COUNT: {
            // The item is fixed by GameVariables, not taken from subMissionValue. If its row is
            // missing, NameOf yields an empty name and the title still shows the target.
            const ItemInfoData* apple =
                TableManager::ItemInfoTable().TryGetValue(GameVariables::AppleOfLifeId);
            return Localization::Dev(COLLECT_ITEM_TEXT, NameOf(apple), targetValue);
        }
        default:
            return CountedMissionTitle(type, targetValue);
    }
}

void SetEventTitleText(Ref<Text> text, GameEventType eventType, int value) {
    if (const auto pattern = Lookup(EVENT_TEXTS, eventType)) {
        SetText(text, Localization::Dev(*pattern, value));
    } else {
        // The text keeps what it showed before, so a reused widget may still carry an earlier
        // event's title.
        DebugWrapper::LogErrorFormat(UNKNOWN_TYPE_MESSAGE, eventType);
    }
}

}  // namespace ember::CommonUI
