/*
 * Drives the kitchen panel against the shipped tables and a test user, then checks what it lists,
 * cooks and sells. Each test sets up foods, money or table rows first and only then opens the
 * panel, so that the opening already sees that state. Actions go through button taps or the
 * panel's click handlers, followed by a step or some seconds for answers and effects to arrive.
 * Expected amounts come from FoodRules rather than from fixed numbers, so a change of price or
 * recipe in the tables carries over to them.
 */
#include <algorithm>
#include <functional>

#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "screens/foods/UIFoodInfoPanel.h"
#include "screens/foods/UIFoodSlot.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/RewardSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/FoodRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GEMS = GameVariables::BlueGemItemId;
constexpr int FIRST_GROUP = 100;
constexpr int SECOND_GROUP = 101;
constexpr int THIRD_GROUP = 102;
constexpr int DISH_ORDER = 7;

class UIFoodInfoPanelTest : public UITest {
protected:
    // The shipped tables go in when the fixture is built, because the tests ask FoodRules for ids
    // and prices before any panel is open.
    UIFoodInfoPanelTest() { UseShippedTables(user); }

    void Open() {
        // The newest panel replaces the one held before, so a test that opens the kitchen several
        // times acts on the latest.
        panel = PushPanel<UIFoodInfoPanel>();
        panel->SetUI();
        Step();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIFoodInfoPanel> panel;
};

TEST_F(UIFoodInfoPanelTest, GroupsThatNoBoxGivesComeFirstThenByNumber) {
    // The ids are copied out before the rows are edited, so that the loop making the edits does
    // not walk the cached group that they belong to.
    std::vector<int64_t> third;
    for (const FoodInfoData* food : *TableManager::CachedFoodInfoTable().GetValue(THIRD_GROUP)) {
        third.push_back(food->Id);
    }
    for (const int64_t food : third) {
        // With a chance of 0 on each food of the group, no box gives that group, which moves 102
        // ahead of 100 and 101.
        EditRow(TableManager::FoodInfoTable(), food, [](FoodInfoData& row) { row.Chance = 0; });
    }
    Open();
    EXPECT_EQ(panel->SortedGroupIdList(), (std::vector<int>{THIRD_GROUP, FIRST_GROUP, SECOND_GROUP}));
    // The selection does not follow the new order: it is still the first food of group 100,
    // although 102 now leads the list.
    EXPECT_EQ(panel->SelectedFoodId(), FoodRules::GetFoodId(FIRST_GROUP, 1));
}

TEST_F(UIFoodInfoPanelTest, CookingAllWithNothingToCookAsksAndThenSaysSo) {
    Open();
    panel->OnCookingAllBtnClick();
    Step();
    // The popup keeps its slots as inactive nodes when there is nothing to list, so the search has
    // to include inactive ones; the check that some were found keeps the loop below from passing
    // on an empty list.
    const auto slots = Shown("UICookAllPopup").GetComponentsInChildren<UIItemSlot>(Inactive::INCLUDE);
    EXPECT_FALSE(slots.empty());
    for (const UIItemSlot* slot : slots) {
        EXPECT_FALSE(slot->ActiveSelf());
    }
    Tap("runCookBtn");
    EXPECT_TRUE(IsTextShown("Nothing can be cooked."));
}

/// A backend that turns every spend of a currency that it counts down.
struct RefusingSpend : ItemServices {
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        options.RunOnRefused();
        co_return;
    }
};

