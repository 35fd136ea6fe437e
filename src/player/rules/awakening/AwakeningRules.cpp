/*
 * Opens classes to awakening, sells their levels and turns those levels into stat bonuses. A
 * purchase runs through AwakeCharacter, which asks CanAwakeCharacter, which first asks
 * CheckActivatedAwakeCharacter whether the class is open at all. UpdateCharacterAwakeStat then
 * rebuilds the shared AWAKE_CHARACTER stat map from levels, ability slots, equipment stats and
 * awakening abilities, and GetCharacterAwakeTotalStat reads that map. A class needs the record
 * that AddAwakeCharacter makes before its first level can be bought.
 */
#include "player/rules/awakening/AwakeningRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/awakening/AwakeningAbilityRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/OpeningCheck.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"

namespace ember {
namespace {

using UnlockError = CheckActivatedAwakeCharacterErrorType;
using AwakeError = CanAwakeCharacterErrorType;

constexpr TextId FILL_ALL_SLOTS_TEXT{10109};
constexpr TextId AWAKEN_PREVIOUS_CLASS_TEXT{9726};
constexpr TextId NOT_AWAKENED_TEXT{10392};
constexpr TextId FULLY_AWAKENED_TEXT{9795};

constexpr int BASE_PRICE = 1000;
constexpr int PRICE_PER_CLASS = 250;
constexpr int PRICE_PER_LEVEL = 5;

/// A stat gains this many levels before the next one has its turn.
constexpr int LEVELS_PER_TURN = 10;
// Ten levels for each of ten stats make a round of 100, after which the first stat has its turn
// again.
constexpr int LEVELS_PER_ROUND = LEVELS_PER_TURN * AwakeningRules::STAT_COUNT;

constexpr int SLOT_COUNT = GameVariables::MaxAbilityStatCount;
constexpr double SLOT_SHARE_PER_LEVEL = 0.15;

/// The share of one of the equipment's stats that each level gives.
struct EquipmentShare {
    StatType type;
    double ofFirstClass;
    // Added once for each class after the first: class 3 gets 0.001 + 2 * 0.00003 = 0.00106 of
    // ELEMENT_COUNTER_DAMAGE per level.
    double perLaterClass;
};

// Position matters: entry i is stat SLOT_COUNT + i, and MultiplierOfStat is asked by that same
// index, so moving an entry changes the multiplier it gets.
constexpr EquipmentShare EQUIPMENT_SHARES[] = {
    {StatType::ELEMENT_COUNTER_DAMAGE, 0.001, 0.00003},
    {StatType::PENETRATION_DAMAGE, 0.002, 0.00003},
    {StatType::FINAL_SKILL_DAMAGE, 0.0025, 0.0000375},
    {StatType::ADD_HP, 0.005, 0.000075},
};

// Keeps index - SLOT_COUNT inside the table above for every valid stat index;
// GetCharacterAwakeStat makes no further check.
static_assert(SLOT_COUNT + std::size(EQUIPMENT_SHARES) == AwakeningRules::STAT_COUNT);

auto AllClasses() {
    return EnumValues<PromotionType>() | std::views::drop(1);
}

// Relies on classes being numbered without gaps. It is asked only about classes above RED1.
PromotionType ClassBefore(PromotionType type) {
    return static_cast<PromotionType>(static_cast<int>(type) - 1);
}

bool IsStatIndex(int index) {
    return index >= 0 && index < AwakeningRules::STAT_COUNT;
}

}  // namespace

AwakeningRules& PlayerState::Awakening() {
    return Rule<AwakeningRules>();
}

void AwakeningRules::InitAwakeCharacter() {
    for (const PromotionType type : AllClasses()) {
        AddAwakeCharacter(type);
    }
}

void AwakeningRules::AddAwakeCharacter(PromotionType type) {
    // An existing record is left alone, so its level and the order of its deck survive repeated
    // calls.
    if (GetCharacterAwakeData(type)) {
        return;
    }

    records.userStatInfo.CharacterAwakeMap.Add(
        type, {.Type = type, .AbilityCandidateList = AwakeningAbilityRules::ShuffledDeck()});
    services.Save(LocalSaveDataType::STAT);
}

UserAwakeData* AwakeningRules::GetCharacterAwakeData(PromotionType type) const {
    return records.userStatInfo.CharacterAwakeMap.Find(type);
}

// The level comes from the save: read within its range, it can neither lower a price below nothing nor
// raise a stat past the top.
int AwakeningRules::GetCharacterAwake(PromotionType type) const {
    const UserAwakeData* data = GetCharacterAwakeData(type);
    return data ? std::clamp(data->Awake, 0, GameVariables::MaxCharacterAwakeLevel) : 0;
}

bool AwakeningRules::CheckActivatedAwakeCharacter(PromotionType type, UnlockError& error) const {
    // The first failed check is the one reported: a player who lacks both the stage and the slots
    // is told about the stage.
    if (!IsContentOpen()) {
        return Refuse(error, UnlockError::NEED_TO_CLEAR_STAGE);
    }
    if (!HasFilledEverySlot(type)) {
        return Refuse(error, UnlockError::NEED_OPEN_CHARACTER_ABILITY_ALL);
    }
    // RED1 has no class before it to finish. Each later one waits until its predecessor stands at
    // the top level.
    if (type > PromotionType::RED1 &&
        GetCharacterAwake(ClassBefore(type)) < GameVariables::MaxCharacterAwakeLevel) {
        return Refuse(error, UnlockError::NEED_TO_AWAKE_PREV_CHARACTER);
    }
    return Allow(error);
}

void AwakeningRules::ShowCheckActivatedAwakeCharacterErrorNotice(UnlockError error) const {
    using enum CheckActivatedAwakeCharacterErrorType;

    if (error == NEED_TO_CLEAR_STAGE) {
        state.Contents().CheckContentsActivate(ContentsLockType::AWAKE_CHARACTER, true);
        return;
    }

    ShowErrorNotice(services, error,
                    {
                        {NEED_OPEN_CHARACTER_ABILITY_ALL, FILL_ALL_SLOTS_TEXT},
                        {NEED_TO_AWAKE_PREV_CHARACTER,
                         TextWith{AWAKEN_PREVIOUS_CLASS_TEXT, GameVariables::MaxCharacterAwakeLevel}},
                    },
                    UNKNOWN_ERROR_TEXT);
}

// The price of the next level, from the current one: class 2 at level 40 pays 1000 + 250 * 2 + 5 *
// 40 = 1700.
Decimal AwakeningRules::GetCharacterAwakeCost(PromotionType type) const {
    return BASE_PRICE + PRICE_PER_CLASS * static_cast<int>(type) + PRICE_PER_LEVEL * GetCharacterAwake(type);
}

bool AwakeningRules::CanAwakeCharacter(PromotionType type, AwakeError& error) const {
    if (UnlockError lock; !CheckActivatedAwakeCharacter(type, lock)) {
        // The cast holds because the lock reasons have the same numbers in both enums; renumbering
        // one alone would report the wrong reason.
        return Refuse(error, static_cast<AwakeError>(lock));
    }
    if (!GetCharacterAwakeData(type)) {
        return Refuse(error, AwakeError::NOT_AWAKEN_CHARACTER);
    }
    if (GetCharacterAwake(type) >= GameVariables::MaxCharacterAwakeLevel) {
        return Refuse(error, AwakeError::IS_MAX_AWAKE);
    }
    if (!state.Items().CheckItemEnough(GameVariables::CharacterAwakeCostId, GetCharacterAwakeCost(type))) {
        return Refuse(error, AwakeError::NOT_ENOUGH_COST);
    }
    return Allow(error);
}

bool AwakeningRules::AwakeCharacter(PromotionType type, AwakeError& error) {
    if (!CanAwakeCharacter(type, error)) {
        return false;
    }

    // The price depends on the level, so it has to be taken before the level rises; afterwards it
    // would be 5 higher.
    state.Items().UseItem(GameVariables::CharacterAwakeCostId, GetCharacterAwakeCost(type),
                          LogSourceType::awake_character);
    // The record exists here, since CanAwakeCharacter refuses a class without one. Counting from
    // the clamped level also brings a stored value below the range back into it: -3 becomes 1.
    GetCharacterAwakeData(type)->Awake = GetCharacterAwake(type) + 1;
    UpdateCharacterAwakeStat();
    services.Save(LocalSaveDataType::STAT);
    return true;
}

void AwakeningRules::ShowAwakeCharacterErrorNotice(AwakeError error) const {
    using enum CanAwakeCharacterErrorType;

    // Numbers 0 to 3 exist in both enums and take the lock's notice; 4 to 8 belong to the purchase
    // alone and use the list below.
    if (const auto lock = static_cast<UnlockError>(error); IsDefined(lock)) {
        ShowCheckActivatedAwakeCharacterErrorNotice(lock);
        return;
    }

    ShowErrorNotice(
        services, error,
        {
            {NOT_AWAKEN_CHARACTER, TextWith{NOT_AWAKENED_TEXT, GameVariables::MaxCharacterAwakeLevel}},
            {NOT_ENOUGH_COST, LackOf{GameVariables::CharacterAwakeCostId}},
            {IS_MAX_AWAKE, FULLY_AWAKENED_TEXT},
            {TABLE_ERROR, TABLE_ERROR_TEXT},
            {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
        },
        UNDEFINED_ERROR_TEXT);
}

int AwakeningRules::GetCharacterAwakeStatLevel(PromotionType type, int index) const {
    if (!IsStatIndex(index)) {
        return 0;
    }

    const int level = GetCharacterAwake(type);
    // At level 137 the unfinished round holds 37 levels: stats 0 to 2 get 10 of them, stat 3 gets
    // 37 - 30 = 7, and the clamp gives the rest 0. The finished round adds 10 to each, so stat 3
    // stands at 17.
    const int ofThisRound =
        std::clamp(level % LEVELS_PER_ROUND - index * LEVELS_PER_TURN, 0, LEVELS_PER_TURN);
    return level / LEVELS_PER_ROUND * LEVELS_PER_TURN + ofThisRound;
}

StatData AwakeningRules::GetCharacterAwakeStat(PromotionType type, int index) const {
    if (!IsStatIndex(index)) {
        DebugWrapper::LogErrorFormat("{0}는 지정되지 않은 스탯의 인덱스", index);
        return {};
    }

    const int level = GetCharacterAwakeStatLevel(type, index);
    if (index < SLOT_COUNT) {
        const StatData slot = GetAbilityStatDataFromList(state.Abilities().GetAbilityStatList(type), index);
        // A slot worth 40 with 10 levels in its stat gives 0.15 * 10 * 40 = 60.
        return {slot.Type, SLOT_SHARE_PER_LEVEL * level * slot.Value};
    }

    const EquipmentShare& share = EQUIPMENT_SHARES[index - SLOT_COUNT];
    const double perLevel = share.perLaterClass * (static_cast<int>(type) - 1) + share.ofFirstClass;
    return {share.type, perLevel * level * state.StatsOf(StatSource::EQUIPMENT)[share.type]};
}

StatData AwakeningRules::GetAbilityStatDataFromList(const AbilitySlotList* list, int index) {
    if (!list || index < 0 || index >= std::ssize(*list)) {
        return {};
    }

    const AbilityStatInfoData* row = AbilitySlots::RowOf((*list)[index]);
    return row ? StatData{row->StatType, row->StatValue} : StatData{};
}

void AwakeningRules::UpdateCharacterAwakeStat() {
    StatMap& stats = state.StatsOf(StatSource::AWAKE_CHARACTER);
    // Without this, each call would add the bonuses on top of the last ones. The map is a result
    // of the moment: a change to slots, equipment or abilities shows in it only after another
    // call.
    stats.Clear();
    for (const PromotionType type : AllClasses()) {
        if (UnlockError lock; !CheckActivatedAwakeCharacter(type, lock)) {
            // Classes open in order, so the first closed one ends the walk and those after it add
            // nothing.
            break;
        }
        AddStatsOfClass(type, stats);
    }
}

double AwakeningRules::GetCharacterAwakeTotalStat(StatType type) const {
    return state.StatsOf(StatSource::AWAKE_CHARACTER)[type];
}

AwakeningAbilityRules& AwakeningRules::Abilities() const {
    return state.Rule<AwakeningAbilityRules>();
}

bool AwakeningRules::IsContentOpen() const {
    if (OpensByStageAlone()) {
        return state.Stages().GetLastAdventureStageId() >= OpeningStage::AWAKENING;
    }
    return state.Contents().CheckContentsActivate(ContentsLockType::AWAKE_CHARACTER, false);
}

bool AwakeningRules::HasFilledEverySlot(PromotionType type) const {
    const AbilitySlotList* slots = state.Abilities().GetAbilityStatList(type);
    // A StatId of 0 marks an unfilled slot. The length is checked too, as a short list without
    // zeros is not a full one.
    return slots && std::ssize(*slots) >= SLOT_COUNT &&
           std::ranges::count(*slots, 0, &UserAbilityStatInfo::StatId) == 0;
}

void AwakeningRules::AddStatsOfClass(PromotionType type, StatMap& stats) const {
    for (int index = 0; index < STAT_COUNT; ++index) {
        const StatData stat = GetCharacterAwakeStat(type, index);
        // The multiplier goes by index, not by stat type, so two slots with the same type can be
        // multiplied differently.
        stats.Add(stat.Type, stat.Value * Abilities().MultiplierOfStat(type, index));
    }
    stats.AddAll(Abilities().StatsOfLines(type));
}

}  // namespace ember
