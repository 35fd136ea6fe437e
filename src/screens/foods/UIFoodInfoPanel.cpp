/*
 * Draws the kitchen from the player's foods and items and turns presses into cooking and selling.
 * RefreshUI redraws the page of CurTabType; that page's list asks back through OnUpdateGroup or
 * OnUpdateSellRow, which index sortedGroupIdList and sortedSellFoodList, so those must be filled
 * before a list is refreshed. Presses on cards and rows return through the callbacks handed over
 * there. Cooking and selling go through FoodRules, then show the result and redraw with
 * RefreshUI(false). Cook-all first asks through UICookAllPopup and gets its result in ShowCooked.
 */
#include "screens/foods/UIFoodInfoPanel.h"

#include <algorithm>
#include <limits>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/foods/UIFoodSlot.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/FoodRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/values/StatData.h"
#include "tables/values/SummonData.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId COOKED_TEXT{10003};
constexpr TextId NOTHING_TO_COOK_TEXT{10092};
constexpr TextId COOK_ALL_TITLE_TEXT{9665};
constexpr TextId COOK_ALL_DESC_TEXT{9717};
constexpr TextId SOLD_TITLE_TEXT{9785};
constexpr TextId SOLD_DESC_TEXT{9439};
constexpr TextId NOTHING_TO_SELL_TEXT{9560};
constexpr TextId GROUP_LOCK_TEXT{10355};
constexpr TextId GROUP_CONDITION_TEXT{11771};

/// The finished dish, which is sold and never cooked.
constexpr int DISH_ORDER = 7;
/// The orders whose cook uses up both ends of the group's chains.
constexpr int FIRST_CHAIN_END = 3;
constexpr int SECOND_CHAIN_END = 6;
constexpr int FIRST_ORDER = 1;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
// Paired by index with ItemSlotList and ItemReddotList in ShowFoodBoxes, so the order here decides
// which slot shows which box.
constexpr int64_t FOOD_BOX_IDS[] = {GameVariables::FoodBoxItemId1, GameVariables::FoodBoxItemId2,
                                    GameVariables::FoodBoxItemId3};
constexpr ContentsLockType CONTENT = ContentsLockType::FOOD;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Also tells the player about the lock, because showNotice is on, so the handlers that call it
// simply return. It belongs in answers to a press; in a redraw the notice would come up unasked.
bool IsLocked() {
    return User().Contents().IsLockedContents(CONTENT, /*showNotice=*/true);
}

const FoodInfoData* RowOf(int64_t foodId) {
    return TableManager::FoodInfoTable().TryGetValue(foodId);
}

// Orders 3 and 6 give true; 1, 2, 4, 5 and 7 give false.
bool UsesBothChainEnds(int order) {
    return order == FIRST_CHAIN_END || order == SECOND_CHAIN_END;
}

}  // namespace

// A group

REGISTER_COMPONENT(UIFoodInfoPanelSlot);

void UIFoodInfoPanelSlot::Bind(Bindings& b) {
    b("LockObj", LockObj);
    b("LockText", LockText);
    b("FoodSlotList", FoodSlotList);
    b("NodeObjList", NodeObjList);
    b("GlowImageObj", GlowImageObj);
}

