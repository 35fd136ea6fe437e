/*
 * Joins the temple's static rows with the server's altar counts, checks offered orbs against the
 * level being raised, and applies an accepted offering. `Init` builds the caches, and each altar
 * cache shares its record with `_altars`, so a raised count shows in both. `LevelUp` changes local
 * state only, so it belongs after an `AsyncHiddenTempleRegister` that succeeded. The orb rules
 * hold their own copy of the counts and are handed a new one after each change.
 */
#include "player/models/hidden_temple/HiddenTemple.h"

#include <algorithm>
#include <cmath>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/orbs/OrbRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "session/QXVantelManager.h"
#include "session/alchemy/AlchemyCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"

namespace ember::Player {

namespace {

/// `SetUpgradeSlot`'s index for the slot being filled.
constexpr int CURRENT_SLOT = -1;
constexpr float PERCENT = 100.0F;
constexpr int64_t WHOLE_PERCENT = 100;

AlchemyCalls& Calls() {
    return QXVantelManager::Instance().Of<AlchemyCalls>();
}

// Gives null for a negative index or one past the end. The pointer aims into the vector, so it
// holds only until the vector changes.
template <class Value>
const Value* At(const std::vector<Value>& values, int index) {
    if (index < 0 || static_cast<size_t>(index) >= values.size()) {
        return nullptr;
    }
    return &values[static_cast<size_t>(index)];
}

}  // namespace

StatType AltarLevelCache::EffectType() const {
    return vantel::RequiredStatOfEffect(_data->effectType);
}

// The match is exact: where level 3 is asked for, an orb of level 4 is turned down. An index
// outside the lists accepts nothing.
bool AltarLevelCache::Accepts(const OrbCache& orb, int index) const {
    const int* grade = At(Rarities(), index);
    const int* type = At(Types(), index);
    const int* level = At(Levels(), index);
    return grade && type && level && orb.Grade() == *grade && static_cast<int>(orb.OrbType()) == *type &&
           orb.EnchantLevel() == *level;
}

std::string AltarCache::Name() const {
    return Localization::Dev(_data->nameLmk);
}

// A level id doubles as a position in `LevelCaches`, so the level rows must stand in id order from
// 0. An index past the altar's levels becomes id -1, which `At` turns into null; a fully raised
// altar gets that for its next level.
std::shared_ptr<AltarLevelCache> AltarCache::GetLevelCache(int index) const {
    const int levelId = GetLevelId(index);
    const std::shared_ptr<AltarLevelCache>* level = At(*HiddenTemple::LevelCaches, levelId);
    return level ? *level : nullptr;
}

int AltarCache::GetLevelId(int index) const {
    const int* id = At(_data->altarLevelIds, index);
    return id ? *id : -1;
}

std::string WrapperCache::Name() const {
    return Localization::Dev(_data->nameLmk);
}

std::string WrapperCache::Description() const {
    return Localization::Dev(_data->descLmk);
}

// Altar ids without a cache count toward neither sum. Two altars at 2 of 5 and 3 of 10 levels give
// 5 * 100 / 15 = 33.
int WrapperCache::GetPerfectionPercentage() const {
    int levels = 0;
    int reached = 0;
    for (const int altarId : AltarIds()) {
        if (const std::shared_ptr<AltarCache>* altar = HiddenTemple::AltarCaches->Find(altarId)) {
            levels += (*altar)->MaxLevel();
            reached += (*altar)->UpgradeCount();
        }
    }
    if (levels == 0) {
        return 0;
    }
    // Whole numbers: a float share such as 53 of 100 would be cut to 52.
    return static_cast<int>(int64_t{reached} * WHOLE_PERCENT / levels);
}

bool WrapperCache::GetIsLocked() const {
    const std::shared_ptr<WrapperCache> previous = TryGetPreWrapper();
    if (Id() < 1 || !previous) {
        return false;
    }
    // The share is written as a fraction such as 0.59, which a float holds as a little less; the page
    // opens at the percent that its text names.
    return previous->GetPerfectionPercentage() < std::lround(UnlockPreWrapperProgress() * PERCENT);
}

// The id is a position here too: page 1 reads position 0, which is the page before it only while
// the page rows are ordered by id from 0.
std::shared_ptr<WrapperCache> WrapperCache::TryGetPreWrapper() const {
    if (Id() <= 0) {
        return nullptr;
    }
    const std::shared_ptr<WrapperCache>* previous = At(*HiddenTemple::WrapperCaches, Id() - 1);
    return previous ? *previous : nullptr;
}

// Clearing first keeps a second call from doubling the entries. The loops bind rows by reference
// because the caches keep a pointer to the row; a copied row would leave them dangling.
void HiddenTemple::Init(const vantel::ResponseGetMyHiddenTemple& res) {
    WrapperCaches->clear();
    AltarCaches->Clear();
    LevelCaches->clear();
    _altars->clear();
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    for (const vantel::HiddenTempleLevelData& row : shared.hiddenTempleLevelData) {
        const size_t grades = row.upgradeOrbGrades.size();
        if (grades != row.upgradeOrbLevels.size() || grades != row.upgradeOrbTypes.size()) {
            DebugWrapper::LogErrorFormat(
                "아티팩트 강화 재료 조건의 개수가 다름! rarity count : {0}, level count : {1}, type count : "
                "{2}",
                grades, row.upgradeOrbLevels.size(), row.upgradeOrbTypes.size());
            return;
        }
        LevelCaches->push_back(std::make_shared<AltarLevelCache>(row));
    }
    for (const vantel::HiddenTempleWrapperData& row : shared.hiddenTempleWrapperData) {
        WrapperCaches->push_back(std::make_shared<WrapperCache>(row));
    }
    for (const vantel::ServerDataHiddenTempleAltar& altar : res.hiddenTemples) {
        _altars->push_back(std::make_shared<vantel::ServerDataHiddenTempleAltar>(altar));
    }
    // The altar cache takes the same record object that `_altars` holds, not a copy:
    // `RaiseUpgradeCount` writes through it, and `AltarRecords` then reads the new count.
    for (const vantel::HiddenTempleData& row : shared.hiddenTempleData) {
        const auto found =
            std::ranges::find_if(*_altars, [&](const auto& altar) { return altar->altarId == row.id; });
        std::shared_ptr<vantel::ServerDataHiddenTempleAltar> record;
        if (found != _altars->end()) {
            record = *found;
        } else {
            record = std::make_shared<vantel::ServerDataHiddenTempleAltar>(
                vantel::ServerDataHiddenTempleAltar{.altarId = row.id});
            _altars->push_back(record);
        }
        AltarCaches->Set(row.id, std::make_shared<AltarCache>(row, record));
    }
    UpdateUserState();
    OnChange->Emit();
}

std::vector<vantel::ServerDataHiddenTempleAltar> HiddenTemple::AltarRecords() {
    std::vector<vantel::ServerDataHiddenTempleAltar> records;
    for (const auto& altar : *_altars) {
        records.push_back(*altar);
    }
    return records;
}

void HiddenTemple::UpdateUserState() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Rule<OrbRules>().UpdateHiddenTempleData(AltarRecords());
    }
}

