/*
 * Lists every item a stage can drop, each once. SetUI gathers the ids from the stage's two drop
 * groups, adds gold where the stage gives some, sorts them into itemIdList and refreshes the view,
 * which fills each slot through OnUpdateItem.
 */
#include "screens/adventure/UIDropInfoPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/OrderedSet.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

const ItemInfoData* ItemOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

// A number of zero or less counts as no group, and a number without cached rows adds nothing.
// Since both groups go into the same set, an item found in both appears once.
void AddGroup(OrderedSet<int64_t>& items, int64_t groupNo) {
    if (groupNo <= 0) {
        return;
    }
    if (const auto* group = TableManager::CachedDropInfoTable().GetValue(groupNo)) {
        for (const DropInfoData* drop : *group) {
            items.Add(drop->ItemId);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(UIDropInfoPopupSlot);
REGISTER_COMPONENT(UIDropInfoPopup);

void UIDropInfoPopupSlot::Bind(Bindings& b) {
    b("ItemSlot", ItemSlot);
    b("NameText", NameText);
}

void UIDropInfoPopupSlot::SetUI(int64_t itemId) {
    const ItemInfoData* item = ItemOf(itemId);
    if (!item) {
        return;
    }
    ItemSlot->SetUI(itemId, 0, {});
    NameText->SetText(Localization::Dev(item->Name));
}

void UIDropInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("StageNameText", StageNameText);
    b("ItemListView", ItemListView);
}

void UIDropInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    ItemListView->Init<UIDropInfoPopupSlot>(this, &UIDropInfoPopup::OnUpdateItem,
                                            &UIDropInfoPopup::itemIdList);
}

// Higher grade comes first, then lower type, then higher id. Written as grade, type, id, the items
// (3, 2, 10), (3, 1, 5) and (5, 4, 7) end up as 7, 5, 10. An id without a row ranks as grade 0 and
// type 0.
void UIDropInfoPopup::SortItems(std::vector<int64_t>& itemIds) {
    const auto rank = [](int64_t itemId) {
        const ItemInfoData* item = ItemOf(itemId);
        return std::pair{item ? item->Grade : 0, item ? static_cast<int>(item->Type) : 0};
    };
    std::ranges::stable_sort(itemIds, [&](int64_t a, int64_t b) {
        const auto [gradeA, typeA] = rank(a);
        const auto [gradeB, typeB] = rank(b);
        if (gradeA != gradeB) {
            return gradeA > gradeB;
        }
        if (typeA != typeB) {
            return typeA < typeB;
        }
        return a > b;
    });
}

void UIDropInfoPopup::SetUI(int64_t stageId) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    if (!stage) {
        return;
    }
    OrderedSet<int64_t> items;
    AddGroup(items, stage->DropItemGroupNo);
    AddGroup(items, stage->BossDropItemGroupNo);
    // Gold is an amount on the stage row, not a group entry, so it is added by its item id; one
    // positive amount is enough.
    if (stage->DropGold > 0 || stage->BossDropGold > 0) {
        items.Add(GameVariables::GoldItemId);
    }
    // The view reads itemIdList, so it must be filled and sorted before Refresh.
    itemIdList = items.ToVector();
    SortItems(itemIdList);
    StageNameText->SetText(Localization::Dev(stage->Name));
    ItemListView->Refresh(true);
}

void UIDropInfoPopup::OnUpdateItem(int index, UIDropInfoPopupSlot& slot) {
    slot.SetUI(itemIdList[static_cast<size_t>(index)]);
}

}  // namespace ember