TEST_F(UIFoodInfoPanelTest, CookingAllShowsOnlyTheCooksThatTheBackendTookThePriceOf) {
    constexpr int64_t RED_GEM = GameVariables::GemItemId;
    const int64_t first = FoodRules::GetFoodId(FIRST_GROUP, 1);
    // The cost is moved to this currency so that paying for the cook reaches the item backend,
    // which the test swaps between the two runs.
    EditRow(TableManager::FoodInfoTable(), first, [](FoodInfoData& row) { row.MakingCostId = RED_GEM; });
    const int perCook = FoodRules::GetFoodMaterialCount(first);
    // Materials for exactly two cooks, with far more money than they need, so that only the
    // backend's answer decides whether the cooks happen.
    user.Foods().AddFood(first, 2 * perCook);
    user.Items().AddItemCount(RED_GEM, Decimal(1'000'000'000), LogSourceType::none);
    Open();
    const auto cookAll = [&] {
        panel->OnCookingAllBtnClick();
        Step();
        Tap("runCookBtn");
        StepSeconds(1);
    };
    // Counts the foods on the result popup, and gives 0 when no such popup is open, so a refused
    // run can be told from a run with results.
    const auto shownResults = [] {
        const auto grids = Node::FindComponents<UIBulkUpgradeResultPopup>();
        return grids.empty() ? 0U : grids.front()->GetNode().GetComponentsInChildren<UIFoodSlot>().size();
    };

    // The refusal comes first, while the materials are whole: they must still be 2 * perCook
    // afterwards, which leaves the second run the same two cooks to make.
    user.Services().Install<ItemServices, RefusingSpend>();
    cookAll();
    EXPECT_EQ(user.Foods().GetFoodCount(first), 2 * perCook);
    EXPECT_EQ(shownResults(), 0U);

    user.Services().Install<ItemServices, ItemServices>();
    cookAll();
    // 2 * perCook materials at perCook each make two of the next food, and both share one slot on
    // the result popup.
    EXPECT_EQ(user.Foods().GetFoodCount(FoodRules::GetNextFoodId(first)), 2);
    EXPECT_EQ(shownResults(), 1U);
}

TEST_F(UIFoodInfoPanelTest, ACookFlashesTheCardsItTouchedForAMomentAndLeavesNoFrameBehind) {
    const int64_t first = FoodRules::GetFoodId(FIRST_GROUP, 1);
    // Materials and money for exactly two cooks, so that the second tap cooks as well and does not
    // merely find the button refused.
    user.Foods().AddFood(first, 2 * FoodRules::GetFoodMaterialCount(first));
    user.Items().SetItem(FoodRules::GetMakeFoodCostId(first),
                         2 * FoodRules::GetFoodMaterials(first).makingCost);
    Open();
    const auto flashes = [&] { return panel->GetNode().GetComponentsInChildren<UIFxRectangle>().size(); };
    Tap("CookingBtn");
    // Counted right after the tap, before the seconds pass that end the flashes.
    const size_t afterOne = flashes();
    Tap("CookingBtn");
    EXPECT_GT(afterOne, 0U);
    EXPECT_EQ(flashes(), afterOne) << "a second cook lights the same cards once";

    StepSeconds(2);
    EXPECT_EQ(flashes(), 0U) << "the cards look as when the kitchen is opened afresh";
}

TEST_F(UIFoodInfoPanelTest, SellingAllSumsWhatEachCurrencyEarnedIntoOneReward) {
    const int64_t firstDish = FoodRules::GetFoodId(FIRST_GROUP, DISH_ORDER);
    const int64_t secondDish = FoodRules::GetFoodId(SECOND_GROUP, DISH_ORDER);
    user.Foods().AddFood(firstDish, 2);
    user.Foods().AddFood(secondDish, 3);
    // The price is worked out before the sale, while both dishes are still held.
    const Decimal earned =
        FoodRules::GetSellCookingPrice(firstDish, 2) + FoodRules::GetSellCookingPrice(secondDish, 3);
    Open();
    panel->OnTabBtnClick(static_cast<int>(UIFoodInfoPanel::TabType::SELL));
    EXPECT_EQ(panel->SortedSellFoodList(), (std::vector<int64_t>{firstDish, secondDish}));

    panel->OnReceiveAllBtnClick();
    StepSeconds(1);
    // The whole balance is compared with the earnings, which relies on the user holding none of
    // this currency before the sale.
    EXPECT_EQ(user.Items().GetItemCount(GEMS), earned);
    EXPECT_TRUE(panel->SortedSellFoodList().empty());
    EXPECT_TRUE(Shown("EmptyFoodObj").ActiveSelf());
    const Node& grid = Node::FindComponents<UIBulkUpgradeResultPopup>().front()->GetNode();
    // Two kinds of dish were sold, but both pay in the same currency, so a single reward slot
    // carries the sum.
    EXPECT_EQ(grid.GetComponentsInChildren<UIItemSlot>().size(), 1U);
}

TEST_F(UIFoodInfoPanelTest, TheOpenKitchenShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const int64_t first = FoodRules::GetFoodId(FIRST_GROUP, 1);
    const int64_t dish = FoodRules::GetFoodId(FIRST_GROUP, DISH_ORDER);
    const FoodRecipe recipe = FoodRules::GetFoodMaterials(first);
    // One event that happens while the panel is open, with the tab on which its effect shows.
    struct Change {
        const char* what;
        UIFoodInfoPanel::TabType tab;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the price of a cook drops in the fight behind it", UIFoodInfoPanel::TabType::INFO,
         [&] {
             user.Items().AddItemCount(FoodRules::GetMakeFoodCostId(first), recipe.makingCost,
                                       LogSourceType::item_use);
         }},
        {"a food box drops", UIFoodInfoPanel::TabType::INFO,
         [&] { user.Items().AddItemCount(GameVariables::FoodBoxItemId1, 3, LogSourceType::item_use); }},
        {"a dish is cooked elsewhere", UIFoodInfoPanel::TabType::SELL,
         [&] { user.Foods().AddFood(dish, 1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Nothing takes these foods away between passes, so each change starts with the materials
        // for a cook at hand.
        user.Foods().AddFood(first, FoodRules::GetFoodMaterialCount(first));
        // The first callable opens the panel on the right tab and returns it; the second makes the
        // change behind it.
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Open();
                panel->OnTabBtnClick(static_cast<int>(change.tab));
                return *panel;
            },
            change.make);
    }
}

TEST_F(UIFoodInfoPanelTest, TheOpenCookAllQuestionShowsWhatTheRunWouldCostNow) {
    const int64_t first = FoodRules::GetFoodId(FIRST_GROUP, 1);
    const FoodRecipe recipe = FoodRules::GetFoodMaterials(first);
    user.Foods().AddFood(first, 2 * FoodRules::GetFoodMaterialCount(first));
    // Materials for two cooks but money for one: the change below pays for the second, so the
    // question's cost has to move from one cook to two while it is open.
    user.Items().SetItem(FoodRules::GetMakeFoodCostId(first), recipe.makingCost);
    Open();
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            panel->OnCookingAllBtnClick();
            return *UIManagedPanel::Get<UICookAllPopup>();
        },
        [&] {
            user.Items().AddItemCount(FoodRules::GetMakeFoodCostId(first), recipe.makingCost,
                                      LogSourceType::item_use);
        });
}

TEST_F(UIFoodInfoPanelTest, TheChosenTabAndFoodOutlastAChange) {
    const int64_t second = FoodRules::GetFoodId(SECOND_GROUP, 1);
    Open();
    const auto cards = panel->GetNode().GetComponentsInChildren<UIFoodSlot>();
    const auto card = std::ranges::find(cards, second, &UIFoodSlot::Id);
    // The card has to be found before it is used, since the click below dereferences the iterator
    // and then the pointer that it holds.
    ASSERT_NE(card, cards.end());
    panel->OnFoodSlotClick(**card);
    // Adding the selected food makes the panel refresh, which must not throw the selection back to
    // the first food of group 100.
    user.Foods().AddFood(second, 1);
    Step();
    EXPECT_EQ(panel->SelectedFoodId(), second);

    panel->OnTabBtnClick(static_cast<int>(UIFoodInfoPanel::TabType::SELL));
    // A dish of another group changes the list of the sell tab, and the refresh must stay on that
    // tab.
    user.Foods().AddFood(FoodRules::GetFoodId(FIRST_GROUP, DISH_ORDER), 1);
    Step();
    EXPECT_EQ(panel->CurTabType, UIFoodInfoPanel::TabType::SELL);
}

}  // namespace
}  // namespace ember
