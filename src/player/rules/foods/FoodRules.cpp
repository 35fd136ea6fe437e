/*
 * Runs the cooking of foods: holding and spending them, cooking them into the next food of their
 * group, selling finished dishes, drawing foods from boxes and turning food levels into stats. A
 * cook passes CanMakeFood, takes its materials, pays through the item rules, and only once the
 * price is paid does Cook add levels and the new food. The Temp methods run the same sums on
 * running totals and leave the records alone. Stats are rebuilt from the saved foods when a level
 * rises or a new food arrives, and are read from the state's stat map in between.
 */
#include "player/rules/foods/FoodRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/Currencies.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {
namespace {

constexpr TextId LAST_FOOD_TEXT{10357};
constexpr TextId SHORT_OF_FOOD_TEXT{9936};
constexpr TextId SHORT_OF_UNKNOWN_FOOD_TEXT{10558};
constexpr TextId NO_DISH_TEXT{10626};
constexpr TextId NO_UNKNOWN_DISH_TEXT{10533};
constexpr TextId NOT_A_DISH_TEXT{10387};

/// What the backend hears of a cook paid in a currency that it counts.
constexpr const char* COOK_TAG_FORMAT = "COOK_{0}";

// A food's id is its group number times this, plus its order: group 4, order 3 is food 43. Orders
// must stay below 10, or ids would run into the next group.
constexpr int IDS_PER_GROUP = 10;
constexpr int DISH_ORDER = 7;
// A group holds two chains, orders 1 to 3 and 4 to 6, whose ends are cooked together into the dish
// of order 7.
constexpr int FIRST_CHAIN_END = 3;
constexpr int SECOND_CHAIN_END = 6;
constexpr int UNKNOWN_MATERIAL_COUNT = 1000;
constexpr int MAX_GRADE_FOR_COUNT = 7;

/// Each level is a cook that uses the food up, so no player comes near this; a saved level is held to it so
/// that the growth raised to the level's power stays a number.
constexpr int MAX_FOOD_LEVEL = 1000;

/// The order that cooking a food of each order from 1 leads to.
constexpr std::array<int, 6> NEXT_ORDERS = {2, 3, 7, 5, 6, 7};

/// The tier of box that holds a food of each order from 1.
constexpr std::array<int, 7> BOX_TIERS = {1, 2, 3, 1, 2, 3, 4};

/// The foods at these places of a group's list open the next group.
constexpr int FIRST_KEY_FOOD = 2;
constexpr int SECOND_KEY_FOOD = 5;

const FoodInfoData* RowOf(int64_t id) {
    return TableManager::FoodInfoTable().GetValue(id);
}

bool IsChainEnd(int order) {
    return order == FIRST_CHAIN_END || order == SECOND_CHAIN_END;
}

/// A saved count or level can be the largest there is; it stays there.
int SaturatedSum(int value, int added) {
    // Added in 64 bits, because a sum of two ints may overflow before it can be clamped.
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + added, INT_MIN, INT_MAX));
}

constexpr int ONE_COOK = 1;
// Leaves the number of cooks to what the player holds.
constexpr int EVERY_COOK = INT_MAX;

