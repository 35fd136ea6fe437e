/*
 * Shows the recipes as tabs by item type, with a list of rows for the chosen tab. Init groups the
 * visible recipes by the type of their result and has to run before SetUI, which returns without
 * drawing when there are no tabs. A tab click, a dropped material, a closed popup and the dot
 * switch all lead to RefreshUI, which rebuilds the upgrade map, redraws the tabs, then sorts and
 * fills the rows. A row opens the info popup for its item, and the view is refreshed when that
 * closes.
 */
#include "screens/manufacture/UIItemViewManufacture.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/wording/Appraisal.h"
#include "screens/items/UIItemSlot.h"
#include "screens/manufacture/UIManufactureInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/lists/UIScrollViewStretch.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId COLLECTION_PROGRESS_TEXT{11762};
constexpr const char* NO_ITEM_ERROR = "{0} 에 해당하는 데이터가 없음";
/// Below the lowest tab type: no tab has been chosen yet.
constexpr int UNCHOSEN_TYPE_LIMIT = 2;

// The order of the tabs on screen. Init walks this array and not the recipe map, so a type that is
// missing here gets no tab even if it has recipes.
constexpr ItemType TAB_ORDER[] = {ItemType::WEAPON,   ItemType::HELMET,  ItemType::ARMOR,
                                  ItemType::LEGGINGS, ItemType::GLOVE,   ItemType::SHIELD,
                                  ItemType::BOOTS,    ItemType::CHAKRAM, ItemType::CONSUMABLE,
                                  ItemType::MATERIAL, ItemType::NORMAL};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

/// How many of the collection's upgrade steps the player has reached with the item.
int CollectionStepsReached(int64_t itemId) {
    CollectionRules& collection = User().Collection();
    // Asked first, because an item without a record has reached nothing, not even a step of 0.
    if (!collection.HasMaxEquipmentUpgradeValue(itemId)) {
        return 0;
    }
    // Counts the steps at or below the best upgrade: if the steps were 3, 5 and 7, a best of 5
    // would give 2. The order of the steps does not matter.
    const int best = collection.GetMaxEquipmentUpgradeValue(itemId);
    return static_cast<int>(std::ranges::count_if(GameVariables::CollectionItemUpgradeValues,
                                                  [best](int step) { return step <= best; }));
}

}  // namespace

REGISTER_COMPONENT(UIItemViewManufactureSlot);
REGISTER_COMPONENT(UIItemViewManufactureTab);
REGISTER_COMPONENT(UIItemViewManufacture);

void UIItemViewManufactureSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("ItemSlot", ItemSlot);
    b("NameText", NameText);
    b("CollectionCountText", CollectionCountText);
    b("ManufactureBtn", ManufactureBtn);
    b.Handler("OnManufactureBtnClick", &UIItemViewManufactureSlot::OnManufactureBtnClick);
}

void UIItemViewManufactureSlot::SetUI(int64_t itemId, OnManufactureClick onClick) {
    ItemId = itemId;
    onManufactureClick = std::move(onClick);
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(itemId);
    // The grade colour needs the row, so an id without one is logged and goes no further.
    if (!row) {
        DebugWrapper::LogErrorFormat(NO_ITEM_ERROR, itemId);
        return;
    }
    ItemSlot->SetUI(itemId, 0, Callback(this, &UIItemViewManufactureSlot::OnItemSlotClick));
    CommonUI::SetItemName(NameText, itemId, 0);
    CommonUI::SetGradeColor(NameText, row->Grade);

    // Progress is for equipment that the collection lists. Other items get an empty text, which
    // also clears what a reused slot showed before.
    const bool isCollected = User().Equipment().IsEquipmentItemType(itemId) &&
                             TableManager::CollectionInfoTable().ContainsKey(itemId);
    CollectionCountText->SetText(
        isCollected ? Localization::Dev(COLLECTION_PROGRESS_TEXT, CollectionStepsReached(itemId),
                                        GameVariables::CollectionItemUpgradeValues.size())
                    : "");
    // The button follows whether a single piece can be made now, the same question that puts
    // makeable items first in the list.
    ManufactureBtn->DoClick(User().Manufacture().CanManufactureItem(itemId, 1));
}

