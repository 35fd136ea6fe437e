#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/orbs/OrbCache.h"

namespace ember::Player {

/// What an orb screen serves when it shows one orb.
enum class OrbDetailType {
    Equip = 0,
    HiddenTemple = 1,
    Alchemy = 2,
    Scroll = 3
};

/// The orb catalogue and the orbs that the player owns, which the companions hold in their slots. The server
/// holds every orb: this runs its orb calls, sets each owned orb into the companion that its record names,
/// keeps the orbs that are new since login for their red dots, and hands the owned orbs to the user state's
/// stats. The screens apply an action's result through the caches' local updates.
class Orb {
public:
    using OrbCache = Player::OrbCache;
    /// An orb kind and grade.
    using TypeRarity = std::pair<vantel::OrbType, int>;
    using NewOrbsCallback = std::function<void(const OrbList&)>;

    /// Owned orbs by kind, one list for every kind, `Undefined` included.
    static inline Resettable<OrderedMap<vantel::OrbType, OrbList>> SortedCaches;
    /// One per owned orb, in the order of the server's last list.
    static inline Resettable<OrbList> ObtainOrbs;
    /// The owned orbs that are neither set nor locked, by kind and grade; a key only while it has orbs.
    static inline Resettable<OrderedMap<TypeRarity, OrbList>> ObtainOrbTypeRarityMap;
    /// The catalogue, one per orb row.
    static inline Resettable<OrbList> Orbs;
    /// The first catalogue orb of each kind and grade.
    static inline Resettable<OrderedMap<TypeRarity, std::shared_ptr<OrbCache>>> OrbTypeRarityMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<OrbCache>>> OrbIdMap;
    /// The orbs owned at the list before the last.
    static inline Resettable<std::vector<int>> SaveOrbPkIds;
    static inline Resettable<std::vector<int>> OrbPkIds;
    /// Orbs that came after login and that the player has not opened; kept across logins.
    static inline Resettable<std::vector<int>> OrbRodDotPkIds;
    /// Raised whenever an orb's state changes.
    static inline Resettable<Signal<>> OnChange;

    // These throw for a key that is not there.
    static OrbCache& Get(vantel::OrbType type, int rarity);
    static OrbCache& GetOrbCache(int id);

    static int ObtainCount() { return static_cast<int>(ObtainOrbs->size()); }
    /// Negative when the player holds more orbs than the bag takes.
    static int LeftBagCapacities();
    /// Whether `count` more orbs do not fit.
    static bool CheckBagCapacityIsFull(int count);
    static void RemoveNewOrbList(int orbPkId);
    /// The owned orb of that id as the last list holds it, or null: a list fetched anew replaces every cache.
    static std::shared_ptr<OrbCache> FindOwned(int orbPkId);

    /// At every login, after the companion models, from the integrated load.
    static void Init(const vantel::ResponseGetOrbList& orb);
    static void UpdateOrbList(const std::vector<vantel::OrdDto>& serverDataOrbs);

    static void OpenOrbPopUp();
    static void OpenOrbInfoPopUp(const std::shared_ptr<OrbCache>& orbCache, bool hasOrb,
                                 OrbEquipType orbEquipType, int equipId, int equipIndex, bool hasData,
                                 OrbDetailType orbDetailType, int index, int equipPkId, OrbList orbCaches);
    static void OpenOrbInventoryPopUp(OrbEquipType orbEquipType, int equipId, int equipIndex, int equipPkId,
                                      OrbList orbCaches);

    /// The companion that holds orbs of that kind, by its id (a beast demon by its own id); null when the
    /// model has none.
    static OrbSlots* FindHolder(OrbEquipType type, int equippedObjectId, int equippedObjectPkId);

    static Task<vantel::ResponseGetOrbList> AsyncGetOrbList();
    /// The list again, and the orbs that it brought to `onNewOrbs`.
    static Task<vantel::ResponseGetOrbList> FetchAndNotifyNewOrbsAsync(NewOrbsCallback onNewOrbs);
    static Task<vantel::ResponseOrbEnchant> AsyncEnchantOrb(std::vector<int> pkOrbIds);
    static Task<vantel::ResponseBase> AsyncEquipOrb(int orbPkId, int equippedObjectType, int equippedObjectId,
                                                    int equippedPositionIndex);
    static Task<vantel::ResponseBase> AsyncUnEquipOrb(int orbPkId);
    static Task<vantel::ResponseOrbLock> AsyncChangeLockOrb(int orbPkId);
    static Task<vantel::ResponseBase> AsyncDecomposeOrb(int orbPkId);
    static Task<vantel::ResponseOrbCrafting> AsyncCraftingOrb(std::vector<int> pkOrbIds);

private:
    static void ClearOwned();
    static void PlaceOnHolder(const std::shared_ptr<OrbCache>& cache);

    static inline Resettable<bool> _isFirst;
};

}  // namespace ember::Player
