/*
 * Tests the food rules: cooking one food or everything at once, selling dishes, boxes that give
 * foods, stats by level and the opening of later groups. The fixture builds three groups of seven
 * foods, where two chains of three meet in the seventh, the dish. Cooking takes materials and
 * money, then adds the next food and raises the level of what was used; when the price goes
 * through the backend, the last part waits for its answer. HeldSpends keeps such spends open so
 * that tests can agree or refuse. Counts and levels are read through `foods`, or set in `records`
 * to imitate a damaged save.
 */
#include <climits>
#include <memory>
#include <optional>

#include "player/records/PlayerRecords.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t DISH_BOX = 93114;
constexpr int64_t FIRST_LINK_BOX = 93112;
constexpr TextId SOME_NAME{1300021};

/// Group 5, and the two first groups of the later ones, each a full set of seven.
class FoodRulesTest : public PlayerTest {
protected:
    FoodRulesTest() {
        Table<FoodInfoData> rows;
        for (const int group : {5, 100, 101}) {
            for (int order = 1; order <= 7; ++order) {
                // The id is the group number followed by the order: group 5 gives 51 to 57, group
                // 100 gives 1001 to 1007.
                const int64_t id = FoodRules::GetFoodId(group, order);
                rows.Add(id, {.Id = id,
                              .Name = SOME_NAME,
                              .GroupNo = group,
                              .Order = order,
                              .Grade = order == 7 ? 5 : 3,
                              .MakingCostId = GOLD,
                              .MakingCost = 10.0 * order,
                              .StatType = StatType::ADD_POWER,
                              .StatValue = 5,
                              .AddStatValue = 2,
                              .PowStatValue = 1.1,
                              .StatType2 = order == 7 ? StatType::FINAL_DMG : StatType::NONE,
                              .StatValue2 = 1,
                              .PowStatValue2 = 1,
                              .ItemId = GOLD,
                              .Price = 250,
                              .Chance = order == 7 ? 10 : 1});
            }
        }
        // Replaces the whole table, so ids outside these three groups, such as 999, have no row.
        ReplaceRows(TableManager::FoodInfoTable(), rows);
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = DISH_BOX, .LinkId = 4}, {.Id = FIRST_LINK_BOX, .LinkId = 1}});
    }

    /// What a cook-all tells of, once it is told; nothing before.
    std::optional<std::vector<FoodCooks>> CookAll() {
        // Shared with the callback, because the backend may answer long after this call has
        // returned. An empty optional means not told yet, while an empty vector means told that
        // nothing was cooked.
        auto told = std::make_shared<std::optional<std::vector<FoodCooks>>>();
        foods.MakeAllFood([told](const std::vector<FoodCooks>& cooks) { *told = cooks; });
        // Kept so that a test can look again after it has settled the spend.
        lastTold = told;
        return *told;
    }

    FoodRules& foods = state.Foods();
    std::shared_ptr<std::optional<std::vector<FoodCooks>>> lastTold;
};

TEST_F(FoodRulesTest, AFoodIsKeptWithItsLevelWhenNoneIsHeld) {
    ExpectChangesMarked([&] { foods.AddFood(51, 2); });
    EXPECT_EQ(foods.GetFoodLevel(51), 1);
    EXPECT_EQ(foods.GetFoodStatValue(StatType::ADD_POWER), 5);

    EXPECT_TRUE(foods.UseFood(51, 2));
    // A food used up stays known: the count falls to 0, but the record, its level and its stats
    // remain.
    EXPECT_TRUE(foods.HasFood(51));
    EXPECT_EQ(foods.GetFoodCount(51), 0);
    EXPECT_EQ(foods.GetFoodStatValue(StatType::ADD_POWER), 5);

    ExpectNoChange([&] { EXPECT_FALSE(foods.UseFood(51, 1)); });
    // Adding none must not create a record, or the food would count as discovered and give stats.
    ExpectNoChange([&] { foods.AddFood(52, 0); });
    EXPECT_FALSE(foods.HasFood(52));
}

