/*
 * Decides which equipment a boss doll can wear, which worn pieces bring stats, and how its slots
 * open and level up. Each doll's record maps a slot to the key of the piece in it, while slot
 * levels and failed tries are kept apart in userEtcInfo. A worn piece counts only while the slot's
 * level allows its grade, so wearing and counting are separate questions. The further slots of one
 * doll wait until those of the doll before it are complete. Automatic equipping first takes off
 * misplaced pieces and then fills slot by slot.
 */
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"

#include <map>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentChoice.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using SlotCondition = vantel::BossDollEquipmentSlotOpenData;

constexpr TextId SLOT_OPENED_TEXT{32154};
constexpr TextId PREVIOUS_DOLL_FIRST_TEXT{32202};
constexpr TextId OPENS_AFTER_STAGE_TEXT{10037};

// Stands in a condition's clearStage or targetItemType when nothing is asked for.
constexpr int NO_CONDITION = -1;
// Item type and level share one key: type number 3 at level 7 gives 300007. Levels must stay below
// 100,000, or they would run into the keys of the next type.
constexpr int64_t TRY_KEYS_PER_ITEM_TYPE = 100'000;
constexpr int DAYS_OF_LOG = 7;

const std::vector<BossDollType> ALL_DOLLS = {BossDollType::UNCOMMON, BossDollType::RARE, BossDollType::HERO,
                                             BossDollType::LEGENDARY};

// These have no level of their own in the records and are taken to be at MAX_SLOT_LEVEL. The
// further slots have a stored level for each doll.
constexpr ItemType BASIC_SLOTS[] = {ItemType::WEAPON, ItemType::HELMET, ItemType::ARMOR};
constexpr ItemType FURTHER_SLOTS[] = {ItemType::LEGGINGS, ItemType::GLOVE, ItemType::SHIELD, ItemType::BOOTS,
                                      ItemType::CHAKRAM};

const OrderedMap<ItemType, TextId> SLOT_NAME_TEXTS = {
    {ItemType::WEAPON, TextId{8012}},   {ItemType::HELMET, TextId{8013}},  {ItemType::ARMOR, TextId{8014}},
    {ItemType::LEGGINGS, TextId{8015}}, {ItemType::GLOVE, TextId{8016}},   {ItemType::SHIELD, TextId{8017}},
    {ItemType::BOOTS, TextId{8018}},    {ItemType::CHAKRAM, TextId{9863}},
};

/// Where the further slots of one doll are stored.
struct SlotRecords {
    OrderedMap<ItemType, int64_t>& levels;
    OrderedMap<int64_t, int64_t>& failedTries;
};

// The references point into etc, so writing through them changes the record. Types other than
// these four give nullopt, which callers read as a closed slot or as no failed tries.
std::optional<SlotRecords> SlotRecordsOf(UserEtcInfo& etc, BossDollType type) {
    switch (type) {
        case BossDollType::UNCOMMON:
            return SlotRecords{etc.BossDollSlotUnCommonLevelMap, etc.BossDollSlotUnCommonUpgradeTryCntMap};
        case BossDollType::RARE:
            return SlotRecords{etc.BossDollSlotRareLevelMap, etc.BossDollSlotRareUpgradeTryCntMap};
        case BossDollType::HERO:
            return SlotRecords{etc.BossDollSlotHeroLevelMap, etc.BossDollSlotHeroUpgradeTryCntMap};
        case BossDollType::LEGENDARY:
            return SlotRecords{etc.BossDollSlotLegendaryLevelMap, etc.BossDollSlotLegendaryUpgradeTryCntMap};
        default:
            return std::nullopt;
    }
}

int64_t TryKeyOf(ItemType itemType, int64_t level) {
    return static_cast<int64_t>(itemType) * TRY_KEYS_PER_ITEM_TYPE + level;
}

template <class Range, class Value>
bool IsAmong(const Range& values, Value value) {
    return std::ranges::find(values, value) != std::ranges::end(values);
}

BossDollType DollOf(vantel::BossDollType type) {
    return static_cast<BossDollType>(type);
}

// Relies on the dolls being numbered one after another in rising order. The first doll has none
// before it, so callers must rule it out.
BossDollType DollBefore(BossDollType type) {
    return static_cast<BossDollType>(static_cast<int>(type) - 1);
}

