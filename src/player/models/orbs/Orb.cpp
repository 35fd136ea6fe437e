/*
 * Holds the orb catalogue and the player's owned orbs, and keeps the equipment slots in line with
 * the server's list. Init builds the catalogue from the tables, and UpdateOrbList then rebuilds
 * the owned side from a full server list. The fetches go through that same rebuild, then refresh
 * battle power and emit OnChange, so listeners see finished state. Owned caches are replaced at
 * each rebuild, so an orb is recognised across updates by its `orbPkId` and not by its pointer.
 */
#include "player/models/orbs/Orb.h"

#include <algorithm>
#include <limits>

#include "player/UserInfoManager.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/ego/Ego.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/OrbScreens.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/orb/OrbCalls.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

OrbCalls& Calls() {
    return QXVantelManager::Instance().Of<OrbCalls>();
}

void UpdateBattlePower() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

// Undefined is listed too, so that UpdateOrbList gives it a list like the other types.
constexpr vantel::OrbType ORB_TYPES[] = {
    vantel::OrbType::Orb0, vantel::OrbType::Orb1, vantel::OrbType::Orb2,
    vantel::OrbType::Orb3, vantel::OrbType::Orb4, vantel::OrbType::Orb5,
    vantel::OrbType::Orb6, vantel::OrbType::Orb7, vantel::OrbType::Undefined,
};

