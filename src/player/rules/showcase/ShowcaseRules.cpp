/*
 * Keeps which piece of equipment is on show for each item and turns the shown pieces into the
 * SHOWCASE stat source. The saved map goes from item id to the piece's DBKey, so an item has one
 * place however many copies the player holds. Adding and removing change that map, rebuild the
 * stat source from it and save the items. Stats are worked out per piece from its table row and
 * upgrade, summed per group, and then summed over all groups. The bulk add and the check for
 * better pieces both rely on the same test that a single add must pass.
 */
#include "player/rules/showcase/ShowcaseRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember {
namespace {

constexpr TextId NOT_HELD_TEXT{11752};
constexpr TextId NOT_SHOWCASE_TEXT{11753};
constexpr TextId IN_USE_TEXT{11754};
constexpr TextId SHOWCASE_TABLE_TEXT{11755};

/// The further stats of a row, with the upgrade that each needs.
struct FurtherStat {
    // The lowest upgrade at which the stat counts; the two member pointers name the row's columns
    // for its type and value.
    int upgrade;
    StatType ShowcaseInfoData::* type;
    double ShowcaseInfoData::* value;
};

constexpr FurtherStat FURTHER_STATS[] = {
    {5, &ShowcaseInfoData::StatType5, &ShowcaseInfoData::StatValue5},
    {7, &ShowcaseInfoData::StatType7, &ShowcaseInfoData::StatValue7},
    {9, &ShowcaseInfoData::StatType9, &ShowcaseInfoData::StatValue9},
    {11, &ShowcaseInfoData::StatType11, &ShowcaseInfoData::StatValue11},
};

// Gives null for an empty group as well as an unknown one, so callers need a single test.
const std::vector<const ShowcaseInfoData*>* GroupRows(int groupId) {
    const auto* rows = TableManager::CachedShowcaseInfoTable().GetValue(groupId);
    return rows && !rows->empty() ? rows : nullptr;
}

}  // namespace

ShowcaseRules& PlayerState::Showcase() {
    return Rule<ShowcaseRules>();
}

// The first check that fails decides the reason. The table lookup comes last because it needs the
// item id of a piece that is held.
bool ShowcaseRules::CanAddEquipmentToShowcase(int64_t dbKey,
                                              CanAddEquipmentToShowcaseErrorType& error) const {
    using enum CanAddEquipmentToShowcaseErrorType;

    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece || piece->DBKey == 0) {
        return Refuse(error, DONT_HAVE_EQUIPMENT);
    }
    if (state.BossDollEquipment().IsEquippedAnyContents(dbKey)) {
        return Refuse(error, IS_EQUIPPED_EQUIPMENT);
    }
    if (piece->ItemId == 0) {
        return Refuse(error, UNKOWN_ERROR);
    }
    if (!TableManager::ShowcaseInfoTable().GetValue(piece->ItemId)) {
        return Refuse(error, IS_NOT_SHOWCASE_EQUIPMENT);
    }
    return Allow(error);
}