std::vector<SlotCondition> SlotConditionsOf(BossDollType type) {
    std::vector<SlotCondition> conditions = SharedData().bossDollEquipmentSlotOpenData.Rows();
    std::erase_if(conditions, [&](const SlotCondition& row) { return DollOf(row.monsterType) != type; });
    return conditions;
}

const ItemInfoData* RowOf(const UserEquipmentInfo* piece) {
    return piece ? TableManager::ItemInfoTable().GetValue(piece->ItemId) : nullptr;
}

// Gives the slot under which the piece is stored, which in a saved record may differ from the
// piece's own type.
std::optional<ItemType> SlotHolding(const UserBossDollData& doll, int64_t dbKey) {
    for (const auto& [itemType, wornKey] : doll.EquippedItemMap) {
        if (wornKey == dbKey) {
            return itemType;
        }
    }
    return std::nullopt;
}

}  // namespace

BossDollEquipmentRules& PlayerState::BossDollEquipment() {
    return Rule<BossDollEquipmentRules>();
}

// The piece's own type picks the slot, and whatever is worn there is replaced. The slot's level is
// not asked for: a piece of too high a grade can be worn, but CountsIn keeps it from bringing
// stats.
bool BossDollEquipmentRules::EquipBossDollEquipment(BossDollType type, int64_t dbKey) {
    UserBossDollData* doll = records.bossDollMap.Find(type);
    const ItemInfoData* row = RowOf(state.Equipment().GetEquipment(dbKey));
    if (!doll || !row || IsInUseElsewhere(type, dbKey) || !HasSlotFor(row->Type)) {
        return false;
    }

    doll->EquippedItemMap.Remove(row->Type);
    doll->EquippedItemMap.Add(row->Type, dbKey);
    state.BossDolls().CommitChange();
    return true;
}

// Leaves out the doll itself, so that a piece it already wears can be equipped again, as happens
// in AutoEquipSlot when the worn piece remains the best.
bool BossDollEquipmentRules::IsInUseElsewhere(BossDollType type, int64_t dbKey) const {
    using enum EquipmentContentsType;

    const auto isOtherWearer = [&](BossDollType other) {
        return other != type && IsEquippedBossDollEquipment(other, dbKey);
    };
    return IsEquippedAnyContents(dbKey, {PLAYER, SOLDIER, SHOWCASE}) ||
           std::ranges::any_of(records.bossDollMap.Keys(), isOtherWearer);
}

bool BossDollEquipmentRules::HasSlotFor(ItemType itemType) const {
    if (!IsAmong(FURTHER_SLOTS, itemType)) {
        return IsAmong(BASIC_SLOTS, itemType);
    }
    return EquipsFurtherSlots() &&
           state.Contents().CheckContentsActivate(ContentsLockType::BOSSDOLL_EXPAND_SLOT, false);
}

bool BossDollEquipmentRules::UnEquipBossDollEquipment(int64_t dbKey) {
    for (const auto& [type, doll] : records.bossDollMap) {
        if (const auto itemType = SlotHolding(doll, dbKey)) {
            UnEquipBossDollEquipment(type, *itemType);
            return true;
        }
    }
    return false;
}

void BossDollEquipmentRules::UnEquipBossDollEquipment(BossDollType type, ItemType itemType) {
    UserBossDollData* doll = records.bossDollMap.Find(type);
    if (doll && doll->EquippedItemMap.Remove(itemType)) {
        state.BossDolls().CommitChange();
    }
}

bool BossDollEquipmentRules::IsEquippedBossDollEquipment(int64_t dbKey) const {
    return std::ranges::any_of(
        records.bossDollMap, [&](const auto& entry) { return SlotHolding(entry.second, dbKey).has_value(); });
}

bool BossDollEquipmentRules::IsEquippedBossDollEquipment(BossDollType type, int64_t dbKey) const {
    const UserBossDollData* doll = records.bossDollMap.Find(type);
    return doll && SlotHolding(*doll, dbKey);
}

std::vector<int64_t> BossDollEquipmentRules::GetTotalBossDollEquipmentDBKeyList(
    const std::vector<BossDollType>& types) const {
    std::vector<int64_t> keys;
    for (const BossDollType type : types.empty() ? ALL_DOLLS : types) {
        if (const UserBossDollData* doll = records.bossDollMap.Find(type)) {
            std::ranges::copy(doll->EquippedItemMap.Values(), std::back_inserter(keys));
        }
    }
    return keys;
}