/// How many cooks the held materials and price allow together, up to `mostCooks`. A price that the backend
/// counts is paid in one spend of 32 bits, so no more cooks are paid together than fit in it; the rest wait.
int CooksWithin(const FoodRecipe& recipe, int64_t costId, Decimal costHeld, int held1, int held2,
                int mostCooks) {
    int64_t cooks = mostCooks;
    // A count below 1 means that the recipe does not use this material, so it sets no limit; the
    // test also avoids a division by zero. Holding 17 of a material needed 5 at a time allows 3
    // cooks.
    if (recipe.materialCount1 >= 1) {
        cooks = std::min<int64_t>(cooks, held1 / recipe.materialCount1);
    }
    if (recipe.materialCount2 >= 1) {
        cooks = std::min<int64_t>(cooks, held2 / recipe.materialCount2);
    }
    if (recipe.makingCost > 0) {
        Decimal budget = costHeld;
        // The limit is on the whole payment and not on the number of cooks: at a price of
        // 1,000,000, one spend holds at most 2,147 cooks.
        if (Currencies::IsServerCounted(costId)) {
            budget = std::min(budget, Decimal(std::numeric_limits<int>::max()));
        }
        int64_t affordable = std::max<int64_t>(Truncate(budget / recipe.makingCost).ToInt64(), 0);
        // The division can round up to a whole number that the budget does not quite reach.
        // Multiplying back finds this, and one cook is given up so that the price stays within the
        // budget.
        if (Decimal(affordable) * recipe.makingCost > budget) {
            --affordable;
        }
        cooks = std::min(cooks, affordable);
    }
    // Also turns a negative limit, from a negative holding or request, into no cooks.
    return static_cast<int>(std::max<int64_t>(cooks, 0));
}

std::string FoodName(const FoodInfoData& row) {
    return CommonUI::Highlighted(Localization::Dev(row.Name));
}

}  // namespace

FoodRules& PlayerState::Foods() {
    return Rule<FoodRules>();
}

// Adds to a food's count, or creates its record on first sight. Counts have no part in the stats,
// so only a new record has them rebuilt.
void FoodRules::AddFood(int64_t id, int count) {
    if (count < 1) {
        DebugWrapper::LogErrorFormat("{0}의 {1}수량은 0보다 작으므로 저장 불가", id, count);
        return;
    }

    if (UserFoodInfoData* food = records.foodInfoMap.Find(id)) {
        food->Count = SaturatedSum(food->Count, count);
    } else {
        records.foodInfoMap.Add(id, UserFoodInfoData(id, count));
        UpdateFoodStat();
    }
    services.Save(LocalSaveDataType::FOOD);
}

// Takes the whole count or nothing. The record stays when its count falls to 0, which keeps the
// food's level and its stats, and lets HasFood go on answering true. Id 0 is refused, so a
// recipe's empty material place can be passed in.
bool FoodRules::UseFood(int64_t id, int count) {
    UserFoodInfoData* food = records.foodInfoMap.Find(id);
    if (id == 0 || count <= 0 || !food || food->Count < count) {
        return false;
    }

    food->Count -= count;
    services.Save(LocalSaveDataType::FOOD);
    return true;
}

// Does nothing for a food without a record, so a new food must be added before it is raised.
void FoodRules::LevelUpFood(int64_t id, int addLevel) {
    UserFoodInfoData* food = records.foodInfoMap.Find(id);
    if (id == 0 || !food) {
        return;
    }

    food->Level = SaturatedSum(food->Level, addLevel);
    UpdateFoodStat();
    services.Save(LocalSaveDataType::FOOD);
}

// Tells whether the food has a record, even one with a count of 0. The opening of groups relies on
// this, since a key food that was cooked away still counts; use IsHeld to ask about the present
// stock.
bool FoodRules::HasFood(int64_t id) const {
    return records.foodInfoMap.Contains(id);
}

int FoodRules::GetFoodLevel(int64_t id) const {
    return records.foodInfoMap.ValueOr(id).Level;
}

int FoodRules::GetFoodCount(int64_t id) const {
    return records.foodInfoMap.ValueOr(id).Count;
}

bool FoodRules::IsHeld(int64_t id, int count) const {
    return GetFoodCount(id) >= count;
}

int64_t FoodRules::GetFoodId(int groupNo, int order) {
    return static_cast<int64_t>(groupNo) * IDS_PER_GROUP + order;
}

// The next food stays in the same group: 41 leads to 42, and both 43 and 46 lead to the dish 47.
// An unknown id gives 0, and a dish has nothing after it, so its result carries order 0, as in 40.
int64_t FoodRules::GetNextFoodId(int64_t id) {
    const FoodInfoData* row = RowOf(id);
    if (!row) {
        return 0;
    }
    const bool hasNext = row->Order >= 1 && row->Order <= static_cast<int>(NEXT_ORDERS.size());
    return GetFoodId(row->GroupNo, hasNext ? NEXT_ORDERS[row->Order - 1] : 0);
}