TEST_F(FoodRulesTest, ASavedRecordGivesTheStatsOfTheFoodItIsKeptUnder) {
    foods.AddFood(51, 1);
    foods.AddFood(52, 1);
    // The record under key 52 now claims to be 57. Going by the key gives 5 + 5 power; going by
    // the stored id would bring in the dish's FINAL_DMG.
    records.foodInfoMap.At(52).Id = 57;

    foods.UpdateFoodStat();
    EXPECT_EQ(foods.GetFoodStatValue(StatType::ADD_POWER), 5 + 5);
    EXPECT_EQ(foods.GetFoodStatValue(StatType::FINAL_DMG), 0);
}

TEST_F(FoodRulesTest, RecipesFollowTheChains) {
    EXPECT_EQ(FoodRules::GetNextFoodId(51), 52);
    // Both chains end in the dish: 53 and 56 lead to 57. After the dish comes 50, an id without a
    // row, and an unknown food gives 0.
    EXPECT_EQ(FoodRules::GetNextFoodId(53), 57);
    EXPECT_EQ(FoodRules::GetNextFoodId(56), 57);
    EXPECT_EQ(FoodRules::GetNextFoodId(57), 50);
    EXPECT_EQ(FoodRules::GetNextFoodId(99), 0);

    const FoodRecipe first = FoodRules::GetFoodMaterials(51);
    EXPECT_EQ(first.materialId1, 51);
    EXPECT_EQ(first.materialCount1, 4);
    // A food inside a chain needs four of itself and nothing else, so the second material stays 0.
    EXPECT_EQ(first.materialId2, 0);
    EXPECT_EQ(first.makingCost, 10);

    const FoodRecipe end = FoodRules::GetFoodMaterials(56);
    // The end of a chain needs both ends, 53 and 56, whichever of them is asked for, and the two
    // making costs are added up.
    EXPECT_EQ(end.materialId1, 53);
    EXPECT_EQ(end.materialId2, 56);
    EXPECT_EQ(end.materialCount2, 4);
    EXPECT_EQ(end.makingCost, 30 + 60);

    // The dish has no recipe of its own, and a food without a row asks for 1000 pieces.
    EXPECT_EQ(FoodRules::GetFoodMaterials(57).materialId1, 0);
    EXPECT_EQ(FoodRules::GetFoodMaterialCount(999), 1000);
}

TEST_F(FoodRulesTest, CookingUsesMaterialsAndRaisesTheirLevels) {
    foods.AddFood(51, 5);
    Give(GOLD, 10);

    CanMakeFoodErrorType error{};
    ExpectChangesMarked([&] { EXPECT_TRUE(foods.MakeFood(51, error)); });
    EXPECT_EQ(foods.GetFoodCount(51), 1);
    // The level that rises is that of the material used, not that of the food made.
    EXPECT_EQ(foods.GetFoodLevel(51), 2);
    EXPECT_EQ(foods.GetFoodCount(52), 1);
    EXPECT_EQ(CountOf(GOLD), 0);

    auto reloaded = Reloaded();
    // Stats rebuilt from the save must equal those kept up to date while cooking, or a restart
    // would change the player's power.
    reloaded->Foods().UpdateFoodStat();
    EXPECT_EQ(reloaded->StatsOf(StatSource::FOOD), state.StatsOf(StatSource::FOOD));
}

struct HeldSpends : ItemServices {
    // Records the spend and its amount but runs no callback, so neither agreement nor refusal
    // happens until a test triggers it.
    Task<> ItemConsumeAsync(int64_t, Decimal count, SpendOptions options) override {
        spends.push_back(std::move(options));
        amounts.push_back(count);
        co_return;
    }

    std::vector<SpendOptions> spends;
    std::vector<Decimal> amounts;
};