// An empty list of places means all of them.
bool BossDollEquipmentRules::IsEquippedAnyContents(int64_t dbKey,
                                                   const std::vector<EquipmentContentsType>& places) const {
    return std::ranges::any_of(EnumValues<EquipmentContentsType>(), [&](EquipmentContentsType place) {
        return (places.empty() || IsAmong(places, place)) && IsInUseAt(place, dbKey);
    });
}

std::vector<ItemType> BossDollEquipmentRules::GetBossDollSlotTypes() const {
    std::vector<ItemType> slots(std::begin(BASIC_SLOTS), std::end(BASIC_SLOTS));
    // One further slot answers for all of them, as HasSlotFor treats them alike.
    if (HasSlotFor(FURTHER_SLOTS[0])) {
        slots.insert(slots.end(), std::begin(FURTHER_SLOTS), std::end(FURTHER_SLOTS));
    }
    return slots;
}

// SPECIAL asks for the kinds of the three basic slots together, and a slot type for that kind
// alone. Other filters give nullopt, which differs from an empty list, where the filter is valid
// but no piece is left to choose.
std::optional<BossDollEquipmentRules::EquipmentList> BossDollEquipmentRules::GetBossDollEquipmentList(
    BossDollType type, ItemType filter) const {
    std::vector<ItemType> types;
    if (filter == ItemType::SPECIAL) {
        types.assign(std::begin(BASIC_SLOTS), std::end(BASIC_SLOTS));
    } else if (IsAmong(BASIC_SLOTS, filter) || IsAmong(FURTHER_SLOTS, filter)) {
        types.push_back(filter);
    } else {
        return std::nullopt;
    }

    std::vector<BossDollType> others = ALL_DOLLS;
    // At least three dolls remain, so this is never the empty list that
    // GetTotalBossDollEquipmentDBKeyList takes to mean all dolls.
    std::erase(others, type);
    const std::vector<int64_t> otherKeys = GetTotalBossDollEquipmentDBKeyList(others);
    EquipmentList list = state.Equipment().GetUserEquipmentList(types);
    std::erase_if(list, [&](const UserEquipmentInfo* piece) {
        using enum EquipmentContentsType;
        return IsEquippedAnyContents(piece->DBKey, {PLAYER, SOLDIER, SHOWCASE}) ||
               IsAmong(otherKeys, piece->DBKey);
    });
    using enum EquipmentSortOrderType;
    state.Equipment().SortEquipmentList(
        list, 0, {EQUIPPED_BOSS_DOLL_AND_LOCKED_FIRST, TYPE_ASC, RARITY_DES, ID_DES, UPGRADE_DES, DBKEY_ASC});
    return list;
}

// A piece of grade 3 needs slot level 2, and one of grade 1 needs level 0.
bool BossDollEquipmentRules::CountsIn(const ItemInfoData& row, BossDollType type, ItemType slot) const {
    // Counted below the slot's level, which a save can raise to the top of its range.
    return int64_t{row.Grade} - 1 <= GetBossDollSlotLevel(type, slot);
}

void BossDollEquipmentRules::AutoEquipBossDoll(BossDollType type, const EquipmentList& shown,
                                               bool onlyEmptySlots) {
    std::map<ItemType, EquipmentList> shownByType;
    for (UserEquipmentInfo* piece : shown) {
        if (const ItemInfoData* row = RowOf(piece)) {
            EquipmentList& group = shownByType[row->Type];
            if (CountsIn(*row, type, row->Type)) {
                group.push_back(piece);
            }
        }
    }
    // Has to come before the slots are filled, so that a piece freed here is no longer in use when
    // the slot of its kind looks for candidates.
    TakeOffOutOfPlacePieces(type);
    for (const ItemType slot : GetBossDollSlotTypes()) {
        // When nothing shown counts for a slot, null is passed and AutoEquipSlot looks through all
        // owned pieces of that kind instead.
        const auto group = shownByType.find(slot);
        const bool hasGroup = group != shownByType.end() && !group->second.empty();
        AutoEquipSlot(type, slot, hasGroup ? &group->second : nullptr, onlyEmptySlots);
    }
}