// An ordinary food is cooked from several of itself, so asking about 42 gives a recipe that uses
// 42 up and leads to 43. An unknown food or a finished dish gets the empty recipe.
FoodRecipe FoodRules::GetFoodMaterials(int64_t id) {
    FoodRecipe recipe;
    const FoodInfoData* row = RowOf(id);
    if (!row || row->Order == DISH_ORDER) {
        return recipe;
    }

    if (!IsChainEnd(row->Order)) {
        recipe.materialId1 = id;
        recipe.materialCount1 = GetFoodMaterialCount(id);
        recipe.makingCost = Decimal(row->MakingCost);
        return recipe;
    }

    // Either chain end gives the same two materials in the same order, so 43 and 46 both ask for
    // 43 and 46, at the sum of their prices.
    recipe.materialId1 = GetFoodId(row->GroupNo, FIRST_CHAIN_END);
    recipe.materialId2 = GetFoodId(row->GroupNo, SECOND_CHAIN_END);
    const FoodInfoData* first = RowOf(recipe.materialId1);
    const FoodInfoData* second = RowOf(recipe.materialId2);
    if (first && second) {
        recipe.makingCost = Decimal(first->MakingCost) + Decimal(second->MakingCost);
        recipe.materialCount1 = GetFoodMaterialCount(recipe.materialId1);
        recipe.materialCount2 = GetFoodMaterialCount(recipe.materialId2);
    }
    return recipe;
}

// Higher grades need fewer: 7 less the grade, held between 1 and 5. Grade 1 gives 6, held to 5;
// grade 4 gives 3; grade 7 gives 0, raised to 1.
int FoodRules::GetFoodMaterialCount(int64_t id) {
    const FoodInfoData* row = RowOf(id);
    return row ? std::clamp(MAX_GRADE_FOR_COUNT - row->Grade, 1, 5) : UNKNOWN_MATERIAL_COUNT;
}

int64_t FoodRules::GetMakeFoodCostId(int64_t foodId) {
    const FoodInfoData* row = RowOf(foodId);
    if (!row) {
        DebugWrapper::LogErrorFormat("{0}는 잘못된 food의 id", foodId);
        return GameVariables::GemItemId;
    }
    return row->MakingCostId;
}

// Checks a single cook. The order of the tests decides which reason the player is told: when both
// the price and the materials are short, it is the price.
bool FoodRules::CanMakeFood(int64_t id, CanMakeFoodErrorType& errorType) const {
    using enum CanMakeFoodErrorType;

    const FoodInfoData* row = RowOf(id);
    if (!row) {
        return Refuse(errorType, TABLE_ERROR);
    }
    if (row->Order == DISH_ORDER) {
        return Refuse(errorType, IS_LAST_FOOD);
    }

    const FoodRecipe recipe = GetFoodMaterials(id);
    if (!state.Items().CheckItemEnough(GetMakeFoodCostId(id), recipe.makingCost)) {
        return Refuse(errorType, CanMakeFoodErrorType::NOT_ENOUGH_COST);
    }
    const bool needsSecond = recipe.materialCount2 >= 1;
    if (!IsHeld(recipe.materialId1, recipe.materialCount1) ||
        (needsSecond && !IsHeld(recipe.materialId2, recipe.materialCount2))) {
        return Refuse(errorType, NOT_ENOUGH_MATERIAL);
    }
    return Allow(errorType);
}

bool FoodRules::MakeFood(int64_t id, CanMakeFoodErrorType& errorType) {
    return MakeFoods(id, ONE_COOK, errorType);
}