TEST_F(FoodRulesTest, ACookPaidInRedGemsWaitsForTheBackendAndARefusalGivesEverythingBack) {
    constexpr int64_t RED_GEM = GameVariables::GemItemId;
    PutRows(TableManager::ItemInfoTable(), {{.Id = RED_GEM, .Type = ItemType::COST}});
    EditRow(TableManager::FoodInfoTable(), 51, [](FoodInfoData& row) { row.MakingCostId = RED_GEM; });
    HeldSpends& backend = services.Install<ItemServices, HeldSpends>();
    foods.AddFood(51, 8);
    Give(RED_GEM, 35);

    CanMakeFoodErrorType error{};
    ASSERT_TRUE(foods.MakeFood(51, error));
    ASSERT_TRUE(foods.MakeFood(51, error));
    // Materials leave with the price, before any answer. Otherwise the same four foods could back
    // several open spends; the 15 gems left would have paid for a third.
    EXPECT_FALSE(foods.MakeFood(51, error)) << "the materials went with the first two prices";
    ASSERT_EQ(backend.spends.size(), 2u);
    EXPECT_EQ(foods.GetFoodCount(52), 0) << "no dish before the backend agrees";
    EXPECT_EQ(CountOf(RED_GEM), 15);

    backend.spends[0].RunCallback();
    EXPECT_EQ(foods.GetFoodCount(52), 1);
    // The level rises with the agreement, not with the press.
    EXPECT_EQ(foods.GetFoodLevel(51), 2);
    backend.spends[1].RunOnRefused();
    EXPECT_EQ(foods.GetFoodCount(52), 1);
    // The refusal returns this cook's four foods and 10 gems (15 to 25) and leaves the level
    // gained by the first cook alone.
    EXPECT_EQ(foods.GetFoodCount(51), 4);
    EXPECT_EQ(foods.GetFoodLevel(51), 2);
    EXPECT_EQ(CountOf(RED_GEM), 25);
}

TEST_F(FoodRulesTest, CookingAllPaysOneSpendForEachFoodHoweverManyASaveHolds) {
    constexpr int64_t RED_GEM = GameVariables::GemItemId;
    constexpr int COOKS = 1'000;
    constexpr int MATERIALS_PER_COOK = 4;
    PutRows(TableManager::ItemInfoTable(), {{.Id = RED_GEM, .Type = ItemType::COST}});
    EditRow(TableManager::FoodInfoTable(), 51, [](FoodInfoData& row) { row.MakingCostId = RED_GEM; });
    HeldSpends& backend = services.Install<ItemServices, HeldSpends>();
    // One food and five gems more than a thousand cooks need, so the remainders show that neither
    // is overspent.
    foods.AddFood(51, COOKS * MATERIALS_PER_COOK + 1);
    Give(RED_GEM, 10 * COOKS + 5);

    EXPECT_EQ(CookAll(), std::nullopt) << "nothing is told before the backend answers";
    // A thousand cooks share one spend, so the number of backend calls depends on the kinds of
    // food and not on how many are held.
    ASSERT_EQ(backend.spends.size(), 1u);
    EXPECT_EQ(CountOf(RED_GEM), 5);
    EXPECT_EQ(foods.GetFoodCount(51), 1);
    EXPECT_EQ(foods.GetFoodCount(52), 0) << "no dish before the backend agrees";

    backend.spends[0].RunCallback();
    ASSERT_TRUE(lastTold->has_value());
    EXPECT_THAT(**lastTold,
                ElementsAre(AllOf(Field(&FoodCooks::foodId, 51), Field(&FoodCooks::cooks, COOKS))));
    EXPECT_EQ(foods.GetFoodCount(52), COOKS);
    EXPECT_EQ(foods.GetFoodLevel(51), 1 + COOKS);

    // The backend counts a spend in 32 bits: what does not fit waits for the next press.
    constexpr int COOKS_IN_ONE_SPEND = INT_MAX / 10;
    // One is already held, so this would pass INT_MAX; the count stops there instead of wrapping.
    foods.AddFood(51, INT_MAX);
    Give(RED_GEM, Decimal(10) * INT_MAX);
    CookAll();
    ASSERT_EQ(backend.amounts.size(), 2u);
    // The materials would allow 536,870,911 cooks, but at 10 gems each that price passes 32 bits.
    // The cut is made at INT_MAX / 10 = 214,748,364 cooks, for 2,147,483,640 gems.
    EXPECT_EQ(backend.amounts[1], Decimal(10) * COOKS_IN_ONE_SPEND);
    backend.spends[1].RunOnRefused();
    EXPECT_THAT(**lastTold, IsEmpty()) << "a refused price cooked nothing";
    // The refusal gives back every material taken for the spend, which brings the count to its
    // ceiling again without passing it.
    EXPECT_EQ(foods.GetFoodCount(51), INT_MAX);
}