bool ShowcaseRules::AddEquipmentToShowcase(int64_t dbKey, CanAddEquipmentToShowcaseErrorType& error) {
    if (!CanAddEquipmentToShowcase(dbKey, error)) {
        return false;
    }

    const int64_t itemId = state.Equipment().GetEquipment(dbKey)->ItemId;
    // Clears the item's old piece, if it is still held. An entry whose piece is gone stays through
    // this call and is overwritten by the Set below.
    RemoveEquipmentFromShowcase(itemId);
    records.showcaseEquipmentMap.Set(itemId, dbKey);
    // Has to follow the Set, since the totals are computed from the saved map.
    UpdateShowcaseStatValue();
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

void ShowcaseRules::ShowAddEquipmentToShowcaseErrorNotice(CanAddEquipmentToShowcaseErrorType error) const {
    using enum CanAddEquipmentToShowcaseErrorType;

    switch (error) {
        case NONE:
            return;
        case DONT_HAVE_EQUIPMENT:
            return services.ShowNotice(NOT_HELD_TEXT);
        case IS_EQUIPPED_EQUIPMENT:
            return services.ShowNotice(IN_USE_TEXT);
        case IS_NOT_SHOWCASE_EQUIPMENT:
            return services.ShowNotice(NOT_SHOWCASE_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(SHOWCASE_TABLE_TEXT);
    }
    // Reached only by a value outside the cases above, since each of them returns.
    DebugWrapper::LogErrorFormat("{0}이 발생하였음", static_cast<int>(error));
}

// Picks the highest upgrade held for each item of the group and shows it where it beats the piece
// on show. True when at least one place changed; the types come in the order of the group's rows.
bool ShowcaseRules::AddAllEquipmentToShowcase(int groupId, std::vector<ItemType>& shownTypes) {
    shownTypes.clear();
    const auto* rows = GroupRows(groupId);
    if (!rows) {
        return false;
    }

    OrderedMap<int64_t, const UserEquipmentInfo*> bestOfItem;
    for (const ShowcaseInfoData* row : *rows) {
        // Every item of the group gets an entry up front, so a failed Find below means that the
        // piece belongs to another group.
        bestOfItem.Set(row->Id, nullptr);
    }
    CanAddEquipmentToShowcaseErrorType error{};
    for (const auto& [dbKey, piece] : records.equipmentMap) {
        const UserEquipmentInfo** best = bestOfItem.Find(piece.ItemId);
        if (dbKey == 0 || !best || !CanAddEquipmentToShowcase(dbKey, error)) {
            continue;
        }
        // Strictly greater, so among equals the first in the map stays: upgrades 3, 7 and 7 give
        // the first 7.
        if (!*best || piece.Upgrade > (*best)->Upgrade) {
            *best = &piece;
        }
    }

    for (const ShowcaseInfoData* row : *rows) {
        const UserEquipmentInfo* best = bestOfItem.At(row->Id);
        const UserEquipmentInfo* shown = GetShowcaseEquipmentInfo(row->Id);
        const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(row->Id);
        // An equal upgrade is no gain: a shown 7 stays when the best is also 7, which spares a
        // save and a rebuild of the totals.
        const bool isBetter = best && (!shown || shown->Upgrade < best->Upgrade);
        // The item row is tested before the add, so a piece without one is not put on show and its
        // type is never read from null.
        if (isBetter && item && AddEquipmentToShowcase(best->DBKey, error)) {
            shownTypes.push_back(item->Type);
        }
    }
    return !shownTypes.empty();
}

// Does nothing when the item has no entry or when its piece is no longer held; in the second case
// the entry stays in the map.
void ShowcaseRules::RemoveEquipmentFromShowcase(int64_t itemId) {
    const int64_t* dbKey = records.showcaseEquipmentMap.Find(itemId);
    if (!dbKey || !state.Equipment().HasEquipment(*dbKey)) {
        return;
    }
    records.showcaseEquipmentMap.Remove(itemId);
    services.Save(LocalSaveDataType::ITEM);
    UpdateShowcaseStatValue();
}

UserEquipmentInfo* ShowcaseRules::GetShowcaseEquipmentInfo(int64_t itemId) const {
    const int64_t dbKey = records.showcaseEquipmentMap.ValueOr(itemId);
    // A DBKey of 0 stands for no piece, whether the entry is absent or holds 0. The result can
    // also be null when the saved piece is no longer held.
    return dbKey != 0 ? state.Equipment().GetEquipment(dbKey) : nullptr;
}

bool ShowcaseRules::IsEquippedShowcase(int64_t itemId, UserEquipmentInfo*& piece) const {
    piece = GetShowcaseEquipmentInfo(itemId);
    return piece != nullptr;
}

bool ShowcaseRules::IsEquippedShowcaseByDBKey(int64_t dbKey) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    // Asks the map under the piece's own item id, so another copy of the same item on show does
    // not count.
    return piece && piece->ItemId != 0 && records.showcaseEquipmentMap.ValueOr(piece->ItemId) == dbKey;
}

OrderedSet<int64_t> ShowcaseRules::GetShowcaseDBKeySet() const {
    OrderedSet<int64_t> dbKeys;
    for (const int64_t dbKey : records.showcaseEquipmentMap.Values()) {
        if (dbKey != 0) {
            dbKeys.Add(dbKey);
        }
    }
    return dbKeys;
}

// Gives the base stat first, then the further stats that the upgrade has reached, or all of them
// with allStats. The base value follows the real upgrade in both cases.
std::vector<StatData> ShowcaseRules::GetShowcaseEquipmentStatMapByItemId(int64_t itemId, int upgrade,
                                                                         bool allStats) {
    const ShowcaseInfoData* row = TableManager::ShowcaseInfoTable().GetValue(itemId);
    if (!row) {
        return {};
    }

    // A saved or another player's upgrade counts only within the levels that upgrading reaches.
    const int reached = std::clamp(upgrade, 0, GameVariables::MaxEquipmentUpgrade);
    // The base grows with the square of the upgrade: with a base of 100 and a step of 2, upgrade 6
    // gives 100 + 36 * 2 = 172, and of the further stats only the one for 5.
    const double squared = static_cast<double>(reached) * reached;
    std::vector<StatData> stats = {
        StatData(row->BaseStatType, row->BaseStatValue + squared * row->AddBaseStatValue)};
    for (const FurtherStat& further : FURTHER_STATS) {
        if (allStats || reached >= further.upgrade) {
            stats.emplace_back(row->*further.type, row->*further.value);
        }
    }
    return stats;
}

std::vector<StatData> ShowcaseRules::GetShowcaseEquipmentStatMap(int64_t dbKey, bool allStats) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    return piece ? GetShowcaseEquipmentStatMapByItemId(piece->ItemId, piece->Upgrade, allStats)
                 : std::vector<StatData>{};
}

