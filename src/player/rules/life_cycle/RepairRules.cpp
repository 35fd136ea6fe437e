/*
 * Mends a loaded save against the tables and the level: it adds missing quest, relic and potion
 * entries, has an earned skill slot opened and takes worn pieces off display. The methods don't
 * call one another and meet only in the player's records. The two relic steps mark the save
 * themselves, and only when they have added something.
 */
#include "player/rules/life_cycle/RepairRules.h"

#include "engine/base/Parse.h"
#include "engine/platform/Preferences.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/rules/relics/SpecialRelicRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/skills/SkillRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RelicRows.h"

namespace ember {
namespace {

/// The time of the ranking on a device that has none. It is not 0, which would be passed over.
constexpr const char* NO_RANKING_TIME = "1";

}  // namespace

void RepairRules::InitQuest() {
    if (records.questInfo.CurQuestId == 0) {
        state.Quests().RefreshQuest();
    }
}

void RepairRules::InitRelicData() {
    for (const auto& [type, rows] : TableManager::CachedRelicInfoTable()) {
        // TryAdd leaves a relic that is already there alone, so only a missing type starts at the
        // first row of the table. The rows of a type must not be empty.
        if (records.relicMap.TryAdd(type, {type, rows.front()->Id})) {
            services.Save(LocalSaveDataType::RELIC);
        }
    }
}

void RepairRules::InitSpecialRelicData() {
    auto& pages = records.specialRelicDatabase.dataMap;
    for (const int pageNo : TableManager::CachedSpecialRelicInfoTable().Keys()) {
        if (!pages.Contains(pageNo)) {
            // A page that exists keeps its stored results; they are made only for a missing one.
            pages.Add(pageNo, {.CachedResultList = state.SpecialRelics().MakeSpecialRelicResultList(pageNo)});
            services.Save(LocalSaveDataType::SPECIAL_RELIC);
        }
    }
}

void RepairRules::InitOpenedSkillSlots() {
    SkillRules& skills = state.Skills();
    const int next = skills.GetOpenedSkillSlotIndex() + 1;
    // The bound is tested first, so that no level is looked up for a slot past the last one.
    if (next < GameVariables::MaxEquippedSkillCount &&
        state.Character().GetUserLevel() >= SkillRules::GetSkillSlotOpenLevel(next)) {
        skills.OpenSkillSlotByLevel();
    }
}

void RepairRules::InitPotionData() {
    const auto groupNos = TableManager::CachedPotionInfoTable().Keys();
    PotionRules& potions = state.Potions();

    // The set puts the groups in rising order, whatever the order of the table's keys.
    for (const int groupNo : std::set<int>(groupNos.begin(), groupNos.end())) {
        if (potions.IsOpenedPotion(groupNo) && !potions.HasPotionGroup(groupNo)) {
            potions.AddPotionData(groupNo);
        }
    }
}

void RepairRules::InitShowcaseEquipment() {
    const std::vector<int64_t> wornKeys = records.equippedEquipmentMap.Values();
    for (const int64_t itemId : records.showcaseEquipmentMap.Keys()) {
        const int64_t dbKey = records.showcaseEquipmentMap.At(itemId);
        // A key of 0 means that nothing is on display, so it must not be matched with the worn
        // keys.
        if (dbKey != 0 && std::ranges::count(wornKeys, dbKey) > 0) {
            state.Showcase().RemoveEquipmentFromShowcase(itemId);
        }
    }
}

void RepairRules::InitLastUpdateRankingTime() {
    constexpr const char* KEY = GameVariables::StageRankingSaveTimeKey;
    if (!Preferences::HasKey(KEY)) {
        Preferences::SetString(KEY, NO_RANKING_TIME);
    }

    if (const int64_t savedTime = TryParseInt64(Preferences::GetString(KEY)).value_or(0); savedTime != 0) {
        int64_t& updateTime = records.userSubDataInfo.LastUpdateRankingTime;
        // The earlier time wins: with "1" just written above and a record of 500, the record falls
        // to 1.
        updateTime = std::min(updateTime, savedTime);
    }
}

void RepairRules::ClearNewItemReddots() {
    for (auto& [itemId, item] : records.itemMap) {
        item.IsNew = false;
    }
}

}  // namespace ember