TEST_F(FoodRulesTest, CookingAllOfTheMostASaveHoldsCooksEachFoodAtOnce) {
    foods.AddFood(51, INT_MAX);
    // 2,147,483,647 / 4 gives 536,870,911 cooks of 51 at 10 gold. Their dishes feed 134,217,727
    // cooks of 52 at 20 gold in the same press, so the price has to count foods that don't exist
    // yet.
    const Decimal purse = Decimal(10) * 536'870'911 + Decimal(20) * 134'217'727;
    Give(GOLD, purse + 5);

    const FoodRules::ItemTotals price = foods.GetMakeAllFoodCost();
    ASSERT_EQ(price.size(), 1u);
    EXPECT_EQ(price.At(GOLD), purse);
    EXPECT_THAT(CookAll().value_or(std::vector<FoodCooks>{}),
                ElementsAre(AllOf(Field(&FoodCooks::foodId, 51), Field(&FoodCooks::cooks, 536'870'911)),
                            AllOf(Field(&FoodCooks::foodId, 52), Field(&FoodCooks::cooks, 134'217'727))));
    EXPECT_EQ(CountOf(GOLD), 5);
    // Both divisions by four leave 3 over. The chain stops at 53, since cooking it also needs 56
    // and none is held.
    EXPECT_EQ(foods.GetFoodCount(51), 3);
    EXPECT_EQ(foods.GetFoodCount(52), 3);
    EXPECT_EQ(foods.GetFoodCount(53), 134'217'727);
    EXPECT_EQ(foods.GetFoodLevel(51), 1 + 536'870'911);
    EXPECT_EQ(foods.GetFoodLevel(52), 1 + 134'217'727);
}

TEST_F(FoodRulesTest, TheEndsOfBothChainsMakeTheDish) {
    foods.AddFood(53, 4);
    foods.AddFood(56, 4);
    foods.AddFood(57, 1);
    Give(GOLD, 90);

    CanMakeFoodErrorType error{};
    // Cooking from 56 uses the same recipe as from 53, so both ends are spent and both gain a
    // level.
    ASSERT_TRUE(foods.MakeFood(56, error));
    EXPECT_EQ(foods.GetFoodCount(53), 0);
    EXPECT_EQ(foods.GetFoodCount(56), 0);
    EXPECT_EQ(foods.GetFoodLevel(53), 2);
    // Unlike a food inside a chain, the dish also gains a level when it is made while one is
    // already held.
    EXPECT_EQ(foods.GetFoodLevel(57), 2);
    EXPECT_EQ(foods.GetFoodCount(57), 2);
}

TEST_F(FoodRulesTest, CookingAllOfADishRaisesItAsEachCookInTurnWould) {
    for (const bool isDishHeld : {false, true}) {
        records.foodInfoMap.Clear();
        // One 56 more than three cooks need, so 53 sets the number of cooks.
        foods.AddFood(53, 3 * 4);
        foods.AddFood(56, 3 * 4 + 1);
        if (isDishHeld) {
            foods.AddFood(57, 1);
        }
        Give(GOLD, 3 * 90 + 1);

        // The pair is reported once, under 53, although 56 would name the same recipe.
        EXPECT_THAT(CookAll().value_or(std::vector<FoodCooks>{}),
                    ElementsAre(AllOf(Field(&FoodCooks::foodId, 53), Field(&FoodCooks::cooks, 3))));
        EXPECT_EQ(foods.GetFoodCount(57), isDishHeld ? 4 : 3) << isDishHeld;
        // The first dish ever made starts at level 1 and the next two raise it, giving 3. With one
        // held beforehand, all three raise it, giving 4.
        EXPECT_EQ(foods.GetFoodLevel(57), isDishHeld ? 4 : 3) << isDishHeld;
        EXPECT_EQ(foods.GetFoodLevel(53), 4) << isDishHeld;
        EXPECT_EQ(foods.GetFoodLevel(56), 4) << isDishHeld;
        EXPECT_EQ(foods.GetFoodCount(56), 1) << isDishHeld;
        EXPECT_EQ(CountOf(GOLD), 1) << isDishHeld;
    }
}

