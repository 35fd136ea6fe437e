/*
 * Lists the soldiers marked for display and passes the tapped card to the action given to SetUI.
 * The ids are collected once on creation, and OnUpdateSlot fills a card from its index. A tap runs
 * from the card's stored callback to the popup, which closes itself before it calls that action.
 */
#include "screens/soldiers/UISoldierListPopup.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "tables/TableManager.h"
#include "tables/rows/SoldierRows.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(UISoldierSlot);

void UISoldierSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("LockObj", LockObj);
    b("SlotReddot", SlotReddot);
    b.Handler("OnSlotClick", &UISoldierSlot::OnSlotClick);
}

void UISoldierSlot::SetUI(int64_t soldierId, ClickAction click) {
    CurSoldierId = soldierId;
    onClick = std::move(click);
    // Without a row the card keeps its former sprite, while the lock and the red dot are still
    // updated.
    if (const SoldierInfoData* row = TableManager::SoldierInfoTable().GetValue(soldierId)) {
        ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_SOLDIER, row->IconResName);
    }
    UserInfoManager& user = UserInfoManager::Instance();
    LockObj->SetActive(!user.Soldiers().HasSoldier(soldierId));
    SlotReddot->Show(user.SoulStones().NeedGachaSoulstone(soldierId));
}

void UISoldierSlot::OnSlotClick() {
    // Runs a copy, since the action may lead to SetUI on this same card and replace onClick while
    // it is being executed.
    if (const ClickAction action = onClick) {
        action(*this);
    }
}

REGISTER_COMPONENT(UISoldierListPopup);

void UISoldierListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ScrollView", ScrollView);
}

void UISoldierListPopup::OnCreate() {
    for (const SoldierInfoData& row : TableManager::SoldierInfoTable().Values()) {
        if (row.IsShow) {
            // Nothing sorts the ids here, so the cards follow the order in which the table yields
            // its rows.
            sortedIdList.push_back(row.Id);
        }
    }
    ScrollView->Init<UISoldierSlot>(this, &UISoldierListPopup::OnUpdateSlot,
                                    &UISoldierListPopup::sortedIdList);
}

void UISoldierListPopup::SetUI(UISoldierSlot::ClickAction onSlotClickAction) {
    onSlotClick = std::move(onSlotClickAction);
    ScrollView->Refresh(true);
}

void UISoldierListPopup::Redraw() {
    ScrollView->Refresh(false);
}

void UISoldierListPopup::OnUpdateSlot(int index, UISoldierSlot& slot) {
    // The index is used unchecked and must stay below the size of sortedIdList.
    slot.SetUI(sortedIdList[index], Callback(this, &UISoldierListPopup::OnSlotClick));
}

void UISoldierListPopup::OnSlotClick(UISoldierSlot& slot) {
    // The popup is only closed, not destroyed, so the card outlives it.
    const UISoldierSlot::ClickAction action = onSlotClick;
    // The action was copied beforehand, so it stays valid whatever closing or a later SetUI does
    // to the member.
    OnBackBtnClick();
    if (action) {
        action(slot);
    }
}

}  // namespace ember