void UIFoodInfoPanelSlot::SetUI(int group, CardClick onCardClick) {
    groupNo = group;
    const auto* foods = TableManager::CachedFoodInfoTable().GetValue(group);
    if (!foods) {
        return;
    }
    const FoodRules& rules = User().Foods();
    for (size_t i = 0; i < FoodSlotList.size(); ++i) {
        UIFoodSlot& card = *FoodSlotList[i];
        const bool isShown = i < foods->size();
        // Cards beyond the group's foods are switched off, since the row may have shown a longer
        // group before: with 7 cards and 5 foods, the cards at index 5 and 6 go off.
        card.SetActive(isShown);
        if (!isShown) {
            continue;
        }
        const int64_t foodId = (*foods)[i]->Id;
        card.SetUI(foodId, onCardClick);
        if (i + 1 == FoodSlotList.size()) {
            GlowImageObj->SetActive(rules.GetFoodCount(foodId) > 0);
        }
    }

    // Filled in by IsActivatedFood with the two foods that the lock text names.
    int64_t conditionId1 = 0;
    int64_t conditionId2 = 0;
    const bool isOpen = rules.IsActivatedFood(group, conditionId1, conditionId2);
    LockObj->SetActive(!isOpen);
    if (!isOpen) {
        const FoodInfoData* first = TableManager::FoodInfoTable().GetValue(conditionId1);
        const FoodInfoData* second = TableManager::FoodInfoTable().GetValue(conditionId2);
        const auto named = [](const FoodInfoData& food) {
            return CommonUI::AddColorToString(GameVariables::HexColorString_BrightRed,
                                              Localization::Dev(food.Name));
        };
        // Both foods must be found for the condition to be worded. If either is missing the text
        // is emptied, so that the condition of a group shown earlier does not stay on the row.
        LockText->SetText(
            first && second
                ? Localization::Dev(GROUP_LOCK_TEXT,
                                    Localization::Dev(GROUP_CONDITION_TEXT, named(*first), named(*second)))
                : std::string());
    }
    for (size_t i = 0; i < NodeObjList.size(); ++i) {
        CanMakeFoodErrorType error{};
        // The size test comes first, so a mark without a food goes off and the group is not
        // indexed past its end. Only the yes or no matters here; the reason left in error is
        // dropped.
        NodeObjList[i]->SetActive(i < foods->size() && rules.CanMakeFood((*foods)[i]->Id, error));
    }
}

// Picks the cards by order for a chain-end cook and by id for the others. Cooking order 3 flashes
// the cards of orders 3 and 6, cooking order 6 flashes the same two, and cooking order 2 flashes
// its own card alone. The dish and unknown foods flash nothing.
void UIFoodInfoPanelSlot::ShowFx(int64_t cookedFoodId) {
    const FoodInfoData* cooked = RowOf(cookedFoodId);
    if (!cooked || cooked->Order >= DISH_ORDER) {
        return;
    }
    for (const Ref<UIFoodSlot>& card : FoodSlotList) {
        // A hidden card can still hold the Id of a food from a group shown earlier, because SetUI
        // skips it after switching it off, so only active cards are looked up.
        const FoodInfoData* shown =
            card->ActiveSelf() ? TableManager::FoodInfoTable().GetValue(card->Id) : nullptr;
        if (!shown) {
            continue;
        }
        const bool isUsed =
            UsesBothChainEnds(cooked->Order) ? UsesBothChainEnds(shown->Order) : card->Id == cookedFoodId;
        if (isUsed) {
            card->ShowFx();
        }
    }
}

// A dish for sale

REGISTER_COMPONENT(UIFoodInfoPanelSellFoodSlot);

void UIFoodInfoPanelSellFoodSlot::Bind(Bindings& b) {
    b("Slot", Slot);
    b("NameText", NameText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b.Handler("OnSlotClick", &UIFoodInfoPanelSellFoodSlot::OnSlotClick);
}

void UIFoodInfoPanelSellFoodSlot::SetUI(int64_t foodId, OnClick onClick) {
    Id = foodId;
    onSlotClick = std::move(onClick);
    const FoodInfoData* row = RowOf(foodId);
    if (!row) {
        return;
    }
    // The card gets a null handler, so its own OnSlotClick does nothing, and a sale of this one
    // dish starts from the row's OnSlotClick.
    Slot->SetUI(foodId, nullptr);
    NameText->SetText(Localization::Dev(row->Name));
    CommonUI::SetCostImage(CostImage, row->ItemId);
    // Priced for the whole held count, because SellWhole sells the dish's full count and never a
    // part of it.
    CommonUI::SetCostText(CostText,
                          FoodRules::GetSellCookingPrice(foodId, User().Foods().GetFoodCount(foodId)));
}

void UIFoodInfoPanelSellFoodSlot::OnSlotClick() {
    // Runs a copy, because a sale redraws the list and SetUI may then replace onSlotClick on this
    // very row while the handler is still running.
    if (const OnClick handler = onSlotClick) {
        handler(*this);
    }
}

// The cook-all question

REGISTER_COMPONENT(UICookAllPopup);

void UICookAllPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("costSlot", costSlot);
    b("runCookBtn", runCookBtn);
    b("closeBtn", closeBtn);
    b.Handler("OnRunCookBtnClick", &UICookAllPopup::OnRunCookBtnClick);
}