void UIItemViewManufactureSlot::OnManufactureBtnClick() {
    // Runs a copy, so that the function stays whole even if the call leads to this slot being
    // filled again. An empty one is skipped.
    if (const OnManufactureClick callback = onManufactureClick) {
        callback(ItemId);
    }
}

void UIItemViewManufactureSlot::OnItemSlotClick(UIItemSlot& slot) {
    // The icon reports the id it was given in SetUI, so it opens the same popup as the button.
    if (const OnManufactureClick callback = onManufactureClick) {
        callback(slot.ItemId());
    }
}

void UIItemViewManufactureTab::Bind(Bindings& b) {
    Component::Bind(b);
    b("TargetBtn", TargetBtn);
    b.Handler("OnTabClick", &UIItemViewManufactureTab::OnTabClick);
}

void UIItemViewManufactureTab::SetUI(ItemType newType, std::function<void(ItemType)> onClick) {
    type = newType;
    onTabClick = std::move(onClick);
    TargetBtn->SetBtnText(CommonUI::GetItemTypeString(type));
}

void UIItemViewManufactureTab::DoClick(bool active) {
    TargetBtn->DoClick(active);
    // A tab shows that it is chosen by its own mark, which the button's looks leave alone.
    if (UITabButton* tab = TargetBtn->GetNode().GetComponent<UITabButton>()) {
        tab->DoClick(active);
    }
}

void UIItemViewManufactureTab::OnTabClick() {
    // The copy matters here: the callback refreshes the tab list, which can call SetUI on this
    // very tab and replace onTabClick while it is still running.
    if (const std::function<void(ItemType)> callback = onTabClick) {
        callback(type);
    }
}

void UIItemViewManufacture::Bind(Bindings& b) {
    Component::Bind(b);
    b("ManufactureTabListView", ManufactureTabListView);
    b("ManufactureItemListView", ManufactureItemListView);
    b("TurnOffReddotObj", TurnOffReddotObj);
    b.Handler("OnTurnOffManufactureReddotClick", &UIItemViewManufacture::OnTurnOffManufactureReddotClick);
}

void UIItemViewManufacture::Init() {
    ManufactureTabListView->Init<UIItemViewManufactureTab>(
        this, &UIItemViewManufacture::OnUpdateManufactureTab, &UIItemViewManufacture::TabCount);
    ManufactureItemListView->Init();
    // Cleared first, so that a second Init does not list each recipe twice.
    cachedManufactureDataMap.clear();
    for (const ManufactureInfoData& recipe : TableManager::ManufactureInfoTable().Values()) {
        // A recipe's id is also the item id of its result. Hidden recipes, and those whose item
        // has no row, are left out, so each id kept here had an item row.
        const ItemInfoData* result = TableManager::ItemInfoTable().TryGetValue(recipe.Id);
        if (recipe.Show && result) {
            cachedManufactureDataMap[result->Type].push_back(recipe.Id);
        }
    }
    manufactureTabList.clear();
    // Only types with at least one recipe become tabs, so the first tab has something to show.
    for (const ItemType type : TAB_ORDER) {
        if (cachedManufactureDataMap.contains(type)) {
            manufactureTabList.push_back(type);
        }
    }
}

int UIItemViewManufacture::TabCount() const {
    return static_cast<int>(manufactureTabList.size());
}

// With `reset` the view goes back to the first tab and both lists to their start; without it the
// tab chosen last stays.
void UIItemViewManufacture::SetUI(bool reset) {
    User().Manufacture().MakeUpgradeMap();
    if (manufactureTabList.empty()) {
        return;
    }
    // Needed when `reset` is false and no tab was chosen: a type number of 1 gives way to the
    // first tab, while 2 is kept.
    if (static_cast<int>(curItemType) < UNCHOSEN_TYPE_LIMIT) {
        curItemType = manufactureTabList.front();
    }
    RefreshUI(reset ? manufactureTabList.front() : curItemType, reset, reset);
}

void UIItemViewManufacture::RefreshUI() {
    RefreshUI(curItemType, false, false);
}

void UIItemViewManufacture::RefreshUI(ItemType type, bool resetTab, bool resetItems) {
    // Rebuilt before the sort and the slots below ask what can be made, since the player's items
    // may have changed since the last refresh.
    User().Manufacture().MakeUpgradeMap();
    // Set before the tabs are refreshed, because each tab compares its type with this one to show
    // whether it is chosen.
    curItemType = type;
    ManufactureTabListView->Refresh(resetTab);
    RefreshManufactureUI(resetItems);
}