// Cooks up to mostCooks times in one payment. A result of true means that the spend was accepted,
// not that the food is there yet: answered is told the number of cooks once they are paid, or 0 if
// the payment is refused later. When the result is false, this method does not call answered, so
// the caller must handle that case itself.
bool FoodRules::MakeFoods(int64_t id, int mostCooks, CanMakeFoodErrorType& errorType,
                          std::function<void(int)> answered) {
    if (!CanMakeFood(id, errorType)) {
        return false;
    }

    const FoodRecipe recipe = GetFoodMaterials(id);
    const int64_t costId = GetMakeFoodCostId(id);
    const int made =
        CooksWithin(recipe, costId, state.Items().GetItemCount(costId), GetFoodCount(recipe.materialId1),
                    GetFoodCount(recipe.materialId2), mostCooks);
    // One cook can pass CanMakeFood and still come to none here: its price alone may exceed what a
    // single counted spend can hold, or mostCooks may be below 1.
    if (made < 1) {
        return Refuse(errorType, CanMakeFoodErrorType::NOT_ENOUGH_COST);
    }
    // The materials go with the price, so that a batch of cooks cannot count them twice; the dish comes
    // once the price is paid.
    UseFood(recipe.materialId1, recipe.materialCount1 * made);
    // CooksWithin has limited the cooks by each material, so count times cooks stays within the
    // holding. With a single material, UseFood refuses this call and changes nothing.
    UseFood(recipe.materialId2, recipe.materialCount2 * made);
    // The recipe and the number of cooks are captured by value, since the answer may come after
    // this call has returned and the holdings have changed. What is cooked or given back then
    // still matches what was taken.
    const auto paid = [this, id, recipe, made, answered] {
        Cook(id, recipe, made);
        if (answered) {
            answered(made);
        }
    };
    const auto refused = [this, recipe, made, answered] {
        ReturnMaterials(recipe, made);
        if (answered) {
            answered(0);
        }
    };
    const SpendOptions options{.tag = Format(COOK_TAG_FORMAT, id),
                               .callback = Callback(this, paid),
                               .onRefused = Callback(this, refused)};
    // The spend did not start, so the materials go back here. A false result must come without a
    // call to onRefused, or they would be given back twice.
    if (!state.Items().UseItem(costId, recipe.makingCost * made, LogSourceType::cook, options)) {
        ReturnMaterials(recipe, made);
        return Refuse(errorType, CanMakeFoodErrorType::NOT_ENOUGH_COST);
    }
    return true;
}

void FoodRules::ReturnMaterials(const FoodRecipe& recipe, int cooks) {
    const std::pair<int64_t, int> materials[] = {{recipe.materialId1, recipe.materialCount1},
                                                 {recipe.materialId2, recipe.materialCount2}};
    for (const auto& [materialId, count] : materials) {
        // Skips the unused second place of a recipe, which AddFood would log as an error.
        if (materialId != 0 && count >= 1) {
            AddFood(materialId, count * cooks);
        }
    }
}

// Runs once the price is paid, with the materials already gone. Their records remain at whatever
// count is left, so the levels can still be raised.
void FoodRules::Cook(int64_t id, const FoodRecipe& recipe, int cooks) {
    LevelUpFood(recipe.materialId1, cooks);
    LevelUpFood(recipe.materialId2, cooks);

    // A dish rises a level with each cook but the one that first makes it.
    const int64_t next = GetNextFoodId(id);
    const FoodInfoData* nextRow = RowOf(next);
    // Must be asked before AddFood, which creates the record. For a dish made for the first time,
    // 3 cooks give 3 dishes and 2 levels; for one already known, they give 3 levels.
    const int dishLevels = HasFood(next) ? cooks : cooks - 1;
    AddFood(next, cooks);
    // Only a dish gains levels on being made. Other foods gain them above, when they are used up
    // as materials.
    if (nextRow && nextRow->Order == DISH_ORDER && dishLevels > 0) {
        LevelUpFood(next, dishLevels);
    }
}

