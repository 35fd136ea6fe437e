#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/soul/SoulCache.h"

namespace ember::Player {

/// The player's souls and the demon deal, which grows them and grants some of them. The server holds both:
/// this joins its records with the soul rows, runs the soul calls, and hands each new state to the user
/// state's stats.
class Soul {
public:
    /// One effect that a soul can give: its name and how its value is written.
    struct SoulEffectCache {
        vantel::SoulEffectType Id{};
        std::string Name;
        std::string Format;
    };

    using UpgradeList = std::vector<std::shared_ptr<SoulUpgradeCache>>;
    using DemonStepList = std::vector<std::shared_ptr<DemonDealUpgradeCache>>;

    /// One per row, in table order.
    static inline Resettable<std::vector<std::shared_ptr<SoulCache>>> Souls;
    /// By soul id, in level order.
    static inline Resettable<OrderedMap<int, UpgradeList>> SoulUpgradeIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<SoulCache>>> SoulIdMap;
    static inline Resettable<OrderedMap<vantel::SoulEffectType, SoulEffectCache>> SoulEffectTypeMap;
    static inline Resettable<DemonDealCache> demonDealCache;
    /// Empty while no soul is worn.
    static inline Resettable<std::shared_ptr<SoulCache>> EquipSoulCache{std::make_shared<SoulCache>()};
    static inline Resettable<DemonStepList> DemonDealUpgrades;
    /// By grade, in level order.
    static inline Resettable<OrderedMap<int, DemonStepList>> DemonDealIdMap;
    /// A step at or above it is the top of the track.
    static inline Resettable<int> LastDemonDealId;

    // These throw for a key that is not there.
    static SoulCache& GetSoulCache(int id);
    static const SoulEffectCache& GetSoulEffectCache(vantel::SoulEffectType type);

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetDemonDeal& demonDeal, const vantel::ResponseGetSoulList& soul);
    static void UpdateSoulList(const vantel::ResponseGetSoulList& serverData);
    /// A demon preset's souls; the look stays.
    static void UpdateSoulData(const std::vector<vantel::SoulDto>& souls,
                               const std::optional<vantel::SoulDto>& equippedSoul);
    /// The last soul that the player holds, or the first when none is held.
    static SoulCache& LastUpgradeNormalSoul();
    static void OpenSoulInfoPopUp(SoulCache& cache, bool hasSoul, std::optional<int> index = std::nullopt,
                                  std::vector<std::shared_ptr<SoulCache>> soulCaches = {});

    static Task<vantel::ResponseGetDemonDeal> AsyncGetDemonDeal();
    static Task<vantel::ResponseApplyDemonDeal> AsyncApplyDemonDeal();
    static Task<vantel::ResponseApplyDemonDeal> AsyncPartialApplyDemonDeal(int costAmount);
    static Task<vantel::ResponseGetSoulList> AsyncGetSoulList();
    static Task<vantel::ResponseUpgradeSoul> AsyncUpgradeSoul(int soulId, int level);
    static Task<vantel::ResponseBase> AsyncEquipSoul(int soulId);
    static Task<vantel::ResponseBase> AsyncUnEquipSoul(int soulId);
    /// The looks of the soul, wing and ego together; below -1 a slot shows the equipped one's own.
    static Task<vantel::ResponseBase> AsyncChangeDemonPowerLook(int soulId, int wingId, int egoId);

private:
    static void ApplySouls(const std::vector<vantel::SoulDto>& souls,
                           const std::optional<vantel::SoulDto>& equippedSoul);
};

}  // namespace ember::Player