template <class Map>
OrbSlots* Holder(Map& map, int id) {
    // Two things can be missing: the entry itself, or the object in it. Both give null.
    auto* cache = map->Find(id);
    return cache ? cache->get() : nullptr;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

OrbCache& Orb::Get(vantel::OrbType type, int rarity) {
    return *OrbTypeRarityMap->At({type, rarity});
}

OrbCache& Orb::GetOrbCache(int id) {
    return *OrbIdMap->At(id);
}

int Orb::LeftBagCapacities() {
    // The capacity comes from the server; the difference is taken wide and held within an int.
    const int64_t left = int64_t{*BagExpansion::BagCapacitie} - ObtainCount();
    return static_cast<int>(
        std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Orb::CheckBagCapacityIsFull(int count) {
    // Asks whether `count` more orbs would not fit: with 3 places left, 3 is still fine and 4 is
    // full.
    return LeftBagCapacities() < count;
}

void Orb::RemoveNewOrbList(int orbPkId) {
    if (const auto found = std::ranges::find(*OrbRodDotPkIds, orbPkId); found != OrbRodDotPkIds->end()) {
        OrbRodDotPkIds->erase(found);
    }
}

void Orb::Init(const vantel::ResponseGetOrbList& orb) {
    // The owned lists and the saved ids go as well as the catalogue, and `_isFirst` is lowered, so
    // the list passed in becomes the baseline and its orbs do not count as new.
    ClearOwned();
    Orbs->clear();
    OrbTypeRarityMap->Clear();
    OrbIdMap->Clear();
    SaveOrbPkIds->clear();
    *_isFirst = false;
    for (const vantel::OrbData& row : SharedData().orbData) {
        auto cache = std::make_shared<OrbCache>(row, OrbCache::EnchantRowOf(row));
        Orbs->push_back(cache);
        // The first row of a type and grade keeps that entry, while in the id map a later row with
        // the same id replaces the earlier one.
        OrbTypeRarityMap->TryAdd({row.orbType, row.grade}, cache);
        OrbIdMap->Set(row.id, cache);
    }
    UpdateOrbList(orb.orbList);
}

void Orb::ClearOwned() {
    SortedCaches->Clear();
    ObtainOrbs->clear();
    ObtainOrbTypeRarityMap->Clear();
    OrbPkIds->clear();
}

// Finds the slots that an orb is set in, or null when nothing matches. Souls, wings, egos and
// carriages are found by object id, beast demons by `equippedObjectPkId`; a caller has to pass
// both.
OrbSlots* Orb::FindHolder(OrbEquipType type, int equippedObjectId, int equippedObjectPkId) {
    switch (type) {
        case OrbEquipType::Soul:
            return Holder(Soul::SoulIdMap, equippedObjectId);
        case OrbEquipType::Wing:
            return Holder(Wing::WingIdMap, equippedObjectId);
        case OrbEquipType::Ego:
            return Holder(Ego::EgoIdMap, equippedObjectId);
        case OrbEquipType::Carriage:
            return Holder(Carriage::CarriageIdMap, equippedObjectId);
        case OrbEquipType::BeastDemon:
            return CompanionModels::BeastDemonOrbSlots(equippedObjectPkId);
        case OrbEquipType::None:
            break;
    }
    return nullptr;
}

void Orb::PlaceOnHolder(const std::shared_ptr<OrbCache>& cache) {
    OrbSlots* holder = FindHolder(static_cast<OrbEquipType>(cache->EquippedObjectType()),
                                  cache->EquippedObjectId(), cache->EquippedObjectPkId());
    // A record that names a companion the models do not know is listed as owned and set nowhere.
    if (!holder) {
        return;
    }
    const OrbList& held = holder->EquipOrbs();
    // Compared by `orbPkId`, because the slot may hold a cache from an earlier list for the same
    // orb.
    const auto previous = std::ranges::find_if(
        held, [&](const std::shared_ptr<OrbCache>& orb) { return orb->OrbPkId() == cache->OrbPkId(); });
    const std::shared_ptr<OrbCache> old = previous != held.end() ? *previous : nullptr;
    // The old cache of the same orb gives up its place without being marked as taken off.
    if (old) {
        holder->UnEquipOrb(old);
    }
    holder->EquipOrb(cache, nullptr);
}

std::shared_ptr<OrbCache> Orb::FindOwned(int orbPkId) {
    // A linear search of the owned orbs; null when the player does not own the orb.
    const auto found = std::ranges::find_if(
        *ObtainOrbs, [&](const std::shared_ptr<OrbCache>& orb) { return orb->OrbPkId() == orbPkId; });
    return found == ObtainOrbs->end() ? nullptr : *found;
}

void Orb::UpdateOrbList(const std::vector<vantel::OrdDto>& serverDataOrbs) {
    // The new list alone says where each orb is set: an orb that it no longer sets leaves its slot.
    for (const std::shared_ptr<OrbCache>& old : *ObtainOrbs) {
        // Has to run before ClearOwned, since the old caches are the only record here of which
        // holders to empty.
        if (OrbSlots* holder = FindHolder(static_cast<OrbEquipType>(old->EquippedObjectType()),
                                          old->EquippedObjectId(), old->EquippedObjectPkId())) {
            holder->UnEquipOrb(old);
        }
    }
    ClearOwned();
    for (const vantel::OrbType type : ORB_TYPES) {
        // Each listed type starts with an empty list, so a type of which the player owns nothing
        // still has an entry.
        SortedCaches->Set(type, {});
    }
    const auto& rows = SharedData().orbData;
    for (const vantel::OrdDto& record : serverDataOrbs) {
        // A record of an orb that the tables lack cannot be shown or counted.
        if (record.orbId < 0 || static_cast<size_t>(record.orbId) >= rows.size()) {
            continue;
        }
        // `orbId` is used as the row's position: with 40 rows, 39 is the last id accepted and 40
        // is skipped above.
        const vantel::OrbData& row = rows[record.orbId];
        // The cache gets its own copy of the record, so it does not depend on the response staying
        // alive.
        auto cache = std::make_shared<OrbCache>(row, std::make_shared<vantel::OrdDto>(record),
                                                OrbCache::EnchantRowOf(row));
        (*SortedCaches)[row.orbType].push_back(cache);
        ObtainOrbs->push_back(cache);
        // On the first list after Init the ids are saved at once, so the comparison below finds
        // nothing new.
        if (!*_isFirst) {
            SaveOrbPkIds->push_back(record.orbPkId);
        }
        OrbPkIds->push_back(record.orbPkId);
        // Only orbs that are neither set on anything nor locked are grouped by type and grade; the
        // other lists take them all.
        if (record.equippedObjectType < 0 && !record.isLocked) {
            (*ObtainOrbTypeRarityMap)[{row.orbType, row.grade}].push_back(cache);
        }
        PlaceOnHolder(cache);
    }
    *_isFirst = true;
    // An orb spent or broken down is no longer new: no card is left to clear its dot.
    std::erase_if(*OrbRodDotPkIds, [](int pkId) { return !Contains(*OrbPkIds, pkId); });
    // Ids absent from the previous list get a dot. With {1, 2} saved and {2, 3} received, the dot
    // of 1 is dropped, 3 gets one, and {2, 3} is saved for the next comparison.
    for (const int pkId : *OrbPkIds) {
        if (!Contains(*SaveOrbPkIds, pkId)) {
            OrbRodDotPkIds->push_back(pkId);
        }
    }
    *SaveOrbPkIds = *OrbPkIds;
    // Comes last, when the owned lists and the slots already show the new state.
    CompanionModels::UpdateOrbData();
}

void Orb::OpenOrbPopUp() {
    OrbScreens::OpenOrbPanel();
}

void Orb::OpenOrbInfoPopUp(const std::shared_ptr<OrbCache>& orbCache, bool hasOrb, OrbEquipType orbEquipType,
                           int equipId, int equipIndex, bool hasData, OrbDetailType orbDetailType, int index,
                           int equipPkId, OrbList orbCaches) {
    OrbScreens::OpenOrbInfoPopup(orbCache, hasOrb, orbEquipType, equipId, equipIndex, hasData, orbDetailType,
                                 index, equipPkId, std::move(orbCaches));
}

void Orb::OpenOrbInventoryPopUp(OrbEquipType orbEquipType, int equipId, int equipIndex, int equipPkId,
                                OrbList orbCaches) {
    OrbScreens::OpenOrbInventoryPopup(orbEquipType, equipId, equipIndex, equipPkId, std::move(orbCaches));
}

Task<vantel::ResponseGetOrbList> Orb::AsyncGetOrbList() {
    vantel::ResponseGetOrbList res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetOrbList());
    if (res.IsSuccess()) {
        // A refused or unanswered fetch changes nothing and emits nothing. On success the list
        // comes first, because the battle power should be computed from the new orbs.
        UpdateOrbList(res.orbList);
        UpdateBattlePower();
        OnChange->Emit();
    }
    co_return res;
}

Task<vantel::ResponseGetOrbList> Orb::FetchAndNotifyNewOrbsAsync(NewOrbsCallback onNewOrbs) {
    vantel::ResponseGetOrbList res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetOrbList());
    if (!res.IsSuccess()) {
        co_return res;
    }
    // The ids must be collected before UpdateOrbList, which replaces the owned list. If 5 and 6
    // were known and 6 and 7 arrive, only the orb 7 is handed to the callback.
    std::vector<int> known;
    for (const std::shared_ptr<OrbCache>& orb : *ObtainOrbs) {
        known.push_back(orb->OrbPkId());
    }
    UpdateOrbList(res.orbList);
    OrbList brought;
    for (const std::shared_ptr<OrbCache>& orb : *ObtainOrbs) {
        if (!Contains(known, orb->OrbPkId())) {
            brought.push_back(orb);
        }
    }
    UpdateBattlePower();
    // The callback may be empty. When set, it runs on each successful fetch, even with no new orb,
    // and before OnChange.
    if (onNewOrbs) {
        onNewOrbs(brought);
    }
    OnChange->Emit();
    co_return res;
}

Task<vantel::ResponseOrbEnchant> Orb::AsyncEnchantOrb(std::vector<int> pkOrbIds) {
    // Passes the answer on without reading the list again, as do equipping and crafting below; a
    // caller that needs the new state has to fetch it.
    return Calls().AsyncEnchantOrb(std::move(pkOrbIds));
}

Task<vantel::ResponseBase> Orb::AsyncEquipOrb(int orbPkId, int equippedObjectType, int equippedObjectId,
                                              int equippedPositionIndex) {
    return Calls().AsyncEquipOrb(orbPkId, equippedObjectType, equippedObjectId, equippedPositionIndex);
}

Task<vantel::ResponseBase> Orb::AsyncUnEquipOrb(int orbPkId) {
    vantel::ResponseBase res = co_await Calls().AsyncUnEquipOrb(orbPkId);
    // Only a refusal reads the list again, which brings the caches back to what the server holds.
    // The lock change below works the same way.
    if (!res.IsSuccess()) {
        co_await AsyncGetOrbList();
    }
    co_return res;
}

Task<vantel::ResponseOrbLock> Orb::AsyncChangeLockOrb(int orbPkId) {
    vantel::ResponseOrbLock res = co_await Calls().AsyncChangeLockOrb(orbPkId);
    if (!res.IsSuccess()) {
        co_await AsyncGetOrbList();
    }
    co_return res;
}

Task<vantel::ResponseBase> Orb::AsyncDecomposeOrb(int orbPkId) {
    vantel::ResponseBase res = co_await Calls().AsyncDecomposeOrb(orbPkId);
    // Read again whatever the answer, so a spent orb leaves the lists and a refused call still
    // ends with the server's state.
    co_await AsyncGetOrbList();
    co_return res;
}

Task<vantel::ResponseOrbCrafting> Orb::AsyncCraftingOrb(std::vector<int> pkOrbIds) {
    return Calls().AsyncCraftingOrb(std::move(pkOrbIds));
}

Task<vantel::ResponseUseOrbScroll> OrbCache::AsyncUseOrbScroll(int key) {
    vantel::ResponseUseOrbScroll res = co_await Calls().AsyncUseOrbScroll(key, OrbPkId());
    // A successful fetch replaces the owned caches, so the caller must hold this one across the
    // awaits.
    co_await Orb::AsyncGetOrbList();
    if (res.IsSuccess()) {
        // This cache keeps its former record after the fetch, so the recovered count is written
        // into it from the answer.
        if (key == GameVariables::EnchantableCountRecoveryScrollId && _userData) {
            _userData->enchantableCount = res.scrollResult.enchantableCount;
        }
        // The fetch emitted before the count was written; this second signal lets listeners that
        // show this cache read the new value.
        Orb::OnChange->Emit();
    }
    co_return res;
}

}  // namespace ember::Player
