/*
 * Keeps the ability slots of each promotion class, prices and rerolls them, and turns their stats
 * into the ABILITY part of the player's stats. A reroll first passes CanResetAbility, then draws
 * new stats, rebuilds the stat map, reports to missions and achievements, and marks the STAT
 * record. The slots in records.abilityMap are the source and the stat map is derived from them, so
 * whoever changes a slot's stat must call UpdateAbilityStat afterwards. Stats and grades are
 * counted through CountedSlots, while the lock checks and the price read the whole list.
 */
#include "player/rules/abilities/AbilityRules.h"

#include <algorithm>
#include <span>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"

namespace ember {
namespace {

constexpr int SLOTS_OF_FIRST_PROMOTION = 2;

constexpr int PRICE_PER_LOCK = 2;
constexpr int PRICE_PER_CLASS = 10;
constexpr int PRICE_PER_SLOT = 5;

constexpr int FIRST_MULTIPLIER = 4;
constexpr int MULTIPLIER_PER_CLASS = 2;

int MultiplierOf(PromotionType type) {
    const int steps = static_cast<int>(type) - static_cast<int>(PromotionType::RED5);
    // RED5 itself is 0 steps away and gives 4, a class two values later gives 4 + 2 * 2 = 8, and
    // any class before RED5 gives 1.
    return steps < 0 ? 1 : FIRST_MULTIPLIER + steps * MULTIPLIER_PER_CLASS;
}

int GradeOf(const UserAbilityStatInfo& slot) {
    const AbilityStatInfoData* row = AbilitySlots::RowOf(slot);
    return row ? row->Grade : 0;
}

/// The slots of a list that count. A save, the player's or another's, may list more slots than a class has,
/// or slots under no class at all, and every stat or grade counted from them would grow with the list.
std::span<const UserAbilityStatInfo> CountedSlots(PromotionType type, const AbilitySlotList& slots) {
    if (type == PromotionType::NONE || !IsDefined(type)) {
        return {};
    }
    const size_t count = std::min(slots.size(), static_cast<size_t>(GameVariables::MaxAbilityStatCount));
    // The span points into the caller's list, so it must not be used after that list is resized or
    // destroyed.
    return std::span(slots).first(count);
}

}  // namespace

AbilityRules& PlayerState::Abilities() {
    return Rule<AbilityRules>();
}

int AbilityRules::GetMaxAbilityCount(PromotionType type) const {
    const auto* promotions = TableManager::CachedPromotionInfoTable().GetValue(type);
    if (!promotions || !state.Character().HasReached(type)) {
        return 0;
    }

    const PromotionInfoData& current = *state.Character().CurrentPromotion();
    // A class that the player has moved beyond has all its slots open, whatever its own promotions
    // were.
    if (current.PromotionType > type) {
        return GameVariables::MaxAbilityStatCount;
    }
    // Within the current class the count follows the promotion number: the class's first promotion
    // gives 2 + 0 = 2 slots, and one numbered two higher gives 4. This relies on the first row in
    // the list being the class's lowest promotion.
    return SLOTS_OF_FIRST_PROMOTION + current.PromotionNo - promotions->front()->PromotionNo;
}

AbilitySlotList* AbilityRules::GetAbilityStatList(PromotionType type) const {
    return records.abilityMap.Find(type);
}

AbilitySlotList& AbilityRules::MakeEmptyAbilityStat(PromotionType type) {
    // Only a class without a list gets a new one, so existing stats and locks are kept. The new
    // list starts empty and is filled up to the open count; for a class not yet reached it stays
    // empty.
    if (records.abilityMap.TryAdd(type, {})) {
        OpenAbilityStatSlot(type);
    }
    return records.abilityMap.At(type);
}

void AbilityRules::OpenAbilityStatSlot(PromotionType type) {
    AbilitySlotList* slots = GetAbilityStatList(type);
    if (!slots) {
        return;
    }

    // The list only ever grows here, so a longer saved list keeps its entries. Growing may move
    // the slots in memory, which invalidates pointers and references to them.
    if (const int count = GetMaxAbilityCount(type); count > std::ssize(*slots)) {
        slots->resize(count);
    }
    services.Save(LocalSaveDataType::STAT);
}

void AbilityRules::ToggleLockAbilityStat(UserAbilityStatInfo* userData) {
    if (userData) {
        // A lock changes the price of a reroll but no stat, so the stat map needs no rebuild.
        AbilitySlots::ToggleLock(*userData, LocalSaveDataType::STAT, services);
    }
}

bool AbilityRules::IsAbilityStatLockAll(PromotionType type) const {
    const AbilitySlotList* slots = GetAbilityStatList(type);
    // A class without a list counts as not fully locked, which lets CanResetAbility allow the
    // first reroll that creates its slots. An empty list counts as fully locked and blocks it.
    return slots && AbilitySlots::AreAllLocked(*slots);
}

bool AbilityRules::CheckUnlockLegendStat(PromotionType type) const {
    const AbilitySlotList* slots = GetAbilityStatList(type);
    return slots && AbilitySlots::HasUnlockedLegend(*slots);
}

int AbilityRules::GetAbilityStatAboveMythicCount(PromotionType type) const {
    const auto isMythOrBetter = [](int grade) { return grade >= AbilitySlots::MYTH_GRADE; };
    const AbilitySlotList* slots = GetAbilityStatList(type);
    if (!slots) {
        return 0;
    }
    // GradeOf is applied to each slot before the test, so an empty slot has grade 0 and is not
    // counted.
    return static_cast<int>(std::ranges::count_if(CountedSlots(type, *slots), isMythOrBetter, GradeOf));
}

int AbilityRules::GetTotalAbilityMythStatCount() const {
    int count = 0;
    for (const auto& [type, slots] : records.abilityMap) {
        count += static_cast<int>(
            std::ranges::count(CountedSlots(type, slots), AbilitySlots::MYTH_GRADE, GradeOf));
    }
    return count;
}

int AbilityRules::GetResetAbilityCost(PromotionType type) const {
    const AbilitySlotList* slots = GetAbilityStatList(type);
    const int lockedCount = slots ? AbilitySlots::CountLocked(*slots) : 0;
    // With 1 locked slot, a class of value 3 and 4 open slots, the price is 2 * 1 + 10 * 3 + 5 * 4
    // = 52.
    return PRICE_PER_LOCK * lockedCount + PRICE_PER_CLASS * static_cast<int>(type) +
           PRICE_PER_SLOT * GetMaxAbilityCount(type);
}

bool AbilityRules::CanResetAbility(PromotionType type) const {
    // When every slot is locked there is nothing to reroll, so the player is refused even with
    // enough stones.
    return type != PromotionType::NONE && state.Character().HasReached(type) && !IsAbilityStatLockAll(type) &&
           state.Items().CheckItemEnough(GameVariables::DarkStoneId, GetResetAbilityCost(type));
}

bool AbilityRules::ResetAbility(PromotionType type) {
    if (!CanResetAbility(type)) {
        return false;
    }

    // The boss doll stats are excluded because the pool is built from the types of the whole stat
    // table, which would otherwise offer them here.
    AbilitySlots::Reroll(MakeEmptyAbilityStat(type),
                         {StatType::BOSS_DOLL_MULTIPLE_STAT1, StatType::BOSS_DOLL_MULTIPLE_STAT2});
    UpdateAbilityStat();

    // Counted after the reroll and over all classes, so it can be lower than before if an unlocked
    // myth stat was replaced. The achievement and the level mission receive this total, while the
    // training mission adds 1 for each reroll.
    const int mythCount = GetTotalAbilityMythStatCount();
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::ACQUIRE_ABILITY, 0, 1);
    state.Achievements().SetAchievementValue(AchievementType::MAX_MYTH_ABILITY_STAT, mythCount);
    state.LevelMissions().SetLevelMissionValue(LevelMissionType::MAX_MYTH_ABILITY_COUNT, 0, mythCount);
    services.Save(LocalSaveDataType::STAT);
    return true;
}

StatData AbilityRules::GetUserAbilityStatData(PromotionType type, int64_t abilityStatId) {
    // The id is wrapped in a temporary slot so that RowOf treats id 0 as empty here too.
    const AbilityStatInfoData* row = AbilitySlots::RowOf({.StatId = abilityStatId});
    // A save may name a class that the game does not have, whose multiplier would grow without end.
    if (!row || !IsDefined(type)) {
        return {};
    }
    return {row->StatType, row->StatValue * MultiplierOf(type)};
}

void AbilityRules::UpdateAbilityStat() {
    StatMap& stats = state.StatsOf(StatSource::ABILITY);
    // The map is emptied and refilled from all classes, so repeated calls do not add the same
    // stats twice.
    stats.Clear();
    for (const auto& [type, slots] : records.abilityMap) {
        for (const UserAbilityStatInfo& slot : CountedSlots(type, slots)) {
            stats.Add(GetUserAbilityStatData(type, slot.StatId));
        }
    }
    // This comes last because the readers must see the finished map, not a partly filled one.
    RebuildReadersOf(state, StatSource::ABILITY);
}

double AbilityRules::GetAbilityStatValue(StatType type) const {
    return state.StatsOf(StatSource::ABILITY)[type];
}

}  // namespace ember