/// What a save holds of the foods of group 5 and the gold spent on them.
struct FoodsHeld {
    // One entry for each of the foods 51 to 57, in that order.
    std::vector<std::pair<int, int>> countsAndLevels;
    Decimal spent;
    double power = 0;

    // Compares the power exactly, so a batch has to reach the very same stats as single cooks and
    // not merely close ones.
    bool operator==(const FoodsHeld&) const = default;
};

TEST_F(FoodRulesTest, CookingAllLeavesWhatTheSameNumberOfSingleCooksLeaves) {
    struct Case {
        int64_t cookedId;
        std::vector<std::pair<int64_t, int>> held;
        /// A food of grade 6 cooks from one of itself.
        std::optional<int64_t> gradeSix;
    };
    constexpr int GRADE_OF_ONE_MATERIAL = 6;
    // Counts are chosen so that one recipe can be cooked: 13 of food 51 make three of 52, one
    // short of the next step. Cook-all would otherwise go on where the loop of single cooks stops.
    const Case cases[] = {
        {51, {{51, 4 * 3 + 1}}},
        {53, {{53, 4 * 2}, {56, 4 * 2 + 3}}},
        {53, {{53, 4 * 3}, {56, 4 * 3}, {57, 2}}},
        {51, {{51, 3}}, 51},
        {53, {{53, 4 * 3}, {56, 2}}, 56},
    };
    const auto cookBy = [&](const Case& c, bool isAll) {
        // The changed grade isn't put back afterwards, which is harmless here because the later
        // case holds no 51.
        if (c.gradeSix) {
            EditRow(TableManager::FoodInfoTable(), *c.gradeSix,
                    [](FoodInfoData& row) { row.Grade = GRADE_OF_ONE_MATERIAL; });
        }
        // Both runs start from the same foods and gold, so it doesn't matter which argument of the
        // comparison is evaluated first.
        records.foodInfoMap.Clear();
        for (const auto& [id, count] : c.held) {
            foods.AddFood(id, count);
        }
        Give(GOLD, 1'000);
        const Decimal before = CountOf(GOLD);
        int cooks = 0;
        if (isAll) {
            // Asked before cooking, to check that the price shown is the price taken.
            const Decimal shownPrice = foods.GetMakeAllFoodCost().At(GOLD);
            const std::vector<FoodCooks> made = CookAll().value_or(std::vector<FoodCooks>{});
            EXPECT_THAT(made, ElementsAre(Field(&FoodCooks::foodId, c.cookedId)));
            EXPECT_EQ(before - CountOf(GOLD), shownPrice) << c.cookedId;
        } else {
            CanMakeFoodErrorType error{};
            // Repeats until refused, which gives the reference result that the batch has to match.
            while (foods.MakeFood(c.cookedId, error)) {
                ++cooks;
            }
            EXPECT_GE(cooks, 2) << "a case of a single cook shows nothing";
        }
        FoodsHeld after{.spent = before - CountOf(GOLD),
                        .power = foods.GetFoodStatValue(StatType::ADD_POWER)};
        for (int64_t id = 51; id <= 57; ++id) {
            after.countsAndLevels.emplace_back(foods.GetFoodCount(id), foods.GetFoodLevel(id));
        }
        return after;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cookBy(c, true), cookBy(c, false)) << c.cookedId;
    }
}

TEST_F(FoodRulesTest, ARefusedCookingChangesNothing) {
    using enum CanMakeFoodErrorType;

    CanMakeFoodErrorType error{};
    foods.AddFood(51, 3);
    ExpectNoChange([&] { EXPECT_FALSE(foods.MakeFood(51, error)); });
    // Both gold and materials are short here, and the cost is the one reported, so it is checked
    // first.
    EXPECT_EQ(error, NOT_ENOUGH_COST);

    Give(GOLD, 1000);
    ExpectNoChange([&] { EXPECT_FALSE(foods.MakeFood(51, error)); });
    EXPECT_EQ(error, NOT_ENOUGH_MATERIAL);
    EXPECT_FALSE(foods.MakeFood(57, error));
    EXPECT_EQ(error, IS_LAST_FOOD);
    EXPECT_FALSE(foods.MakeFood(999, error));
    EXPECT_EQ(error, TABLE_ERROR);
    EXPECT_FALSE(foods.CanMakeAnyFood());

    foods.ShowMakeFoodErrorNotice(56, NOT_ENOUGH_MATERIAL);
    // Two notices, in line with the recipe's two materials, 53 and 56, neither of which is held.
    EXPECT_EQ(services.notices.size(), 2);
    foods.ShowMakeFoodErrorNotice(51, NOT_ENOUGH_COST);
    EXPECT_THAT(services.lackingItems, ElementsAre(GOLD));

    // The fourth piece completes the recipe; the gold has been there since the earlier refusal.
    foods.AddFood(51, 1);
    EXPECT_TRUE(foods.CanMakeAnyFood());
}

