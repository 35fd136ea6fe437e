/*
 * Looks up, locks and rerolls ability slots in a list that the caller owns. Reroll draws from a
 * pool of stat types that shrinks with each success, then picks a row of the drawn type by its
 * chance. It changes only the stat ids and saves nothing, so the caller must mark the record and
 * rebuild the stats; ToggleLock does its own saving.
 */
#include "player/rules/abilities/AbilitySlots.h"

#include "player/rules/Draws.h"
#include "player/services/PlayerServices.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"

namespace ember::AbilitySlots {
namespace {

constexpr int CERTAIN_UPLOAD = 100;

std::vector<StatType> TypesOtherThan(const std::vector<StatType>& excluded) {
    std::vector<StatType> types;
    for (const StatType type : TableManager::CachedAbilityStatInfoTable().Keys()) {
        if (std::ranges::find(excluded, type) == excluded.end()) {
            types.push_back(type);
        }
    }
    return types;
}

}  // namespace

const AbilityStatInfoData* RowOf(const UserAbilityStatInfo& slot) {
    return slot.StatId == 0 ? nullptr : TableManager::AbilityStatInfoTable().GetValue(slot.StatId);
}

bool IsBossDollBonusStat(StatType type) {
    return type == StatType::BOSS_DOLL_MULTIPLE_STAT1 || type == StatType::BOSS_DOLL_MULTIPLE_STAT2;
}

int CountLocked(const AbilitySlotList& slots) {
    return static_cast<int>(std::ranges::count_if(slots, &UserAbilityStatInfo::IsLock));
}

bool AreAllLocked(const AbilitySlotList& slots) {
    return std::ranges::all_of(slots, &UserAbilityStatInfo::IsLock);
}

bool HasUnlockedLegend(const AbilitySlotList& slots) {
    return std::ranges::any_of(slots, [](const UserAbilityStatInfo& slot) {
        const AbilityStatInfoData* row = RowOf(slot);
        return row && !slot.IsLock && row->Grade >= LEGEND_GRADE;
    });
}

void ToggleLock(UserAbilityStatInfo& slot, LocalSaveDataType record, PlayerServices& services) {
    slot.IsLock = !slot.IsLock;
    services.Save(record);

    if (slot.IsLock) {
        services.SaveChangedDataToServer(CERTAIN_UPLOAD, {LocalSaveDataType::ITEM, LocalSaveDataType::STAT});
    }
}

void Reroll(AbilitySlotList& slots, std::vector<StatType> excluded) {
    for (const UserAbilityStatInfo& slot : slots) {
        // Locked types must leave the pool before the first draw, or an unlocked slot could repeat
        // one. A locked slot without a row excludes nothing.
        if (const AbilityStatInfoData* row = RowOf(slot); row && slot.IsLock) {
            excluded.push_back(row->StatType);
        }
    }

    std::vector<StatType> pool = TypesOtherThan(excluded);
    for (UserAbilityStatInfo& slot : slots) {
        if (slot.IsLock || pool.empty()) {
            continue;
        }

        // The pool cannot be empty here, because the check above has skipped that case.
        const StatType type = pool[Random::Range(0, static_cast<int>(pool.size()))];
        if (const auto* row = Draws::ByChance(TableManager::CachedAbilityStatInfoTable().GetValue(type))) {
            slot.StatId = row->Id;
            // A type leaves the pool only once it has been placed. With two drawable types left
            // and three unlocked slots, the first two slots take them and the third keeps its old
            // stat. If no row of a type can come up, the slot also stays as it is and the type
            // remains available to later slots.
            std::erase(pool, type);
        }
    }
}

}  // namespace ember::AbilitySlots