void UICookAllPopup::SetUI(const OrderedMap<int64_t, Decimal>& costs, std::function<void()> action) {
    callBack = std::move(action);
    ShowCosts(costs);
}

// Works out the costs again but leaves callBack alone, so the cook button keeps its action after a
// redraw.
void UICookAllPopup::Redraw() {
    ShowCosts(User().Foods().GetMakeAllFoodCost());
}

void UICookAllPopup::ShowCosts(const OrderedMap<int64_t, Decimal>& costs) {
    // Every slot goes off first, since a redraw can bring fewer costs than the last one: after 3
    // costs, a redraw with 2 must not leave the third slot standing.
    for (const Ref<UIItemSlot>& slot : costSlot) {
        slot->SetActive(false);
    }
    size_t index = 0;
    for (const auto& [itemId, amount] : costs) {
        // Costs beyond the last slot are left out of the display. This list only informs;
        // RunCreateAllCook does not read it.
        if (index >= costSlot.size()) {
            break;
        }
        UIItemSlot& slot = *costSlot[index++];
        // Captures nothing and reads the item from the pressed slot, since the map of costs may be
        // gone by the time of a press.
        slot.SetUI(itemId, amount, [](UIItemSlot& pressed) {
            GameExtensions::SetOnClickItemSlot(pressed.ItemId(), pressed.MailType(), pressed.ItemCount(),
                                               pressed.Upgrade());
        });
        slot.SetActive(true);
    }
}

void UICookAllPopup::OnRunCookBtnClick() {
    // The action is moved to a local before the popup closes and runs after it, so the panels it
    // pushes come up once this one has been told to go, and it does not depend on the popup's own
    // state by then. Without an action the button just closes the popup.
    const std::function<void()> action = std::move(callBack);
    OnBackBtnClick();
    if (action) {
        action();
    }
}

// The panel

REGISTER_COMPONENT(UIFoodInfoPanel);

void UIFoodInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("InfoPageObj", InfoPageObj);
    b("SellPageObj", SellPageObj);
    b("FoodSlot", FoodSlot);
    b("NameText", NameText);
    b("StatText1", StatText1);
    b("StatText2", StatText2);
    b("LockStatObj1", LockStatObj1);
    b("LockStatObj2", LockStatObj2);
    b("ItemSlotList", ItemSlotList);
    b("ItemReddotList", ItemReddotList);
    b("TabBtnList", TabBtnList);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("CookingBtn", CookingBtn);
    b("CookingAllBtn", CookingAllBtn);
    b("SlotListView", SlotListView);
    b("SellSlotListView", SellSlotListView);
    b("ReceiveSelledItemAllBtn", ReceiveSelledItemAllBtn);
    b("EmptyFoodObj", EmptyFoodObj);
    b.Handler("OnTabBtnClick", &UIFoodInfoPanel::OnTabBtnClick);
    b.Handler("OnCookingBtnClick", &UIFoodInfoPanel::OnCookingBtnClick);
    b.Handler("OnCookingAllBtnClick", &UIFoodInfoPanel::OnCookingAllBtnClick);
    b.Handler("OnReceiveAllBtnClick", &UIFoodInfoPanel::OnReceiveAllBtnClick);
    b.Handler("OnTotalStatBtnClick", &UIFoodInfoPanel::OnTotalStatBtnClick);
}

void UIFoodInfoPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // Sorted before Init, so the ids are ready when the group list first asks for its count and
    // rows. The order rests on the tables alone, so it is built once here, while the dishes are
    // gathered anew in RefreshSell.
    SortGroups();
    SlotListView->Init<UIFoodInfoPanelSlot>(this, &UIFoodInfoPanel::OnUpdateGroup,
                                            &UIFoodInfoPanel::OnGetGroupCount);
    SellSlotListView->Init<UIFoodInfoPanelSellFoodSlot>(this, &UIFoodInfoPanel::OnUpdateSellRow,
                                                        &UIFoodInfoPanel::OnGetSellCount);
}

void UIFoodInfoPanel::SortGroups() {
    std::vector<std::pair<int, int>> groups;  // The group, and the rarest chance of its foods in a box.
    for (const auto& [group, foods] : TableManager::CachedFoodInfoTable()) {
        // The largest int means that no food of the group has a chance. Zeros are skipped, so
        // chances 0, 500 and 30 give 30, while a group with nothing but zeros keeps the largest
        // int.
        int chance = std::numeric_limits<int>::max();
        for (const FoodInfoData* food : foods) {
            if (food->Chance != 0) {
                chance = std::min(chance, food->Chance);
            }
        }
        groups.emplace_back(group, chance);
    }
    // Groups that no box gives come first, then the commoner.
    std::ranges::sort(groups, [](const auto& a, const auto& b) {
        // Equal chances fall back to the group number, because the sort is not stable and ties
        // would have no fixed order. Groups 4, 2 and 7 with chances 30, 500 and 30 end up as 2, 4,
        // 7.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    sortedGroupIdList.clear();
    for (const auto& [group, chance] : groups) {
        sortedGroupIdList.push_back(group);
    }
}

void UIFoodInfoPanel::SetUI() {
    // The first food of the first group.
    const auto groups = TableManager::CachedFoodInfoTable().Keys();
    // Goes by the table's own key order and not by sortedGroupIdList, so the chosen food need not
    // be in the list's top row. Id 0 means no food when the table has no groups.
    curSelectedFoodId = groups.empty() ? 0 : FoodRules::GetFoodId(*groups.begin(), FIRST_ORDER);
    SetTab(TabType::INFO);
    RefreshUI(true);
}

void UIFoodInfoPanel::OnTabBtnClick(int index) {
    SetTab(static_cast<TabType>(index));
    RefreshUI(true);
}

// Changes only the recorded tab and the look of the buttons. The pages switch in RefreshUI, so a
// caller has to call that next.
void UIFoodInfoPanel::SetTab(TabType tab) {
    CurTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
}

void UIFoodInfoPanel::RefreshUI(bool reset) {
    switch (CurTabType) {
        case TabType::INFO:
            RefreshInfo(reset);
            break;
        case TabType::SELL:
            RefreshSell(reset);
            break;
        // Reached when a tab button hands over an index other than 0 or 1, since OnTabBtnClick
        // casts it unchecked. The pages then stay as they were.
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", static_cast<int>(CurTabType));
            break;
    }
}

void UIFoodInfoPanel::RefreshInfo(bool reset) {
    const FoodInfoData* row = RowOf(curSelectedFoodId);
    if (!row) {
        return;
    }
    const FoodRules& foods = User().Foods();
    InfoPageObj->SetActive(true);
    SellPageObj->SetActive(false);
    FoodSlot->SetUI(curSelectedFoodId, nullptr);
    NameText->SetText(Localization::Dev(row->Name));

    StatData stat1;
    StatData stat2;
    // Level 0 is raised to 1, so a food without a level previews the stats of its first one, while
    // level 4 stays 4. The lock marks below show when the food is not owned.
    FoodRules::GetFoodStatData(curSelectedFoodId, std::max(1, foods.GetFoodLevel(curSelectedFoodId)), stat1,
                               stat2);
    CommonUI::SetStatValueText(StatText1, stat1.Type, stat1.Value);
    CommonUI::SetStatValueText(StatText2, stat2.Type, stat2.Value);
    const bool isOwned = foods.HasFood(curSelectedFoodId);
    LockStatObj1->SetActive(!isOwned);
    LockStatObj2->SetActive(!isOwned);

    // The dish has no cook, so its cost widgets go off and the rules are not asked for a cost or
    // for CanMakeFood. For orders 1 to 6 the widgets come back on, as the food chosen before may
    // have been a dish.
    const bool isDish = row->Order == DISH_ORDER;
    CostImage->SetActive(!isDish);
    CostText->SetActive(!isDish);
    if (isDish) {
        CookingBtn->DoClick(false);
    } else {
        CommonUI::SetCostImage(CostImage, FoodRules::GetMakeFoodCostId(curSelectedFoodId));
        CommonUI::SetCostText(CostText, FoodRules::GetFoodMaterials(curSelectedFoodId).makingCost);
        CanMakeFoodErrorType error{};
        CookingBtn->DoClick(foods.CanMakeFood(curSelectedFoodId, error));
    }
    // Redraws the groups as well as the chosen food, since a cook spends a cost and foods and so
    // can change which cards of other groups are marked as ready.
    SlotListView->Refresh(reset);
    ShowFoodBoxes();
    CookingAllBtn->DoClick(foods.CanMakeAnyFood());
}

void UIFoodInfoPanel::ShowFoodBoxes() {
    const ItemRules& items = User().Items();
    // Stops at the shorter of the slots and the box ids, so neither is read past its end. The red
    // dots have a check of their own because their list may be shorter still.
    for (size_t i = 0; i < ItemSlotList.size() && i < std::size(FOOD_BOX_IDS); ++i) {
        const int64_t boxId = FOOD_BOX_IDS[i];
        const Decimal count = items.GetItemCount(boxId);
        UIItemSlot& slot = *ItemSlotList[i];
        slot.SetUI(boxId, count, Callback(this, &UIFoodInfoPanel::ShowItemInfoPopup));
        slot.CoverObj->SetActive(count == 0);
        if (i < ItemReddotList.size()) {
            // The dot comes on at the threshold itself, not one above it.
            ItemReddotList[i]->SetActive(count >= GameVariables::ReddotFoodBoxCount);
        }
    }
}

void UIFoodInfoPanel::RefreshSell(bool reset) {
    SellPageObj->SetActive(true);
    InfoPageObj->SetActive(false);
    const FoodRules& foods = User().Foods();
    // Gathered from the held counts at each refresh, so a dish that was sold drops out. It has to
    // be complete before Refresh, because OnGetSellCount and OnUpdateSellRow read it.
    sortedSellFoodList.clear();
    for (const FoodInfoData& row : TableManager::FoodInfoTable().Values()) {
        if (row.Order == DISH_ORDER && foods.GetFoodCount(row.Id) != 0) {
            sortedSellFoodList.push_back(row.Id);
        }
    }
    SellSlotListView->Refresh(reset);
    ReceiveSelledItemAllBtn->DoClick(!sortedSellFoodList.empty());
    EmptyFoodObj->SetActive(sortedSellFoodList.empty());
}

void UIFoodInfoPanel::OnUpdateGroup(int index, UIFoodInfoPanelSlot& row) {
    row.SetUI(sortedGroupIdList[index], Callback(this, &UIFoodInfoPanel::OnFoodSlotClick));
}

void UIFoodInfoPanel::OnUpdateSellRow(int index, UIFoodInfoPanelSellFoodSlot& row) {
    row.SetUI(sortedSellFoodList[index], Callback(this, &UIFoodInfoPanel::OnSellBtnClick));
}

void UIFoodInfoPanel::OnFoodSlotClick(UIFoodSlot& card) {
    // Only the choice changes. The refresh runs without a reset, so the list keeps its place and
    // the pressed card does not jump away.
    curSelectedFoodId = card.Id;
    RefreshUI(false);
}

void UIFoodInfoPanel::ShowFoodSlotFx(int64_t cookedFoodId) {
    if (const FoodInfoData* row = RowOf(cookedFoodId)) {
        // The list knows its rows by position, so the group number becomes an index: in the order
        // 2, 4, 7, group 4 is index 1. GetItem's result is checked because the list may have no
        // row for that group at the moment.
        const auto found = std::ranges::find(sortedGroupIdList, row->GroupNo);
        if (found != sortedGroupIdList.end()) {
            const int index = static_cast<int>(found - sortedGroupIdList.begin());
            if (UIFoodInfoPanelSlot* shown = SlotListView->GetItem<UIFoodInfoPanelSlot>(index)) {
                shown->ShowFx(cookedFoodId);
            }
        }
    }
    // The chosen food's card flashes after any cook, even when no row of the list could.
    FoodSlot->ShowFx();
}

// Cooking

void UIFoodInfoPanel::OnCookingBtnClick() {
    if (IsLocked()) {
        return;
    }
    FoodRules& foods = User().Foods();
    const int64_t cookedId = curSelectedFoodId;
    CanMakeFoodErrorType error{};
    // A refusal leaves its reason in error, which words the notice, and nothing is redrawn.
    if (!foods.MakeFood(cookedId, error)) {
        foods.ShowMakeFoodErrorNotice(cookedId, error);
        return;
    }
    // The notice names the food that came out, while the flash below goes to the food that was
    // used up.
    if (const FoodInfoData* made =
            TableManager::FoodInfoTable().GetValue(FoodRules::GetNextFoodId(cookedId))) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(
            COOKED_TEXT, CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen,
                                                    Localization::Dev(made->Name))));
        RefreshUI(false);
        ShowFoodSlotFx(cookedId);
        // A cook raises the food's level and with it the stats, so battle power is worked out
        // again.
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    }
}

