#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/orbs/OrbCache.h"
#include "sdk/cloud/alchemy/AlchemyRecords.h"
#include "tables/shared/AlchemyRows.h"

namespace ember::Player {

/// One recipe with the server's count of it in the current period.
class AlchemyCache {
public:
    AlchemyCache(const vantel::AlchemyData& data, std::shared_ptr<vantel::ServerDataAlchemy> serverData)
        : _data(&data), _serverData(std::move(serverData)) {}

    int Id() const { return _data->id; }
    int MaterialMailBundleId() const { return _data->materialMailBundleId; }
    int ResultMailBundleId() const { return _data->resultMailBundleId; }
    int GreatSuccessMailBundleId() const { return _data->greatSuccessMailBundleId; }
    double ObtainExp() const { return _data->obtainExp; }
    float GreatSuccessRate() const { return _data->greatSuccessRate; }
    int MinLevel() const { return _data->minLevel; }
    int MinAlchemyLevel() const { return _data->minAlchemyLevel; }
    int MaxProduceCount() const { return _data->maxProduceCount; }
    int CurrQuantity() const { return _serverData ? _serverData->currQuantity : 0; }
    /// Never below none nor past the maximum, whatever count the server sent.
    int LeftCurrQuantity() const {
        const int most = std::max(MaxProduceCount(), 0);
        return static_cast<int>(std::clamp<int64_t>(int64_t{most} - CurrQuantity(), 0, most));
    }
    vantel::ResetType ResetType() const { return _data->resetType; }
    int QuantityPerProduction() const { return _data->quantityPerProduction; }
    bool Enable() const { return _data->enable; }
    /// The screens add a craft's count here until the next read.
    void SetCurrQuantity(int quantity);

private:
    const vantel::AlchemyData* _data;
    std::shared_ptr<vantel::ServerDataAlchemy> _serverData;
};

class AlchemyMiddleCategoryCache;

/// A top category of recipes, which lists its middle categories by type.
class AlchemyBigCategoryCache {
public:
    explicit AlchemyBigCategoryCache(const vantel::AlchemyBigCategoryData& data) : _data(&data) {}

    std::string Name() const;
    vantel::AlchemyBigCategory BigCategoryType() const { return _data->bigCategoryType; }
    const std::vector<vantel::AlchemyMiddleCategory>& MiddleCategoryTypes() const {
        return _data->middleCategoryTypes;
    }
    bool Enable() const { return _data->enable; }

    /// Left for the screens to fill.
    std::vector<std::shared_ptr<AlchemyMiddleCategoryCache>> AlchemyMiddleCategoryCaches;

private:
    const vantel::AlchemyBigCategoryData* _data;
};

/// A middle category, which lists its recipes by id.
class AlchemyMiddleCategoryCache {
public:
    explicit AlchemyMiddleCategoryCache(const vantel::AlchemyMiddleCategoryData& data) : _data(&data) {}

    std::string Name() const;
    vantel::AlchemyMiddleCategory BigCategoryType() const { return _data->middleCategoryType; }
    const std::vector<int>& AlchemyIds() const { return _data->alchemyIds; }
    bool Enable() const { return _data->enable; }

    /// Left for the screens to fill.
    std::vector<std::shared_ptr<AlchemyCache>> AlchemyCaches;

private:
    const vantel::AlchemyMiddleCategoryData* _data;
};

/// Alchemy: recipes that turn items, orbs and carriages into their products, some times at once, with a
/// chance of a great success. The server keeps the alchemy level and each recipe's count in its period, and
/// crafts; this joins its counts with the recipe rows, keeps the orbs placed in the upgrade slots, and
/// grants the crafted items.
class Alchemy {
public:
    static inline Resettable<std::vector<std::shared_ptr<AlchemyBigCategoryCache>>> BigCategoryCaches;
    static inline Resettable<std::vector<std::shared_ptr<AlchemyMiddleCategoryCache>>> MiddleCategoryCaches;
    static inline Resettable<std::vector<std::shared_ptr<AlchemyCache>>> AlchemyCaches;
    static inline Resettable<OrderedMap<int, std::shared_ptr<AlchemyCache>>> AlchemyByIdMap;
    /// The orbs put into the next craft, by slot; empty slots are null.
    static inline Resettable<OrbList> SelectedOrb;
    /// The carriages picked as materials.
    static inline Resettable<std::vector<int>> SelectedObjectIndex;
    /// -1 while no slot is chosen.
    static inline Resettable<int> CurrentUpgradeSlotIndex;
    static inline Resettable<int> Level;
    static inline Resettable<double> Exp;
    /// After a craft that the server accepted has been applied.
    static inline Resettable<Signal<>> OnChange;
    static inline Resettable<Signal<>> OnChangeSlot;

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetMyAlchemy& res);
    static void UpdateAlchemyrbList(const std::vector<vantel::ServerDataAlchemy>& alchemys);
    /// Null for an id without a recipe.
    static std::shared_ptr<AlchemyCache> GetAlchemyCache(int id);

    static std::shared_ptr<OrbCache> GetUpgradeSlot(int index);
    static OrbList GetUpgradeSlots() { return *SelectedOrb; }
    /// Always into slot `CurrentUpgradeSlotIndex`; callers pass -1 as the index.
    static void SetUpgradeSlot(const std::shared_ptr<OrbCache>& cache, int index);
    static void TryRemoveUpgradeSlot(const std::shared_ptr<OrbCache>& cache);
    static bool ContainsOrbCache(const OrbCache& cache);
    static void RemoveSelectedOrbInLocal();

    static Task<std::optional<vantel::ResponseGetMyAlchemy>> AsyncGetMyAlchemy();
    /// Grants and shows what was crafted, then reads the alchemy state again whatever the answer.
    static Task<vantel::ResponseAlchemyCraft> AsyncAlchemyCraft(int alchemyId, int quantity,
                                                                std::vector<int> orbPkIds,
                                                                std::vector<int> carriageIds);

private:
    static void GrantCrafted(const vantel::ResponseAlchemyCraft& craft);
};

}  // namespace ember::Player