TEST_F(FoodRulesTest, ThePreviewSharesItsTotals) {
    foods.AddFood(51, 8);
    Give(GOLD, 30);

    FoodRules::ItemTotals costs;
    FoodRules::FoodTotals counts;
    FoodRules::ItemTotals usedCost;
    FoodRules::FoodTotals usedFood;
    ExpectNoChange([&] {
        EXPECT_TRUE(foods.MakeFoodTemp(51, costs, counts, usedCost, usedFood));
        EXPECT_TRUE(foods.MakeFoodTemp(51, costs, counts, usedCost, usedFood));
        // Eight foods cover two cooks. The third fails on the running totals alone, since the real
        // inventory still holds all eight.
        EXPECT_FALSE(foods.MakeFoodTemp(51, costs, counts, usedCost, usedFood));
    });
    // A failed step leaves its own "used" outputs empty but keeps the shared totals: 30 - 20 = 10
    // gold, no 51 and two of 52.
    EXPECT_TRUE(usedFood.empty());
    EXPECT_EQ(costs.At(GOLD), 10);
    EXPECT_EQ(counts.At(51), 0);
    EXPECT_EQ(counts.At(52), 2);
}

TEST_F(FoodRulesTest, OnlyDishesAreSold) {
    using enum CanSellFoodErrorType;

    foods.AddFood(57, 4);
    foods.AddFood(51, 4);
    int64_t itemId = 0;
    Decimal earning;
    CanSellFoodErrorType error{};
    // Five wanted and four held: nothing is sold, not even the four.
    ExpectNoChange([&] { EXPECT_FALSE(foods.SellFood(57, 5, itemId, earning, error)); });
    EXPECT_EQ(error, DONT_HAVE_FOOD);
    EXPECT_FALSE(foods.SellFood(51, 1, itemId, earning, error));
    EXPECT_EQ(error, IS_MATERIAL);

    ExpectChangesMarked([&] { EXPECT_TRUE(foods.SellFood(57, 4, itemId, earning, error)); });
    EXPECT_EQ(itemId, GOLD);
    // Four dishes at 250 each.
    EXPECT_EQ(earning, 1000);
    EXPECT_EQ(CountOf(GOLD), 1000);
    // Selling the last one keeps the record, so the dish's stats stay with the player.
    EXPECT_TRUE(foods.HasFood(57));
    EXPECT_GT(foods.GetFoodStatValue(StatType::FINAL_DMG), 0);
}

TEST_F(FoodRulesTest, StatsGrowWithThePowerOfTheLevel) {
    StatData first;
    StatData second;
    FoodRules::GetFoodStatData(51, 1, first, second);
    EXPECT_EQ(first, (StatData{StatType::ADD_POWER, 5}));
    FoodRules::GetFoodStatData(51, 3, first, second);
    // Level 3 adds two steps of 2, scaled by 1.1 to the power of the level: 5 + 2 * 2 * 1.1^3 =
    // 10.324. At level 1 there are no steps, which leaves the plain 5.
    EXPECT_DOUBLE_EQ(first.Value, 5 + 2 * 2 * 1.331);
    FoodRules::GetFoodStatData(999, 3, first, second);
    EXPECT_EQ(first, StatData());
}