std::shared_ptr<OrbCache> HiddenTemple::GetUpgradeSlot(int index) {
    const std::shared_ptr<OrbCache>* slot = At(*SelectedOrb, index);
    return slot ? *slot : nullptr;
}

// Without a level or a current slot, nothing changes and no signal goes out. A null cache skips
// the check, which is how a slot is emptied.
void HiddenTemple::SetUpgradeSlot(const std::shared_ptr<OrbCache>& cache, int index) {
    const std::shared_ptr<AltarLevelCache>& level = *CurrentUpgradeLevel;
    const int slot = *CurrentUpgradeSlotIndex;
    if (!level || slot < 0) {
        return;
    }
    const int requirement = index == CURRENT_SLOT ? slot : index;
    if (cache && !level->Accepts(*cache, requirement)) {
        return;
    }
    // The list only grows here: filling slot 2 of an empty list makes three slots, with 0 and 1
    // null.
    if (SelectedOrb->size() < static_cast<size_t>(slot) + 1) {
        SelectedOrb->resize(static_cast<size_t>(slot) + 1);
    }
    (*SelectedOrb)[static_cast<size_t>(slot)] = cache;
    OnChangeSlot->Emit();
}

// Nulls the slot rather than erasing it, so the orbs behind it keep the index of their
// requirement. It compares pointers, not orb ids.
void HiddenTemple::TryRemoveUpgradeSlot(const std::shared_ptr<OrbCache>& cache) {
    std::ranges::replace(*SelectedOrb, cache, std::shared_ptr<OrbCache>{});
    OnChangeSlot->Emit();
}

