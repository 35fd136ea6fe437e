#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/carriage/CarriageCache.h"

namespace ember::Player {

/// The player's carriages, which the server holds by kind: it joins the server's records with the carriage
/// rows, runs the carriage calls, and hands each new state to the user state's stats.
class Carriage {
public:
    /// One effect that a carriage can give: its name and how its value is written.
    struct SoulEffectCache {
        vantel::SoulEffectType Id{};
        std::string Name;
        std::string Format;
    };

    using CacheList = std::vector<std::shared_ptr<CarriageCache>>;
    using UpgradeList = std::vector<std::shared_ptr<CarriageUpgradeCache>>;

    /// One per unlocked row, in table order.
    static inline Resettable<CacheList> Carriages;
    /// By carriage id, in level order; locked carriages too.
    static inline Resettable<OrderedMap<int, UpgradeList>> CarriageUpgradeIdMap;
    /// By grade, in table order; a grade without an unlocked carriage has no entry.
    static inline Resettable<OrderedMap<int, CacheList>> CarriageGradeMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<CarriageCache>>> CarriageIdMap;
    static inline Resettable<OrderedMap<vantel::SoulEffectType, SoulEffectCache>> CarriageEffectTypeMap;
    /// Empty while no carriage is ridden.
    static inline Resettable<std::shared_ptr<CarriageCache>> EquipCarriageCache{
        std::make_shared<CarriageCache>()};

    // These throw for a key that is not there.
    static CarriageCache& GetCarriageCache(int id);
    static const CacheList& GetCarriageGradeCaches(int grade);
    static const SoulEffectCache& GetSoulEffectCache(vantel::SoulEffectType type);

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetCarriageList& carriage);
    static void UpdateCarriageList(const vantel::ResponseGetCarriageList& serverData);
    /// A transport preset's carriages.
    static void UpdateCarriageData(const std::vector<vantel::CarriageDto>& carriages,
                                   const std::optional<vantel::CarriageDto>& equippedCarriage);
    static void OpenCarriageInfoPopUp(CarriageCache& cache, bool hasCarriage,
                                      std::optional<int> index = std::nullopt, CacheList carriageCaches = {});

    static Task<vantel::ResponseGetCarriageList> AsyncGetCarriageList();
    static Task<vantel::ResponseUpgradeCarriage> AsyncUpgradeCarriage(int carriageId, int level);
    static Task<vantel::ResponseBase> AsyncEquipCarriage(int carriageId);
    static Task<vantel::ResponseBase> AsyncUnEquipCarriage(int carriageId);
};

}  // namespace ember::Player
