#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/special_appearance/SpecialAppearanceCache.h"
#include "tables/shared/CompanionRows.h"

namespace ember::Player {

/// The looks of the player's demon: the special ones, which the player holds in copies and levels up on the
/// server, and the others, which come with the promotions. Held special looks give stats at their level.
class SpecialAppearance {
public:
    /// One effect that a look can give: its name and how its value is written.
    struct SoulEffectCache {
        vantel::SoulEffectType Id{};
        std::string Name;
        std::string Format;
    };

    using UpgradeList = std::vector<std::shared_ptr<SpecialAppearanceUpgradeCache>>;

    static inline Resettable<std::vector<std::shared_ptr<SpecialAppearanceCache>>> Appearances;
    static inline Resettable<std::vector<std::shared_ptr<SpecialAppearanceCache>>> SpecialAppearances;
    static inline Resettable<OrderedMap<int, UpgradeList>> SpecialAppearanceUpgradeIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<SpecialAppearanceCache>>> SpecialAppearanceIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<SpecialAppearanceCache>>>
        SpecialAppearanceTypeMap;
    static inline Resettable<OrderedMap<vantel::SoulEffectType, SoulEffectCache>>
        SpecialAppearanceEffectTypeMap;

    // These throw for a key that is not there.
    static SpecialAppearanceCache& GetSpecialAppearanceCache(int id);
    static SpecialAppearanceCache& GetSpecialAppearanceByTypeCache(int type);
    static const SoulEffectCache& GetSoulEffectCache(vantel::SoulEffectType type);

    /// Held, below its last level, and with the copies that its current step asks for.
    static bool CanUpgrade(const SpecialAppearanceCache& cache);

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetSpecialAppearanceList& specialAppearance);
    static void UpdateSpecialAppearanceList(const vantel::ResponseGetSpecialAppearanceList& serverData);
    static void OpenSpecialAppearanceInfoPopUp(SpecialAppearanceCache& cache, bool hasSpecialAppearance);

    static Task<vantel::ResponseGetSpecialAppearanceList> AsyncGetSpecialAppearanceList();
    static Task<vantel::ResponseUpgradeSpecialAppearance> AsyncUpgradeSpecialAppearance(
        int specialAppearanceId, int level);
};

}  // namespace ember::Player