bool HiddenTemple::CanUpgradeArtifact() {
    const std::shared_ptr<AltarLevelCache>& level = *CurrentUpgradeLevel;
    // The size check must come first: the search below runs to `begin() + RequirementCount()`,
    // which would pass the end of a shorter list.
    if (!level || static_cast<int>(SelectedOrb->size()) < level->RequirementCount()) {
        return false;
    }
    return std::all_of(SelectedOrb->begin(), SelectedOrb->begin() + level->RequirementCount(),
                       [](const std::shared_ptr<OrbCache>& orb) { return orb != nullptr; });
}

bool HiddenTemple::ContainsSpecialEquipmentCache(const OrbCache& orb) {
    return std::ranges::any_of(*SelectedOrb, [&](const std::shared_ptr<OrbCache>& placed) {
        return placed && placed->OrbPkId() == orb.OrbPkId();
    });
}

// Walks a copy, so the loop stays valid even if `LocalRemove` leads to a change of the slots.
void HiddenTemple::RemoveSelectedOrbInLocal() {
    const OrbList placed = *SelectedOrb;
    for (const std::shared_ptr<OrbCache>& orb : placed) {
        if (orb) {
            orb->LocalRemove();
        }
    }
    SelectedOrb->clear();
}

void HiddenTemple::KeepSelectionOfNewList() {
    const std::shared_ptr<AltarLevelCache>& level = *CurrentUpgradeLevel;
    for (size_t index = 0; index < SelectedOrb->size(); ++index) {
        std::shared_ptr<OrbCache>& slot = (*SelectedOrb)[index];
        if (!slot) {
            continue;
        }
        // The slot's index is its requirement, so an orb that would now fit only another slot
        // still leaves this one. With no current level, every slot is emptied.
        const std::shared_ptr<OrbCache> owned = Orb::FindOwned(slot->OrbPkId());
        const bool offered = owned && level && !owned->IsEquipped() && !owned->IsLocked() &&
                             level->Accepts(*owned, static_cast<int>(index));
        slot = offered ? owned : nullptr;
    }
    OnChangeSlot->Emit();
}

// The count rises and the slots empty before the signals go out, so listeners see the new level
// and no spent orbs. The orb rules get the new counts before the battle power is updated.
void HiddenTemple::LevelUp(AltarCache& altarCache) {
    altarCache.RaiseUpgradeCount();
    RemoveSelectedOrbInLocal();
    OnLevelUpArtifact->Emit(altarCache.Id(), altarCache.UpgradeCount());
    OnChange->Emit();
    UpdateUserState();
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

Task<std::optional<vantel::ResponseGetMyHiddenTemple>> HiddenTemple::AsyncGetMyHiddenTemple() {
    return Calls().AsyncGetMyHiddenTemple();
}

Task<vantel::ResponseBase> HiddenTemple::AsyncHiddenTempleRegister(int altarId, int altarLevelDataIndex,
                                                                   std::vector<int> orbPkIds) {
    vantel::ResponseBase res =
        co_await Calls().AsyncHiddenTempleRegister(altarId, altarLevelDataIndex, std::move(orbPkIds));
    co_await Orb::AsyncGetOrbList();
    co_return res;
}

}  // namespace ember::Player