void FoodRules::ShowMakeFoodErrorNotice(int64_t id, CanMakeFoodErrorType errorType) const {
    using enum CanMakeFoodErrorType;

    switch (errorType) {
        case NONE:
            return;
        case IS_LAST_FOOD:
            return services.ShowNotice(LAST_FOOD_TEXT);
        case NOT_ENOUGH_MATERIAL: {
            // The shortage is worked out again from the present holdings, so the notice should be
            // shown before they change. When both materials are short, two notices appear.
            const FoodRecipe recipe = GetFoodMaterials(id);
            const auto tellShort = [&](int64_t materialId) {
                const FoodInfoData* row = RowOf(materialId);
                if (row) {
                    services.ShowNotice(SHORT_OF_FOOD_TEXT, FoodName(*row));
                } else {
                    services.ShowNotice(SHORT_OF_UNKNOWN_FOOD_TEXT);
                }
            };
            if (!IsHeld(recipe.materialId1, recipe.materialCount1)) {
                tellShort(recipe.materialId1);
            }
            if (recipe.materialCount2 >= 1 && !IsHeld(recipe.materialId2, recipe.materialCount2)) {
                tellShort(recipe.materialId2);
            }
            return;
        }
        case NOT_ENOUGH_COST:
            return services.ShowLackOfResourceNotice(GetMakeFoodCostId(id), false);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            return services.ShowNotice(UNEXPECTED_ERROR_TEXT);
    }
}

// Stops at the first food that can be cooked; the reasons for the others are dropped.
bool FoodRules::CanMakeAnyFood() const {
    return std::ranges::any_of(TableManager::FoodInfoTable(), [&](const auto& entry) {
        CanMakeFoodErrorType error{};
        return CanMakeFood(entry.first, error);
    });
}

bool FoodRules::MakeFoodTemp(int64_t id, ItemTotals& costItem, FoodTotals& foodItem, ItemTotals& useCostItem,
                             FoodTotals& usefoodItemCnt) const {
    return MakeFoodsTemp(id, ONE_COOK, costItem, foodItem, useCostItem, usefoodItemCnt);
}

// Works out cooks without touching the records. costItem and foodItem carry what is left from one
// call to the next, so the caller must pass the same ones throughout a walk; useCostItem and
// usefoodItemCnt are cleared and then hold what this call alone spends. A false result leaves
// those two empty, though the running totals may have gained entries with the amounts held.
bool FoodRules::MakeFoodsTemp(int64_t id, int mostCooks, ItemTotals& costItem, FoodTotals& foodItem,
                              ItemTotals& useCostItem, FoodTotals& usefoodItemCnt) const {
    useCostItem = {};
    usefoodItemCnt = {};
    const FoodInfoData* row = RowOf(id);
    if (!row || row->Order == DISH_ORDER) {
        return false;
    }

    const FoodRecipe recipe = GetFoodMaterials(id);
    const int64_t costId = GetMakeFoodCostId(id);
    const auto totalOfFood = [&](int64_t foodId) -> int& {
        // A food's total starts from the player's real count the first time it is asked for; after
        // that the running total stands, or earlier cooks in the walk would be forgotten.
        if (!foodItem.Contains(foodId)) {
            foodItem.Add(foodId, GetFoodCount(foodId));
        }
        return foodItem.At(foodId);
    };
    if (!costItem.Contains(costId)) {
        costItem.Add(costId, state.Items().GetItemCount(costId));
    }
    const bool needsSecond = recipe.materialCount2 >= 1;
    const int held2 = needsSecond ? totalOfFood(recipe.materialId2) : 0;
    const int made =
        CooksWithin(recipe, costId, costItem.At(costId), totalOfFood(recipe.materialId1), held2, mostCooks);
    if (made < 1) {
        return false;
    }

    const Decimal price = recipe.makingCost * made;
    costItem.At(costId) -= price;
    useCostItem.Set(costId, price);
    totalOfFood(recipe.materialId1) -= recipe.materialCount1 * made;
    usefoodItemCnt.Set(recipe.materialId1, recipe.materialCount1 * made);
    if (needsSecond) {
        totalOfFood(recipe.materialId2) -= recipe.materialCount2 * made;
        usefoodItemCnt.Set(recipe.materialId2, recipe.materialCount2 * made);
    }
    // The food made joins the running totals, so a later step of the walk can use it as a
    // material.
    int& next = totalOfFood(GetNextFoodId(id));
    next = SaturatedSum(next, made);
    return true;
}