void UIItemViewManufacture::RefreshManufactureUI(bool resetItems) {
    const auto recipes = cachedManufactureDataMap.find(curItemType);
    if (recipes == cachedManufactureDataMap.end()) {
        return;
    }
    if (resetItems) {
        ManufactureItemListView->ResetPosition();
    }

    // Sorts a copy, so the cached recipes keep the order of the table, and items that compare
    // equal fall back to that order at every refresh.
    std::vector<int64_t> sorted = recipes->second;
    ManufactureRules& manufacture = User().Manufacture();
    // Makeable items come first, and the equipment order decides within each group. If `a` cannot
    // be made and `b` can, the result is false and `b` goes ahead; if both can, a negative
    // comparison puts `a` first.
    std::ranges::stable_sort(sorted, [&](int64_t a, int64_t b) {
        const bool canA = manufacture.CanManufactureItem(a, 1);
        const bool canB = manufacture.CanManufactureItem(b, 1);
        return canA != canB ? canA : CommonGame::CompareEquipmentOrder(a, b) < 0;
    });

    // The map points at slots that are about to receive other items, so the old pairs must go
    // before the rows are filled.
    manufactureSlotMap.clear();
    const int count = static_cast<int>(sorted.size());
    ManufactureItemListView->CheckItemEnough(count);
    // The view may hold more slots than this tab needs: with 3 recipes, slots 0 to 2 are filled
    // and those from 3 on are hidden. The return keeps `sorted` from being read past its end.
    ManufactureItemListView->SetItems<UIItemViewManufactureSlot>(
        [&](int index, UIItemViewManufactureSlot& slot) {
            slot.GetNode().SetActive(index < count);
            if (index >= count) {
                return;
            }
            slot.SetUI(sorted[index], Callback(this, &UIItemViewManufacture::ShowMenufacturePanel));
            manufactureSlotMap.try_emplace(sorted[index], &slot);
        });
    TurnOffReddotObj->SetActive(ReddotRules::IsTurnOffManufactureReddot());
}

void UIItemViewManufacture::AfterPopup() {
    RefreshUI();
}

void UIItemViewManufacture::OnUpdateManufactureTab(int index, UIItemViewManufactureTab& tab) {
    tab.SetUI(manufactureTabList[index], Callback(this, &UIItemViewManufacture::OnTabClick));
    tab.DoClick(manufactureTabList[index] == curItemType);
}

void UIItemViewManufacture::OnTabClick(ItemType type) {
    // Changes the tab without moving either list back to its start.
    RefreshUI(type, false, false);
}

void UIItemViewManufacture::ShowMenufacturePanel(int64_t itemId) {
    // Making an item in the popup can use up materials, so closing it refreshes the view, with its
    // order and its buttons.
    PushPanel<UIManufactureInfoPopup>({}, {.onClose = Callback(this, &UIItemViewManufacture::AfterPopup)})
        ->SetUI(itemId);
}

// A drop that no recipe of the open tab uses is ignored, which spares the sort. Other tabs need no
// notice, since choosing one refreshes it.
void UIItemViewManufacture::OnDropItem(int64_t itemId) {
    if (IsMaterialOfCurrentTab(itemId)) {
        RefreshUI();
    }
}

bool UIItemViewManufacture::IsMaterialOfCurrentTab(int64_t itemId) const {
    const auto recipes = cachedManufactureDataMap.find(curItemType);
    if (recipes == cachedManufactureDataMap.end()) {
        return false;
    }
    // Looks through the materials of each recipe in the tab and stops at the first that uses the
    // item.
    return std::ranges::any_of(recipes->second, [itemId](int64_t resultId) {
        const ManufactureRules::Materials materials = ManufactureRules::GetManufactureMaterials(resultId);
        return std::ranges::find(materials, itemId, &ManufactureRules::Material::itemId) != materials.end();
    });
}

void UIItemViewManufacture::OnTurnOffManufactureReddotClick() {
    // A switch and not a one-way setting: each click stores the opposite of the current value, and
    // the refresh then redraws the mark from it.
    ReddotRules::SetTurnOffManufactureReddot(!ReddotRules::IsTurnOffManufactureReddot());
    RefreshUI();
}

}  // namespace ember