void UIFoodInfoPanel::OnCookingAllBtnClick() {
    // Only opens the question. RunCreateAllCook checks the lock and the foods once the player
    // agrees, since either may change while the popup is up.
    const OrderedMap<int64_t, Decimal> total = User().Foods().GetMakeAllFoodCost();
    if (Ref<UICookAllPopup> popup = PushPanel<UICookAllPopup>()) {
        popup->SetUI(total, Callback(this, &UIFoodInfoPanel::RunCreateAllCook));
    }
}

void UIFoodInfoPanel::RunCreateAllCook() {
    if (IsLocked()) {
        return;
    }
    FoodRules& foods = User().Foods();
    if (!foods.CanMakeAnyFood()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COOK_TEXT);
        return;
    }
    // The result comes through the callback, so the redraw and the battle power update sit in
    // ShowCooked and not after this call.
    foods.MakeAllFood(Callback(this, &UIFoodInfoPanel::ShowCooked));
}

void UIFoodInfoPanel::ShowCooked(const std::vector<FoodCooks>& cooked) {
    std::vector<SummonData> made;
    for (const FoodCooks& food : cooked) {
        // The result lists the foods used up, so each is turned into the food it yields: 5 cooks
        // of one food appear as 5 of the next.
        made.emplace_back(SummonItemType::FOOD, FoodRules::GetNextFoodId(food.foodId), food.cooks, 0);
        ShowFoodSlotFx(food.foodId);
    }
    if (!made.empty()) {
        if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
            result->SetFoodUI(made, Localization::Dev(COOK_ALL_TITLE_TEXT),
                              Localization::Dev(COOK_ALL_DESC_TEXT));
        }
    }
    RefreshUI(false);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

