/*
 * Lists the player's pieces that pass the caller's condition and hands a tapped one back before
 * closing. SetUI and Redraw both have Collect rebuild the key list and then refresh the scroll
 * view, which draws each row through OnUpdateSlot. Rows hold keys, not records, so each piece is
 * looked up again when it is drawn.
 */
#include "screens/equipment/UIEquipmentListPopup.h"

#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(UIEquipmentListPopup);

void UIEquipmentListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ScrollView", ScrollView);
}

void UIEquipmentListPopup::OnCreate() {
    ScrollView->Init<UIEquipmentSlot>(this, &UIEquipmentListPopup::OnUpdateSlot,
                                      &UIEquipmentListPopup::sortedDBKeyList);
}

void UIEquipmentListPopup::SetUI(Condition shows, OnEquipmentClick onClick) {
    // Collect reads the condition, so it has to be stored first.
    condition = std::move(shows);
    onEquipmentClick = std::move(onClick);
    Collect();
    ScrollView->Refresh(true);
}

void UIEquipmentListPopup::Redraw() {
    Collect();
    ScrollView->Refresh(false);
}

// All pieces are sorted before any is dropped, so the kept keys stay in order: sorted keys 7, 3, 9
// with 3 refused give 7, 9. An empty condition lists nothing, not everything.
void UIEquipmentListPopup::Collect() {
    EquipmentRules& equipment = UserInfoManager::Instance().Equipment();
    EquipmentRules::EquipmentList pieces = equipment.GetUserEquipmentList();
    equipment.SortEquipmentList(pieces, 0,
                                {EquipmentSortOrderType::RARITY_DES, EquipmentSortOrderType::UPGRADE_DES,
                                 EquipmentSortOrderType::ID_DES});
    sortedDBKeyList.clear();
    for (const UserEquipmentInfo* piece : pieces) {
        if (condition && condition(*piece)) {
            sortedDBKeyList.push_back(piece->DBKey);
        }
    }
}

void UIEquipmentListPopup::OnUpdateSlot(int index, UIEquipmentSlot& slot) {
    const int64_t key = sortedDBKeyList[index];
    if (const UserEquipmentInfo* piece = UserInfoManager::Instance().Equipment().GetEquipment(key)) {
        slot.SetUI(key, piece->ItemId, piece->Upgrade, false,
                   Callback(this, &UIEquipmentListPopup::OnSlotClick), {}, index);
    }
}

void UIEquipmentListPopup::OnSlotClick(UIEquipmentSlot& slot) {
    // The callback is copied so that it stays alive even if it calls SetUI on this picker. It runs
    // before the panel closes, while the slot is still in use.
    if (const OnEquipmentClick callback = onEquipmentClick) {
        callback(slot);
    }
    OnBackBtnClick();
}

}  // namespace ember
