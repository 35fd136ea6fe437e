#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "tables/values/StatData.h"
#include "tables/values/SummonData.h"

namespace ember {

struct FoodInfoData;

NAMED_ENUM(CanMakeFoodErrorType,
    NONE = 0,
    IS_LAST_FOOD = 1,
    NOT_ENOUGH_MATERIAL = 2,
    NOT_ENOUGH_COST = 3,
    TABLE_ERROR = 4,
    UNKOWN_ERROR = 5,
);

NAMED_ENUM(CanSellFoodErrorType,
    NONE = 0,
    DONT_HAVE_FOOD = 1,
    IS_MATERIAL = 2,
    TABLE_ERROR = 3,
    UNKOWN_ERROR = 4,
);

/// What cooking a food takes: the cost in the food's cost item, and one or two foods used up.
struct FoodRecipe {
    Decimal makingCost = std::numeric_limits<int>::max();
    int64_t materialId1 = 0;
    int materialCount1 = 0;
    int64_t materialId2 = 0;
    int materialCount2 = 0;
};

/// How many times a cook-all cooked one food.
struct FoodCooks {
    int64_t foodId = 0;
    int cooks = 0;
};

/// The foods and their levels.
///
/// Foods come in groups of seven: two chains of three materials, and a dish cooked from the ends of both.
/// Cooking uses materials up and raises their levels; every food once obtained keeps its level and its two
/// stats, even when none is held. A group opens once two foods of the one before are owned.
class FoodRules : public Rules {
public:
    /// Running totals that the cooking preview shares between its calls, by item and by food.
    using ItemTotals = OrderedMap<int64_t, Decimal>;
    using FoodTotals = OrderedMap<int64_t, int>;

    using Rules::Rules;

    // Records
    void AddFood(int64_t id, int count);
    bool UseFood(int64_t id, int count);
    void LevelUpFood(int64_t id, int addLevel);
    bool HasFood(int64_t id) const;
    int GetFoodLevel(int64_t id) const;
    int GetFoodCount(int64_t id) const;

    // Recipes
    static int64_t GetFoodId(int groupNo, int order);
    static int64_t GetNextFoodId(int64_t id);
    static FoodRecipe GetFoodMaterials(int64_t id);
    static int GetFoodMaterialCount(int64_t id);
    static int64_t GetMakeFoodCostId(int64_t foodId);

    // Cooking
    bool CanMakeFood(int64_t id, CanMakeFoodErrorType& errorType) const;
    bool MakeFood(int64_t id, CanMakeFoodErrorType& errorType);
    void ShowMakeFoodErrorNotice(int64_t id, CanMakeFoodErrorType errorType) const;
    bool CanMakeAnyFood() const;
    bool MakeFoodTemp(int64_t id, ItemTotals& costItem, FoodTotals& foodItem, ItemTotals& useCostItem,
                      FoodTotals& usefoodItemCnt) const;
    /// Told, once the backend has answered every spend of a cook-all, of the cooks that it took the price of.
    using CooksSettled = std::function<void(const std::vector<FoodCooks>&)>;

    /// Walks the table in its order and cooks each food as often as it can; foods that the walk makes are
    /// cooked when it reaches them. `GetMakeAllFoodCost` is what that walk would cost, changing nothing.
    void MakeAllFood(CooksSettled settled);
    ItemTotals GetMakeAllFoodCost() const;

    // Selling dishes
    bool CanSellFood(int64_t id, int count, CanSellFoodErrorType& errorType) const;
    bool SellFood(int64_t id, int count, int64_t& itemId, Decimal& totalEarning,
                  CanSellFoodErrorType& errorType);
    static Decimal GetSellCookingPrice(int64_t id, int count);
    void ShowSellFoodErrorNotice(int64_t id, CanSellFoodErrorType errorType) const;

    // Boxes and groups
    /// Opens `count` boxes. Nothing is spent when the box holds no food of an open group.
    std::optional<std::vector<SummonData>> GachaFood(int64_t itemId, int count);
    bool IsActivatedFood(int foodGroupNo, int64_t& activateId1, int64_t& activateId2) const;

    // Stats
    static void GetFoodStatData(int64_t id, int level, StatData& stat1, StatData& stat2);
    void UpdateFoodStat();
    double GetFoodStatValue(StatType type);
    StatMap GetFoodTotalStatMap();

private:
    using Tier = std::vector<const FoodInfoData*>;

    const Tier* TierOf(int tier);
    std::vector<const FoodInfoData*> OpenFoodsOf(const Tier& tier) const;
    bool IsHeld(int64_t id, int count) const;
    /// Cooks the food as often as it can, up to `mostCooks`, paying for every cook in one spend.
    /// `answered` hears how many cooks the backend took the price of: all or none.
    bool MakeFoods(int64_t id, int mostCooks, CanMakeFoodErrorType& errorType,
                   std::function<void(int)> answered = {});
    bool MakeFoodsTemp(int64_t id, int mostCooks, ItemTotals& costItem, FoodTotals& foodItem,
                       ItemTotals& useCostItem, FoodTotals& usefoodItemCnt) const;
    /// What paid cooks make of their materials.
    void Cook(int64_t id, const FoodRecipe& recipe, int cooks);
    void ReturnMaterials(const FoodRecipe& recipe, int cooks);

    /// The food rows by the tier of box that holds them, made on the first opening.
    std::optional<OrderedMap<int, Tier>> cachedFoodDataMap;
};

}  // namespace ember