// A save can put a piece in a slot of another kind, where it does not count, or give it another wearer too,
// which leaves the slot stuck, as the piece cannot be equipped again. Such a piece is taken off even where
// filled slots are left alone; free again, it may fill the slot of its kind.
void BossDollEquipmentRules::TakeOffOutOfPlacePieces(BossDollType type) {
    const UserBossDollData* doll = records.bossDollMap.Find(type);
    if (!doll) {
        return;
    }
    for (const ItemType slot : doll->EquippedItemMap.Keys()) {
        const int64_t dbKey = doll->EquippedItemMap.At(slot);
        const ItemInfoData* row = RowOf(state.Equipment().GetEquipment(dbKey));
        // A key without a row is left in place here; TakeOffMissingEquipment removes the pieces
        // that are no longer owned.
        if (row && (row->Type != slot || IsInUseElsewhere(type, dbKey))) {
            UnEquipBossDollEquipment(type, slot);
        }
    }
}

// A worn piece that counts is the one to beat, and a candidate replaces it only when
// IsBetterEquipment says so. Without one, the first candidate that counts takes the lead.
void BossDollEquipmentRules::AutoEquipSlot(BossDollType type, ItemType slot, const EquipmentList* shown,
                                           bool onlyEmptySlots) {
    const UserBossDollData* doll = records.bossDollMap.Find(type);
    if (!doll) {
        return;
    }
    EquipmentList candidates = shown ? *shown : state.Equipment().GetUserEquipmentList({slot});
    const OrderedSet<int64_t> inUse = state.Equipment().GetEquippedEquipmentAnyoneDBKeySet();
    std::erase_if(candidates, [&](const UserEquipmentInfo* piece) { return inUse.Contains(piece->DBKey); });

    std::optional<EquipmentCandidate> best;
    if (const int64_t* wornKey = doll->EquippedItemMap.Find(slot)) {
        if (onlyEmptySlots) {
            return;
        }
        const UserEquipmentInfo* worn = state.Equipment().GetEquipment(*wornKey);
        if (const ItemInfoData* row = RowOf(worn); row && CountsIn(*row, type, slot)) {
            best = WeighEquipment(state, *worn, *row);
        } else {
            // A worn piece that does not count goes even when no other turns up, which leaves the
            // slot empty. wornKey points into the map and must not be read after this.
            UnEquipBossDollEquipment(type, slot);
        }
    }

    // Only the first MAX_AUTO_EQUIP_CNT candidates are weighed, so in a longer list the order
    // decides which pieces have a chance.
    const int examined = std::min(static_cast<int>(candidates.size()), MAX_AUTO_EQUIP_CNT);
    for (int i = 0; i < examined; ++i) {
        const UserEquipmentInfo& piece = *candidates[i];
        const ItemInfoData* row = RowOf(&piece);
        if (IsInUseElsewhere(type, piece.DBKey) || !row || !CountsIn(*row, type, slot)) {
            continue;
        }
        const EquipmentCandidate candidate = WeighEquipment(state, piece, *row);
        if (!best || IsBetterEquipment(candidate, *best)) {
            best = candidate;
        }
    }
    if (best) {
        EquipBossDollEquipment(type, best->piece->DBKey);
    }
}

// The order of EquipmentContentsType settles who gets the stats of a piece held in several places:
// the earliest place where it counts.
bool BossDollEquipmentRules::IsCountedBefore(EquipmentContentsType place, int64_t dbKey) const {
    return std::ranges::any_of(EnumValues<EquipmentContentsType>(), [&](EquipmentContentsType earlier) {
        return earlier < place && IsCountedAt(earlier, dbKey);
    });
}

// On a boss doll or a soldier, being worn is not enough. A piece that is worn there without
// counting leaves its stats to a later place. For the other places, in use means counted.
bool BossDollEquipmentRules::IsCountedAt(EquipmentContentsType place, int64_t dbKey) const {
    switch (place) {
        case EquipmentContentsType::BOSS_DOLL:
            return std::ranges::any_of(records.bossDollMap, [&](const auto& entry) {
                return CountsOn(entry.first, entry.second, dbKey);
            });
        case EquipmentContentsType::SOLDIER:
            return state.Soldiers().CountingSoldierOf(dbKey) != nullptr;
        default:
            return IsInUseAt(place, dbKey);
    }
}

