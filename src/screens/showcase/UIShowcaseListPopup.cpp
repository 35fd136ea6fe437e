/*
 * Lists the showcase cases in order of id, each with its name and a red dot if a piece could be
 * placed there. The ids are gathered once on creation, while SetUI supplies the dots and the
 * callback that every slot passes its case id to when clicked.
 */
#include "screens/showcase/UIShowcaseListPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(UIShowcaseListPopupSlot);
REGISTER_COMPONENT(UIShowcaseListPopup);

void UIShowcaseListPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("NameText", NameText);
    b("Reddot", Reddot);
    b.Handler("OnSelectBtnClick", &UIShowcaseListPopupSlot::OnSelectBtnClick);
}

void UIShowcaseListPopupSlot::SetUI(int id, bool showsReddot, std::function<void(int)> action) {
    groupId = id;
    onClick = std::move(action);
    const auto* rows = TableManager::CachedShowcaseInfoTable().GetValue(id);
    // An unknown case or one without rows gets an empty name, which also clears the name left by a
    // reused slot.
    NameText->SetText(rows && !rows->empty() ? Localization::Dev(rows->front()->GroupName) : "");
    Reddot->Show(showsReddot);
}

void UIShowcaseListPopupSlot::OnSelectBtnClick() {
    if (onClick) {
        onClick(groupId);
    }
}

void UIShowcaseListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ListView", ListView);
}

void UIShowcaseListPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    for (const int groupId : TableManager::CachedShowcaseInfoTable().Keys()) {
        sortedGroupIdList.push_back(groupId);
    }
    // Sorted so that the order on screen does not depend on the order of the table's keys.
    std::ranges::sort(sortedGroupIdList);
    ListView->Init<UIShowcaseListPopupSlot>(this, &UIShowcaseListPopup::OnUpdateItem,
                                            &UIShowcaseListPopup::sortedGroupIdList);
}

void UIShowcaseListPopup::SetUI(const UIShowcaseInfoPanel::RegistableMap& registable,
                                std::function<void(int)> onSelect) {
    registableEquipmentMap = registable;
    onSelectShowcase = std::move(onSelect);
    ListView->Refresh(false);
}

void UIShowcaseListPopup::Redraw() {
    // Only the dots are collected anew; the case ids and the callback from SetUI stay as they are.
    registableEquipmentMap = UIShowcaseInfoPanel::CollectRegistable();
    ListView->Refresh(false);
}

void UIShowcaseListPopup::OnUpdateItem(int index, UIShowcaseListPopupSlot& slot) {
    const int groupId = sortedGroupIdList[index];
    const OrderedSet<int64_t>* candidates = registableEquipmentMap.Find(groupId);
    slot.SetUI(groupId, candidates && !candidates->empty(), onSelectShowcase);
}

}  // namespace ember