OrderedMap<StatType, double> ShowcaseRules::GetShowcaseStatMap(int groupId) const {
    OrderedMap<StatType, double> stats;
    const auto* rows = GroupRows(groupId);
    if (!rows) {
        return stats;
    }
    for (const ShowcaseInfoData* row : *rows) {
        const int64_t* dbKey = records.showcaseEquipmentMap.Find(row->Id);
        const UserEquipmentInfo* piece = dbKey ? state.Equipment().GetEquipment(*dbKey) : nullptr;
        // A save may show a piece under another item's id too; it gives only under its own.
        if (piece && piece->ItemId == row->Id) {
            for (const StatData& stat :
                 GetShowcaseEquipmentStatMapByItemId(piece->ItemId, piece->Upgrade, false)) {
                // Several rows may give the same stat type, so the values are summed.
                stats[stat.Type] += stat.Value;
            }
        }
    }
    return stats;
}

// Starts from nothing each time, so calling it again does not count a piece twice. It must run
// after any change to the shown pieces for GetShowcaseStatValue to see it.
void ShowcaseRules::UpdateShowcaseStatValue() {
    StatMap& totals = state.StatsOf(StatSource::SHOWCASE);
    totals.Clear();
    for (const int groupId : TableManager::CachedShowcaseInfoTable().Keys()) {
        for (const auto& [type, value] : GetShowcaseStatMap(groupId)) {
            totals.Add(type, value);
        }
    }
}

double ShowcaseRules::GetShowcaseStatValue(StatType type) const {
    return state.StatsOf(StatSource::SHOWCASE)[type];
}

// Without a set, answers at the first piece that could improve the group. With one, gathers all
// such pieces; the set is not cleared here, so keys already in it make the answer true as well.
bool ShowcaseRules::CanUpdateShowcaseEquipment(int groupId, OrderedSet<int64_t>* dbKeys) {
    const auto* rows = GroupRows(groupId);
    if (!rows) {
        return false;
    }

    CanAddEquipmentToShowcaseErrorType error{};
    for (const ShowcaseInfoData* row : *rows) {
        const auto* index = state.Manufacture().GetUpgradeIndex(row->Id);
        if (!index) {
            continue;
        }
        const UserEquipmentInfo* shown = GetShowcaseEquipmentInfo(row->Id);
        // A saved upgrade may lie below or above every level of the index.
        const int firstBetter =
            shown ? std::clamp(shown->Upgrade, -1, GameVariables::MaxEquipmentUpgrade) + 1 : 0;
        // A shown upgrade of 4 starts the search at 5, and an empty place starts it at 0. A piece
        // at the cap starts it one past the cap, so the loop does not run.
        for (int upgrade = firstBetter; upgrade <= GameVariables::MaxEquipmentUpgrade; ++upgrade) {
            for (const int64_t dbKey : (*index)[upgrade]) {
                if (!CanAddEquipmentToShowcase(dbKey, error)) {
                    continue;
                }
                if (!dbKeys) {
                    return true;
                }
                dbKeys->Add(dbKey);
            }
        }
    }
    return dbKeys && !dbKeys->empty();
}

}  // namespace ember