// Cooks each food of the table as often as it can, in table order, and reports the result once,
// when the last payment is answered. A food made here can serve a later row only if its payment
// was answered before that row is reached. If nothing was cooked, the report is an empty list.
void FoodRules::MakeAllFood(CooksSettled settled) {
    // A price that the backend counts is answered later, and only the cooks that it took are told of.
    struct Run {
        std::vector<FoodCooks> cooks;
        int unanswered = 0;
        bool isWalked = false;
        CooksSettled settled;

        void SettleOnceAnswered() {
            // Both conditions are needed. Payments may be answered within the walk, so the number
            // waiting can drop to 0 between two foods; without isWalked the report would go out
            // early, and again later.
            if (!isWalked || unanswered > 0) {
                return;
            }
            std::erase_if(cooks, [](const FoodCooks& food) { return food.cooks == 0; });
            settled(cooks);
        }
    };
    // Shared by the callbacks, because an answer may arrive after MakeAllFood has returned.
    const auto run = std::make_shared<Run>();
    run->settled = std::move(settled);
    for (const FoodInfoData& row : TableManager::FoodInfoTable().Values()) {
        // Cooking is certain, so each food cooks at once as often as it can.
        const size_t slot = run->cooks.size();
        run->cooks.push_back({row.Id, 0});
        // Counted before the cook starts, because the answer may come inside the call. If one food
        // is answered at once, one cannot be cooked and one is answered later, the walk ends with
        // 1 waiting and the last answer sends the report.
        ++run->unanswered;
        const auto answered = [run, slot](int paid) {
            run->cooks[slot].cooks = paid;
            --run->unanswered;
            run->SettleOnceAnswered();
        };
        CanMakeFoodErrorType error{};
        if (!MakeFoods(row.Id, EVERY_COOK, error, answered)) {
            --run->unanswered;
        }
    }
    run->isWalked = true;
    // Sends the report when nothing is left waiting; otherwise the last answer does.
    run->SettleOnceAnswered();
}

// Walks the table in the same order as MakeAllFood, but counts each cook as paid at once. items
// and held live through the whole walk, so money is not counted twice: of 100 held, a first food
// that takes 60 leaves 40 for the next.
FoodRules::ItemTotals FoodRules::GetMakeAllFoodCost() const {
    ItemTotals items;
    FoodTotals held;
    ItemTotals total;
    for (const FoodInfoData& row : TableManager::FoodInfoTable().Values()) {
        ItemTotals spent;
        FoodTotals used;
        if (MakeFoodsTemp(row.Id, EVERY_COOK, items, held, spent, used)) {
            for (const auto& [itemId, amount] : spent) {
                if (Decimal* sum = total.Find(itemId)) {
                    *sum += amount;
                } else {
                    total.Add(itemId, amount);
                }
            }
        }
    }
    return total;
}

bool FoodRules::CanSellFood(int64_t id, int count, CanSellFoodErrorType& errorType) const {
    using enum CanSellFoodErrorType;

    const FoodInfoData* row = RowOf(id);
    if (!row) {
        return Refuse(errorType, TABLE_ERROR);
    }
    if (row->Order != DISH_ORDER) {
        return Refuse(errorType, IS_MATERIAL);
    }
    // A count below 1 is refused too, as it would otherwise pass as held.
    if (count < 1 || !IsHeld(id, count)) {
        return Refuse(errorType, DONT_HAVE_FOOD);
    }
    return Allow(errorType);
}