// Selling

bool UIFoodInfoPanel::SellWhole(int64_t foodId, bool showRefusal, std::map<int64_t, Decimal>& earnings,
                                std::vector<int64_t>& earningOrder) {
    FoodRules& foods = User().Foods();
    int64_t currency = 0;
    Decimal earned;
    CanSellFoodErrorType error{};
    // Earnings are recorded only past this point, so a refused dish leaves both containers as they
    // were.
    if (!foods.SellFood(foodId, foods.GetFoodCount(foodId), currency, earned, error)) {
        if (showRefusal) {
            foods.ShowSellFoodErrorNotice(foodId, error);
        }
        return false;
    }
    // A currency enters the order once, at its first sale, because a std::map alone would list by
    // id. Sales paying currency 5, then 2, then 5 again give the order 5, 2, with both amounts of
    // 5 added up.
    if (!earnings.contains(currency)) {
        earningOrder.push_back(currency);
    }
    earnings[currency] += earned;
    return true;
}

void UIFoodInfoPanel::ShowEarnings(const std::map<int64_t, Decimal>& earnings,
                                   const std::vector<int64_t>& earningOrder) {
    std::vector<DropItemData> rewards;
    for (const int64_t currency : earningOrder) {
        rewards.emplace_back(currency, earnings.at(currency), MailType::Normal, 0);
    }
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        result->SetItemUI(rewards, Localization::Dev(SOLD_TITLE_TEXT), Localization::Dev(SOLD_DESC_TEXT),
                          RESULT_DELAY_SECONDS, /*showFx=*/true, /*isNewEvent=*/true);
    }
    RefreshUI(false);
}