// Looks only in the slot of the piece's own type, so a piece saved in another slot does not count,
// though IsInUseAt still reports it as worn.
bool BossDollEquipmentRules::CountsOn(BossDollType type, const UserBossDollData& doll, int64_t dbKey) const {
    const ItemInfoData* row = RowOf(state.Equipment().GetEquipment(dbKey));
    const int64_t* worn = row ? doll.EquippedItemMap.Find(row->Type) : nullptr;
    return worn && *worn == dbKey && CountsIn(*row, type, row->Type);
}

bool BossDollEquipmentRules::IsInUseAt(EquipmentContentsType place, int64_t dbKey) const {
    switch (place) {
        case EquipmentContentsType::PLAYER:
            return state.Equipment().IsEquippedEquipment(dbKey);
        case EquipmentContentsType::BOSS_DOLL:
            return IsEquippedBossDollEquipment(dbKey);
        case EquipmentContentsType::SOLDIER:
            return state.Soldiers().IsEquippedSolderEquipment(dbKey);
        case EquipmentContentsType::SHOWCASE:
            return state.Showcase().IsEquippedShowcaseByDBKey(dbKey);
    }
    return false;
}

// The upgrade is passed in and not read from the piece, so the stats at another upgrade can be
// asked for. Socket options for which no crafting stat is found are passed over.
OrderedMap<StatType, double> BossDollEquipmentRules::GetEquipmentTotalStatMap(int64_t dbKey,
                                                                              int upgrade) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!RowOf(piece)) {
        return {};
    }

    OrderedMap<StatType, double> stats = state.Equipment().GetEquipmentStatValueById(piece->ItemId, upgrade);
    // A saved list can run past the most sockets a piece can open: those past it bring nothing.
    for (const int64_t optionId :
         piece->CraftingStatIdList | std::views::take(GameVariables::MaxEquipmentSocketCount)) {
        if (const auto option = state.Crafting().GetEquipmentCraftingStat(piece->ItemId, optionId)) {
            stats[option->Type] += option->Value;
        }
    }
    return stats;
}

// The counted set is meant to be handed on from doll to doll, so that a piece saved on two of them
// brings its stats once. The key is put in last, after the other checks, so a doll on which the
// piece does not count does not use it up.
void BossDollEquipmentRules::AddEquipmentStats(BossDollType type, const UserBossDollData& doll,
                                               OrderedMap<StatType, double>& stats,
                                               std::unordered_set<int64_t>& counted) const {
    for (const int64_t dbKey : doll.EquippedItemMap.Values()) {
        const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
        const bool counts =
            piece && CountsOn(type, doll, dbKey) && !IsCountedBefore(EquipmentContentsType::BOSS_DOLL, dbKey);
        if (!counts || !counted.insert(dbKey).second) {
            continue;
        }

        for (const auto& [statType, value] : GetEquipmentTotalStatMap(dbKey, piece->Upgrade)) {
            stats[statType] += value;
        }
    }
}

// Saves each removal but does not call CommitChange; the result tells the caller whether the doll
// lost any piece.
bool BossDollEquipmentRules::TakeOffMissingEquipment(UserBossDollData& doll) {
    bool wasAnyMissing = false;
    for (const ItemType itemType : doll.EquippedItemMap.Keys()) {
        if (!state.Equipment().GetEquipment(doll.EquippedItemMap.At(itemType))) {
            doll.EquippedItemMap.Remove(itemType);
            services.Save(LocalSaveDataType::BOSS_DOLL);
            wasAnyMissing = true;
        }
    }
    return wasAnyMissing;
}

// A further slot without a stored level is closed, while a basic slot is at the highest level
// whatever is stored.
int64_t BossDollEquipmentRules::GetBossDollSlotLevel(BossDollType type, ItemType itemType) const {
    if (IsAmong(BASIC_SLOTS, itemType)) {
        return MAX_SLOT_LEVEL;
    }

    const auto slots = SlotRecordsOf(records.userEtcInfo, type);
    return slots ? slots->levels.ValueOr(itemType, CLOSED_SLOT_LEVEL) : CLOSED_SLOT_LEVEL;
}

void BossDollEquipmentRules::SetBossDollSlotLevel(BossDollType type, ItemType itemType, int64_t level) {
    if (const auto slots = SlotRecordsOf(records.userEtcInfo, type)) {
        slots->levels.Set(itemType, level);
    }
    // The level decides which worn pieces count, hence the commit. Levels live in userEtcInfo and
    // not in the doll's record, so ETC has to be saved as well.
    state.BossDolls().CommitChange();
    services.Save(LocalSaveDataType::ETC);
}