// Both results are set to 0 first, so a refused sale reports no earnings. The sold dish keeps its
// record, and with it its level and stats.
bool FoodRules::SellFood(int64_t id, int count, int64_t& itemId, Decimal& totalEarning,
                         CanSellFoodErrorType& errorType) {
    itemId = 0;
    totalEarning = 0;
    if (!CanSellFood(id, count, errorType)) {
        return false;
    }

    UseFood(id, count);
    // The row exists, since CanSellFood has just found it.
    itemId = RowOf(id)->ItemId;
    totalEarning = GetSellCookingPrice(id, count);
    state.Items().AddItemCount(itemId, totalEarning, LogSourceType::cook);
    return true;
}

Decimal FoodRules::GetSellCookingPrice(int64_t id, int count) {
    const FoodInfoData* row = RowOf(id);
    return row ? Decimal(row->Price) * count : Decimal();
}

void FoodRules::ShowSellFoodErrorNotice(int64_t id, CanSellFoodErrorType errorType) const {
    using enum CanSellFoodErrorType;

    switch (errorType) {
        case NONE:
            return;
        case DONT_HAVE_FOOD:
            if (const FoodInfoData* row = RowOf(id)) {
                return services.ShowNotice(NO_DISH_TEXT, FoodName(*row));
            }
            return services.ShowNotice(NO_UNKNOWN_DISH_TEXT);
        case IS_MATERIAL:
            return services.ShowNotice(NOT_A_DISH_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            return services.ShowNotice(UNEXPECTED_ERROR_TEXT);
    }
}

// Sorts the table's foods by box tier on first use and keeps the result. Orders 1 and 4 share tier
// 1, 2 and 5 tier 2, 3 and 6 tier 3, and dishes have tier 4. The lists point at the table's own
// rows, so those must stay in place. A tier without foods gives null.
const FoodRules::Tier* FoodRules::TierOf(int tier) {
    if (!cachedFoodDataMap) {
        cachedFoodDataMap.emplace();
        for (const auto& [id, row] : TableManager::FoodInfoTable()) {
            if (row.Order < 1 || row.Order > static_cast<int>(BOX_TIERS.size())) {
                DebugWrapper::LogErrorFormat("{0}는 정의되지 않은 order 이므로 데이터 넣을 수 없음",
                                             row.Order);
                continue;
            }
            (*cachedFoodDataMap)[BOX_TIERS[row.Order - 1]].push_back(&row);
        }
    }
    return cachedFoodDataMap->Find(tier);
}

std::vector<const FoodInfoData*> FoodRules::OpenFoodsOf(const Tier& tier) const {
    std::vector<const FoodInfoData*> foods;
    for (const FoodInfoData* row : tier) {
        int64_t first = 0;
        int64_t second = 0;
        if (IsActivatedFood(row->GroupNo, first, second)) {
            foods.push_back(row);
        }
    }
    return foods;
}

// Opens count boxes and returns the foods drawn, or nothing if the item is unknown, the count is
// below 1, too few boxes are held or no food can be drawn. The item's LinkId names the tier.
std::optional<std::vector<SummonData>> FoodRules::GachaFood(int64_t itemId, int count) {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
    if (!item || count < 1 || !state.Items().CheckItemEnough(itemId, count)) {
        return std::nullopt;
    }
    const Tier* tier = TierOf(static_cast<int>(item->LinkId));
    const std::vector<const FoodInfoData*> pool =
        tier ? OpenFoodsOf(*tier) : std::vector<const FoodInfoData*>();

    // Checked before the boxes are spent, so that an opening never takes them for nothing.
    std::vector<int> chances;
    // Kept in the order of the pool, because the index drawn from the chances picks the food from
    // it.
    for (const FoodInfoData* row : pool) {
        chances.push_back(row->Chance);
    }
    // True for an empty pool as well, so an unknown tier, or one whose groups are all closed,
    // stops here.
    if (std::ranges::none_of(chances, [](int chance) { return chance > 0; })) {
        return std::nullopt;
    }

    state.Items().UseItem(itemId, count, LogSourceType::cook);
    std::vector<SummonData> results;
    // The pool was fixed before the first draw, so a key food drawn here opens its next group for
    // later openings and not for the rest of this one.
    for (int draw = 0; draw < count; ++draw) {
        const FoodInfoData* food = pool[Common::GetIndexOfChances(chances)];
        results.push_back(SummonData(SummonItemType::FOOD, food->Id, 1, 0));
        AddFood(food->Id, 1);
    }

    // Highest grade first, and within a grade the lower id first, so equal foods stand together.
    std::ranges::stable_sort(results, [](const SummonData& a, const SummonData& b) {
        const int gradeA = RowOf(a.Id)->Grade;
        const int gradeB = RowOf(b.Id)->Grade;
        return gradeA != gradeB ? gradeA > gradeB : a.Id < b.Id;
    });
    return results;
}

// The lowest groups are open from the start and name no key foods. A later group needs both key
// foods of the group before it. Their ids are filled in even when the answer is false for want of
// a food, so the caller can tell which ones are asked for.
bool FoodRules::IsActivatedFood(int foodGroupNo, int64_t& activateId1, int64_t& activateId2) const {
    activateId1 = 0;
    activateId2 = 0;
    if (foodGroupNo <= GameVariables::MinFoodActivateGroupNo) {
        return true;
    }

    const auto* previous = TableManager::CachedFoodInfoTable().GetValue(foodGroupNo - 1);
    // The second key food is at index 5, so a list with fewer than 6 foods cannot open the next
    // group.
    if (!previous || previous->size() <= static_cast<size_t>(SECOND_KEY_FOOD)) {
        return false;
    }
    activateId1 = (*previous)[FIRST_KEY_FOOD]->Id;
    activateId2 = (*previous)[SECOND_KEY_FOOD]->Id;
    return HasFood(activateId1) && HasFood(activateId2);
}

// Each stat is the base value plus the added value times the levels above 1, times the power
// raised to the level. With a base of 10, 2 added and a power of 1.1, level 3 gives 10 + 2 * 2 *
// 1.331 = 15.324, while level 1 gives just the base. An unknown food leaves both stats empty.
void FoodRules::GetFoodStatData(int64_t id, int level, StatData& stat1, StatData& stat2) {
    stat1 = {};
    stat2 = {};
    const FoodInfoData* row = RowOf(id);
    if (!row) {
        return;
    }
    const int heldLevel = std::clamp(level, 1, MAX_FOOD_LEVEL);
    const int steps = heldLevel - 1;
    stat1 = {row->StatType,
             row->StatValue + row->AddStatValue * steps * std::pow(row->PowStatValue, heldLevel)};
    stat2 = {row->StatType2,
             row->StatValue2 + row->AddStatValue2 * steps * std::pow(row->PowStatValue2, heldLevel)};
}

// Rebuilds the food stats from nothing, so that no earlier level is counted again. It must run
// after each change of a level or a new record, because the readers below do not work the stats
// out themselves.
void FoodRules::UpdateFoodStat() {
    StatMap& stats = state.StatsOf(StatSource::FOOD);
    stats.Clear();
    // Read by the key that every other rule asks, so that a saved record cannot give another food's stats.
    for (const auto& [id, food] : records.foodInfoMap) {
        // Level 0 is skipped here because GetFoodStatData would read it as level 1 and grant the
        // base value.
        if (id == 0 || food.Level == 0) {
            continue;
        }
        StatData first;
        StatData second;
        GetFoodStatData(id, food.Level, first, second);
        for (const StatData& stat : {first, second}) {
            if (stat.Type != StatType::NONE && stat.Value > 0) {
                stats.Add(stat);
            }
        }
    }
}

double FoodRules::GetFoodStatValue(StatType type) {
    return state.StatsOf(StatSource::FOOD)[type];
}

// Returns a copy, so a caller's changes do not reach the player's stats.
StatMap FoodRules::GetFoodTotalStatMap() {
    return state.StatsOf(StatSource::FOOD);
}

}  // namespace ember