void UIFoodInfoPanel::OnSellBtnClick(UIFoodInfoPanelSellFoodSlot& row) {
    if (IsLocked()) {
        return;
    }
    std::map<int64_t, Decimal> earnings;
    std::vector<int64_t> earningOrder;
    // The player pressed this one dish, so a refusal is explained; the sell-all loop keeps quiet
    // instead.
    if (SellWhole(row.Id, /*showRefusal=*/true, earnings, earningOrder)) {
        ShowEarnings(earnings, earningOrder);
    }
}

void UIFoodInfoPanel::OnReceiveAllBtnClick() {
    if (IsLocked()) {
        return;
    }
    if (sortedSellFoodList.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_SELL_TEXT);
        return;
    }
    std::map<int64_t, Decimal> earnings;
    std::vector<int64_t> earningOrder;
    // Walks a copy, because RefreshSell clears and refills sortedSellFoodList, and a redraw during
    // a sale would otherwise break the loop. A refused dish is passed over and the rest are still
    // sold.
    for (const int64_t foodId : std::vector<int64_t>(sortedSellFoodList)) {
        SellWhole(foodId, /*showRefusal=*/false, earnings, earningOrder);
    }
    ShowEarnings(earnings, earningOrder);
}

// The other buttons

void UIFoodInfoPanel::ShowItemInfoPopup(UIItemSlot& slot) {
    if (IsLocked()) {
        return;
    }
    if (Ref<UIItemInfoPopup> popup = PushPanel<UIItemInfoPopup>()) {
        popup->SetUI(slot.ItemId(), slot.ItemCount(), /*canUseItem=*/true, /*isCustom=*/false);
    }
}

void UIFoodInfoPanel::OnTotalStatBtnClick() {
    if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetFoodStatUI();
    }
}

void UIFoodInfoPanel::OnOpen() {
    // Opening shares the top bar step with OnMaximize, as OnClose does with OnMinimize, so a
    // change to the bar is made in one place for both.
    OnMaximize();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::FOOD), false);
}

void UIFoodInfoPanel::OnMaximize() {
    // Find can come back empty, so the bar is looked up at each call and left alone when there is
    // none.
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::FOOD_INFO_PANEL);
    }
}

void UIFoodInfoPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIFoodInfoPanel::OnClose() {
    OnMinimize();
}

}  // namespace ember