TEST_F(FoodRulesTest, ASavedLevelPastAnyCookKeepsTheStatsAndThePowerFinite) {
    StatData top;
    StatData second;
    // 1.1^1000 is about 2.5e41 and fits a double, while 1.1^100000 would be infinite. Levels above
    // 1000 therefore give the stats of level 1000.
    FoodRules::GetFoodStatData(51, 1000, top, second);
    ASSERT_TRUE(std::isfinite(top.Value));

    foods.AddFood(51, 1);
    for (const int saved : {1001, 100'000, INT_MAX}) {
        records.foodInfoMap.At(51).Level = saved;
        foods.UpdateFoodStat();
        EXPECT_EQ(foods.GetFoodStatValue(StatType::ADD_POWER), top.Value) << saved;
        EXPECT_TRUE(std::isfinite(state.TotalStats().UpdateUserBattlePower(false))) << saved;
    }

    // Levels below one give the value of level 1, so a damaged save can't lower the stats.
    for (const int saved : {-1, INT_MIN}) {
        FoodRules::GetFoodStatData(51, saved, top, second);
        EXPECT_EQ(top.Value, 5) << saved;
    }

    // The record still holds INT_MAX from the loop above; one more level must stay there instead
    // of wrapping to a negative number. The count follows the same rule.
    foods.LevelUpFood(51, 1);
    EXPECT_EQ(foods.GetFoodLevel(51), INT_MAX);
    records.foodInfoMap.At(51).Count = INT_MAX;
    foods.AddFood(51, 1);
    EXPECT_EQ(foods.GetFoodCount(51), INT_MAX);
}

TEST_F(FoodRulesTest, ALaterGroupOpensWithTwoFoodsOfTheOneBefore) {
    int64_t first = 0;
    int64_t second = 0;
    // The first of the later groups is open with no foods held at all.
    EXPECT_TRUE(foods.IsActivatedFood(100, first, second));
    EXPECT_FALSE(foods.IsActivatedFood(101, first, second));
    // The outputs name the two foods needed even when the answer is no, so a caller can show what
    // is missing. They are the chain ends of group 100.
    EXPECT_EQ(first, 1003);
    EXPECT_EQ(second, 1006);

    foods.AddFood(1003, 1);
    // One of the two is not enough.
    EXPECT_FALSE(foods.IsActivatedFood(101, first, second));
    foods.AddFood(1006, 1);
    EXPECT_TRUE(foods.IsActivatedFood(101, first, second));
    EXPECT_FALSE(foods.IsActivatedFood(103, first, second));
}

TEST_F(FoodRulesTest, ABoxGivesFoodsOfOpenGroupsByGrade) {
    Give(DISH_BOX, 10);
    const auto results = foods.GachaFood(DISH_BOX, 10);
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 10);
    for (const SummonData& result : *results) {
        // Tier 4 holds the dishes. Groups 5 and 100 are open, so 57 and 1007 can come out, while
        // 1017 of the closed group 101 can't.
        EXPECT_TRUE(result.Id == 57 || result.Id == 1007) << result.Id;
    }
    EXPECT_TRUE(std::ranges::is_sorted(*results, {}, &SummonData::Id));
    EXPECT_EQ(CountOf(DISH_BOX), 0);
    EXPECT_EQ(foods.GetFoodCount(57) + foods.GetFoodCount(1007), 10);
}

TEST_F(FoodRulesTest, ABoxWithNothingToGiveIsNotSpent) {
    // Every food of the first tier weighs nothing, and no tier has the number 9.
    for (const int64_t firstLink : {51, 54, 1001, 1004}) {
        EditRow(TableManager::FoodInfoTable(), firstLink, [](auto& row) { row.Chance = 0; });
    }
    PutRows(TableManager::ItemInfoTable(), {{.Id = DISH_BOX, .LinkId = 9}});
    Give(FIRST_LINK_BOX, 1);
    Give(DISH_BOX, 3);

    // The draw has to be found impossible before the box is taken, or the player would pay for
    // nothing.
    ExpectNoChange([&] { EXPECT_EQ(foods.GachaFood(FIRST_LINK_BOX, 1), std::nullopt); });
    ExpectNoChange([&] { EXPECT_EQ(foods.GachaFood(DISH_BOX, 3), std::nullopt); });
    ExpectNoChange([&] { EXPECT_EQ(foods.GachaFood(DISH_BOX, 4), std::nullopt); });
    EXPECT_EQ(CountOf(DISH_BOX), 3);
}

}  // namespace
}  // namespace ember