// All five further slots of the doll before must be at MAX_SLOT_LEVEL. The type is tested first,
// so DollBefore is not used for the first doll.
bool BossDollEquipmentRules::IsPreviousDollComplete(BossDollType type) const {
    const auto isComplete = [&](ItemType slot) {
        return GetBossDollSlotLevel(DollBefore(type), slot) >= MAX_SLOT_LEVEL;
    };
    return type <= BossDollType::UNCOMMON || std::ranges::all_of(FURTHER_SLOTS, isComplete);
}

bool BossDollEquipmentRules::IsStageMet(const SlotCondition& condition) const {
    return condition.clearStage == NO_CONDITION || state.Stages().IsClearStage(condition.clearStage);
}

// A condition may ask for a certain level in another slot, which can belong to another doll. If it
// names no doll or no item type, nothing is asked.
bool BossDollEquipmentRules::IsSlotMet(const SlotCondition& condition) const {
    const BossDollType doll = DollOf(condition.targetMonsterType);
    if (doll == BossDollType::NONE || condition.targetItemType == NO_CONDITION) {
        return true;
    }
    return GetBossDollSlotLevel(doll, static_cast<ItemType>(condition.targetItemType)) >=
           condition.targetLevel;
}

// Acts on closed slots only, so calling it again does not reset a level already gained. One row
// with its conditions met is enough; a slot without any row stays closed.
void BossDollEquipmentRules::OpenBossDollSlot(BossDollType type, ItemType itemType, bool showNotice) {
    if (GetBossDollSlotLevel(type, itemType) != CLOSED_SLOT_LEVEL || !IsPreviousDollComplete(type)) {
        return;
    }

    const auto opensSlot = [&](const SlotCondition& row) {
        return static_cast<ItemType>(row.itemType) == itemType && IsStageMet(row) && IsSlotMet(row);
    };
    if (std::ranges::none_of(SlotConditionsOf(type), opensSlot)) {
        return;
    }

    SetBossDollSlotLevel(type, itemType, 0);
    if (const TextId* name = SLOT_NAME_TEXTS.Find(itemType); name && showNotice) {
        services.ShowNotice(SLOT_OPENED_TEXT, Localization::Dev(*name));
    }
}

void BossDollEquipmentRules::OpenBossDollSlot(bool showNotice) {
    for (const BossDollType type : ALL_DOLLS) {
        for (const ItemType itemType : FURTHER_SLOTS) {
            OpenBossDollSlot(type, itemType, showNotice);
        }
    }
}

// Asks for more than opening one slot does: the stages in all rows of the doll must be cleared,
// and at least one further slot must already be open. It opens nothing itself, so OpenBossDollSlot
// has to run first for a slot whose conditions are newly met.
bool BossDollEquipmentRules::CanUseBossDollSlotUpgrade(BossDollType type, bool showNotice) const {
    if (!IsPreviousDollComplete(type)) {
        if (showNotice) {
            ShowPreviousDollNotice(type);
        }
        return false;
    }

    const auto isMet = [&](const SlotCondition& row) { return IsStageMet(row); };
    const auto isOpen = [&](ItemType slot) { return GetBossDollSlotLevel(type, slot) != CLOSED_SLOT_LEVEL; };
    const bool canUse =
        std::ranges::all_of(SlotConditionsOf(type), isMet) && std::ranges::any_of(FURTHER_SLOTS, isOpen);
    if (!canUse && showNotice) {
        ShowStageNotice(type);
    }
    return canUse;
}

// Without a record of the doll before there is no name to give, and no notice appears.
void BossDollEquipmentRules::ShowPreviousDollNotice(BossDollType type) const {
    const UserBossDollData* doll = records.bossDollMap.Find(DollBefore(type));
    if (const BossDollInfoData* row =
            doll ? TableManager::BossDollInfoTable().GetValue(doll->DollId) : nullptr) {
        services.ShowNotice(PREVIOUS_DOLL_FIRST_TEXT, Localization::Dev(row->Name));
    }
}

