#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "tables/shared/SoulEffectType.h"

namespace ember::Player {

/// The player's demon town: six buildings whose levels the server raises by timed upgrades. This joins the
/// building rows with the server's records, runs the building calls, and watches the running upgrades and
/// researches so that their end is announced and fetched once.
class DemonTown {
public:
    using BuildingList = std::vector<std::shared_ptr<DemonTownBuildingCache>>;
    using UpgradeList = std::vector<std::shared_ptr<DemonTownBuildingUpgradeCache>>;

    /// One per building row, in table order.
    static inline Resettable<BuildingList> DemonTownBuildingCaches;
    static inline Resettable<OrderedMap<int, std::shared_ptr<DemonTownBuildingCache>>>
        DemonTownBuildingByBuildingIdMap;
    /// Each building's level rows, in level order.
    static inline Resettable<OrderedMap<int, UpgradeList>> DemonTownBuildingUpgradeByBuildingIdMap;
    /// Levels whose upgrade end has been announced, by building.
    static inline Resettable<OrderedMap<DemonTownBuildingType, std::set<int>>> DemonTownBuildCompleteSet;
    /// Levels whose research end has been announced, by ability.
    static inline Resettable<OrderedMap<vantel::SoulEffectType, std::set<int>>> SoulEffectCompleteSet;
    /// After a login, a fetch of the town and each production batch.
    static inline Resettable<Signal<>> OnChange;

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetMyDemonTown& res);
    static void InitBuildingList();
    /// A building that the list lacks is level 0 and idle.
    static void UpdateBuildList(const std::vector<vantel::ServerDataBuilding>& buildings);
    /// Each building's and each store's reminder, reckoned again from the town as it is.
    static void UpdateLocalPushes();

    static DemonTownBuildingCache* GetDemonTownBuildingCacheByBuildingId(int buildingId);
    /// The stocks that a spend's answer carries, each to the building that produces it, so that a store that
    /// falls below its cap grows again from then; a stock that no building produces is only written.
    static void ApplyProductionCurrencies(const std::vector<vantel::ProductionCurrencyDto>& records);
    /// Empty for a building without rows.
    static UpgradeList GetDemonTownBuildingUpgradeCacheByBuildingId(int buildingId);

    /// Idle, below its last level, and with the conditions and the costs of its next upgrade met.
    static bool CanUpgradeBuilding(const DemonTownBuildingCache& building);
    /// The laboratory is built, no research runs, and a node could start its next research now.
    static bool CanResearch(const DemonTownBuildingCache& laboratory);
    /// The town's red dot: a building in service could start its upgrade, or the laboratory a research.
    static bool CanUpgradeAnyBuilding();

    static Task<vantel::ResponseGetMyDemonTown> AsyncGetMyDemonTown();
    /// Opens the town's screen, with that building in front or none for `DemonTownBuildingType::Undefined`.
    static void OpenDemonTownPanel(DemonTownBuildingType type);

    /// (Re)starts the watch over upgrades and researches.
    static void OnTimer();
    static bool CheckBuildComplete(DemonTownBuildingType type, int level);
    static bool CheckSoulEffectComplete(vantel::SoulEffectType type, int level);

private:
    static Task<> Timer(CancellationToken token);
    /// Announces the upgrades that have ended; true when one was.
    static bool AnnounceBuilt();
    /// Announces the researches that have ended; true when one was.
    static bool AnnounceResearched();

    static inline Resettable<CancellationSource> timerCts;
};

}  // namespace ember::Player
