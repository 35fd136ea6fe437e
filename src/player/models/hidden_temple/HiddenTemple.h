#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/orbs/OrbCache.h"
#include "sdk/cloud/hidden_temple/HiddenTempleRecords.h"
#include "tables/shared/HiddenTempleRows.h"
#include "tables/types/StatType.h"

namespace ember::Player {

/// One level of an altar: the orbs its offering takes, one per requirement, and the effect it adds.
class AltarLevelCache {
public:
    explicit AltarLevelCache(const vantel::HiddenTempleLevelData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    const std::vector<int>& Rarities() const { return _data->upgradeOrbGrades; }
    const std::vector<int>& Types() const { return _data->upgradeOrbTypes; }
    const std::vector<int>& Levels() const { return _data->upgradeOrbLevels; }
    const std::vector<int>& SetIds() const { return _data->orbSetIds; }
    int RequirementCount() const { return static_cast<int>(Rarities().size()); }
    /// Throws for an effect that raises no stat.
    StatType EffectType() const;
    double EffectValue() const { return _data->effectValue; }
    /// Whether the orb meets requirement `index`.
    bool Accepts(const OrbCache& orb, int index) const;

private:
    const vantel::HiddenTempleLevelData* _data;
};

/// One altar with the server's record of it.
class AltarCache {
public:
    AltarCache(const vantel::HiddenTempleData& data,
               std::shared_ptr<vantel::ServerDataHiddenTempleAltar> record)
        : _data(&data), _serverData(std::move(record)) {}

    int Id() const { return _data->id; }
    /// The levels reached, as the server counts them, held to the altar's levels.
    int UpgradeCount() const { return std::clamp(_serverData->altarUpgradeCount, 0, MaxLevel()); }
    std::string Name() const;
    const std::string& IconResName() const { return _data->resName; }
    const std::vector<int>& LevelCachesIds() const { return _data->altarLevelIds; }
    int MaxLevel() const { return static_cast<int>(_data->altarLevelIds.size()); }
    bool IsMaxLevel() const { return UpgradeCount() == MaxLevel(); }
    /// Null outside the altar's levels; the next level to reach is `GetLevelCache(UpgradeCount())`.
    std::shared_ptr<AltarLevelCache> GetLevelCache(int index) const;
    /// -1 outside the altar's levels.
    int GetLevelId(int index) const;

    void RaiseUpgradeCount() { _serverData->altarUpgradeCount = UpgradeCount() + 1; }

private:
    const vantel::HiddenTempleData* _data;
    std::shared_ptr<vantel::ServerDataHiddenTempleAltar> _serverData;
};

/// A page of altars, which opens once the previous page is completed far enough.
class WrapperCache {
public:
    explicit WrapperCache(const vantel::HiddenTempleWrapperData& data) : _data(&data) {}

    int Id() const { return _data->id; }
    std::string Name() const;
    std::string Description() const;
    float UnlockPreWrapperProgress() const { return _data->unlockPreWrapperProgress; }
    const std::vector<int>& AltarIds() const { return _data->altarIds; }
    /// The share of the page's levels reached, in whole percent cut toward zero.
    int GetPerfectionPercentage() const;
    bool GetIsLocked() const;
    /// The page before this one; null for the first.
    std::shared_ptr<WrapperCache> TryGetPreWrapper() const;

private:
    const vantel::HiddenTempleWrapperData* _data;
};

/// The hidden temple: altars on pages, each raised a level at a time by an offering of the exact orbs that
/// its next level asks for. This joins the temple rows with the server's altars, keeps the orbs placed in the
/// upgrade slots of the altar being raised, and runs the temple's calls. The server consumes the orbs.
class HiddenTemple {
public:
    static inline Resettable<std::vector<std::shared_ptr<WrapperCache>>> WrapperCaches;
    static inline Resettable<OrderedMap<int, std::shared_ptr<AltarCache>>> AltarCaches;
    static inline Resettable<std::vector<std::shared_ptr<AltarLevelCache>>> LevelCaches;
    /// The server's altars, with one at 0 for each that it did not list.
    static inline Resettable<std::vector<std::shared_ptr<vantel::ServerDataHiddenTempleAltar>>> _altars;
    static inline Resettable<Signal<>> OnChangeSlot;
    static inline Resettable<Signal<>> OnChange;
    /// The altar and its new count.
    static inline Resettable<Signal<int, int>> OnLevelUpArtifact;
    /// Slot i holds the orb offered for requirement i; empty slots are null.
    static inline Resettable<OrbList> SelectedOrb;
    static inline Resettable<std::shared_ptr<AltarLevelCache>> CurrentUpgradeLevel;
    static inline Resettable<int> CurrentUpgradeSlotIndex;

    /// At every login, after the orbs, from the integrated load.
    static void Init(const vantel::ResponseGetMyHiddenTemple& res);

    static std::shared_ptr<OrbCache> GetUpgradeSlot(int index);
    static OrbList GetUpgradeSlots() { return *SelectedOrb; }
    /// Puts the orb (or null, which empties) into the current slot; an orb that does not meet requirement
    /// `index` (-1 for the current slot) is ignored.
    static void SetUpgradeSlot(const std::shared_ptr<OrbCache>& cache, int index);
    static void TryRemoveUpgradeSlot(const std::shared_ptr<OrbCache>& cache);
    static bool CanUpgradeArtifact();
    static bool ContainsSpecialEquipmentCache(const OrbCache& orb);
    static void RemoveSelectedOrbInLocal();
    /// After the orb list is read again: each chosen orb becomes its new cache, or leaves its slot when the
    /// new list no longer offers it.
    static void KeepSelectionOfNewList();
    /// After a registration that the server accepted.
    static void LevelUp(AltarCache& altarCache);

    static Task<std::optional<vantel::ResponseGetMyHiddenTemple>> AsyncGetMyHiddenTemple();
    /// Reads the orb list again whatever the answer.
    static Task<vantel::ResponseBase> AsyncHiddenTempleRegister(int altarId, int altarLevelDataIndex,
                                                                std::vector<int> orbPkIds);

private:
    static std::vector<vantel::ServerDataHiddenTempleAltar> AltarRecords();
    static void UpdateUserState();
};

}  // namespace ember::Player