/// Names the first stage that is still to be cleared, or else the first that is asked for at all.
void BossDollEquipmentRules::ShowStageNotice(BossDollType type) const {
    std::vector<SlotCondition> conditions = SlotConditionsOf(type);
    std::erase_if(conditions, [](const SlotCondition& row) { return row.clearStage == NO_CONDITION; });
    if (conditions.empty()) {
        return;
    }

    const auto unmet =
        std::ranges::find_if(conditions, [&](const SlotCondition& row) { return !IsStageMet(row); });
    const int stageId = unmet != conditions.end() ? unmet->clearStage : conditions.front().clearStage;
    if (const StageInfoData* stage = TableManager::StageInfoTable().GetValue(stageId)) {
        services.ShowNotice(OPENS_AFTER_STAGE_TEXT, Localization::Dev(stage->Name));
    }
}

// Walks the table in its own order and gives the first row whose star equals its slot's level: for
// a slot at level 2, the rows of star 0 and 1 are passed over and that of star 2 is returned. Null
// has two meanings: with isMaxLevel false a slot is still closed, with true no upgrade is left.
const vantel::BossDollEquipmentSlotUpgradeData*
BossDollEquipmentRules::GetBossDollEquipmentSlotNowUpgradeData(BossDollType type, bool& isMaxLevel) {
    isMaxLevel = false;
    for (const auto& row : SharedData().bossDollEquipmentSlotUpgradeData) {
        if (row.successRates == 0 || DollOf(row.bossDollType) != type) {
            continue;
        }

        const auto itemType = static_cast<ItemType>(row.itemType);
        // Opens a slot whose conditions have been met since the last look, which would otherwise
        // end the walk as closed. This lookup can therefore change the records.
        OpenBossDollSlot(type, itemType, false);

        const int64_t level = GetBossDollSlotLevel(type, itemType);
        // A closed slot ends the walk, so slots further on in the table are not offered before it.
        if (level == CLOSED_SLOT_LEVEL) {
            return nullptr;
        }
        if (level == row.star) {
            return &row;
        }
    }

    isMaxLevel = true;
    return nullptr;
}

// Each level of a slot has its own count, so a raise moves on to a fresh one without any reset.
int64_t BossDollEquipmentRules::GetBossDollSlotUpgradeTryCnt(BossDollType type, ItemType itemType,
                                                             int64_t level) const {
    const auto slots = SlotRecordsOf(records.userEtcInfo, type);
    return slots ? slots->failedTries.ValueOr(TryKeyOf(itemType, level)) : 0;
}

// Stores count as the new total and does not add to it.
void BossDollEquipmentRules::SetBossDollSlotUpgradeTryCnt(BossDollType type, ItemType itemType, int64_t level,
                                                          int64_t count) {
    if (const auto slots = SlotRecordsOf(records.userEtcInfo, type)) {
        slots->failedTries.Set(TryKeyOf(itemType, level), count);
        services.Save(LocalSaveDataType::ETC);
    }
}

bool BossDollEquipmentRules::GetSlotUpgradeBtnRedDotState() const {
    return records.userEtcInfo.BossDollSlotUpgradeUIRedDotFlag;
}

void BossDollEquipmentRules::SetSlotUpgradeBtnRedDotState(bool isSeen) {
    records.userEtcInfo.BossDollSlotUpgradeUIRedDotFlag = isSeen;
    services.Save(LocalSaveDataType::ETC);
}

// The keys are the times of the entries, as text. An entry goes when its key cannot be read as a
// time or is more than seven days old: 7.5 days is dropped, exactly 7 stays.
void BossDollEquipmentRules::AddBossDollSlotUpgradeLog(BossDollType type, ItemType itemType, int64_t tryCnt,
                                                       int64_t successCnt, int64_t failCnt) {
    const DateTime now = services.ServerTimeKstNow();
    auto& log = records.bossDollSlotUpgradeLogMap;
    for (const std::string& key : log.Keys()) {
        const std::optional<DateTime> time = DateTime::TryParse(key);
        if (!time || (now - *time).TotalDays() > DAYS_OF_LOG) {
            log.Remove(key);
        }
    }

    // ToString must give a text that TryParse can read, or the next call would drop this entry.
    log.TryAdd(now.ToString(), {type, itemType, tryCnt, successCnt, failCnt});
    services.Save(LocalSaveDataType::BOSSDOLL_SLOT_UPGRADE_LOG);
}

}  // namespace ember
