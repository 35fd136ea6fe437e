#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/wing/WingCache.h"

namespace ember::Player {

/// The player's wings and the demon wing, which grows them and grants some of them. The server holds both:
/// this joins its records with the wing rows, runs the wing calls, and hands each new state to the user
/// state's stats.
class Wing {
public:
    /// One effect that a wing can give: its name and how its value is written.
    struct SoulEffectCache {
        vantel::SoulEffectType Id{};
        std::string Name;
        std::string Format;
    };

    using UpgradeList = std::vector<std::shared_ptr<WingUpgradeCache>>;
    using DemonStepList = std::vector<std::shared_ptr<DemonWingUpgradeCache>>;

    /// One per unlocked row, in table order.
    static inline Resettable<std::vector<std::shared_ptr<WingCache>>> Wings;
    /// By wing id, in level order; locked wings too.
    static inline Resettable<OrderedMap<int, UpgradeList>> WingUpgradeIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<WingCache>>> WingIdMap;
    static inline Resettable<OrderedMap<vantel::SoulEffectType, SoulEffectCache>> WingEffectTypeMap;
    static inline Resettable<DemonWingCache> demonWingCache;
    /// Empty while no wing is worn.
    static inline Resettable<std::shared_ptr<WingCache>> EquipWingCache{std::make_shared<WingCache>()};
    static inline Resettable<DemonStepList> DemonWingUpgrades;
    /// By grade, in level order.
    static inline Resettable<OrderedMap<int, DemonStepList>> DemonWingIdMap;
    /// A step at or above it is the top of the track.
    static inline Resettable<int> LastDemonWingId;

    // These throw for a key that is not there.
    static WingCache& GetWingCache(int id);
    static const SoulEffectCache& GetSoulEffectCache(vantel::SoulEffectType type);

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetDemonWing& demonWing, const vantel::ResponseGetWingList& wing);
    static void UpdateWingList(const vantel::ResponseGetWingList& serverData);
    /// A demon preset's wings; the look stays.
    static void UpdateWingData(const std::vector<vantel::WingDto>& wings,
                               const std::optional<vantel::WingDto>& equippedWing);
    /// The last wing that the player holds, or the first when none is held.
    static WingCache& LastUpgradeNormalSoul();
    static void OpenWingInfoPopUp(WingCache& cache, bool hasWing, std::optional<int> index = std::nullopt,
                                  std::vector<std::shared_ptr<WingCache>> wingCaches = {});

    static Task<vantel::ResponseGetDemonWing> AsyncGetDemonWing();
    static Task<vantel::ResponseApplyDemonWing> AsyncApplyDemonWing();
    static Task<vantel::ResponseApplyDemonWing> AsyncPartialApplyDemonWing(int costAmount);
    static Task<vantel::ResponseGetWingList> AsyncGetWingList();
    static Task<vantel::ResponseUpgradeWing> AsyncUpgradeWing(int wingId, int level);
    static Task<vantel::ResponseBase> AsyncEquipWing(int wingId);
    static Task<vantel::ResponseBase> AsyncUnEquipWing(int wingId);

private:
    static void ApplyWings(const std::vector<vantel::WingDto>& wings,
                           const std::optional<vantel::WingDto>& equippedWing);
};

}  // namespace ember::Player
