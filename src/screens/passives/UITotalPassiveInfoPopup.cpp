/*
 * Lists the dark powers and switches an owned one to another of its passives for a cost. A tap
 * travels from the passive's slot through its row to the popup, which remembers the power's id and
 * pushes the acquire popup. That popup's confirmation comes back to `ConfirmChange`, which finds
 * the index of the choice and checks it; `ShowChangeDarkPowerPopup` then makes the change and
 * takes the cost.
 */
#include "screens/passives/UITotalPassiveInfoPopup.h"

#include <algorithm>
#include <array>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/dark_powers/UIDarkPowerAcquirePopup.h"
#include "screens/passives/UIUserPassiveSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId PASSIVE_CHANGED_TEXT{9516};
constexpr float LIST_END = 1.0f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

constexpr int CHOICE_COUNT = 3;

// Null for a type without a table row; both callers check for it.
const UserPassiveInfoData* PassiveRowOf(UserPassiveType type) {
    return TableManager::UserPassiveInfoTable().TryGetValue(static_cast<int64_t>(type));
}

}  // namespace

REGISTER_COMPONENT(UITotalPassiveInfoPopupSlot);

void UITotalPassiveInfoPopupSlot::Bind(Bindings& b) {
    b("LevelText", LevelText);
    b("SlotList", SlotList);
    b("NameTextList", NameTextList);
    b("CheckObjList", CheckObjList);
}

// Nothing is stored before the power's row is found, so after an unknown id the earlier id and
// handler still belong together.
void UITotalPassiveInfoPopupSlot::SetUI(int64_t darkPowerId, OnSlotClickHandler onClick) {
    const DarkPowerInfoData* row = TableManager::DarkPowerInfoTable().TryGetValue(darkPowerId);
    if (!row) {
        return;
    }
    onSlotClick = std::move(onClick);
    DarkPowerId = darkPowerId;
    LevelText->SetText(std::to_string(row->Order));

    for (int i = 0; i < CHOICE_COUNT && i < static_cast<int>(SlotList.size()); ++i) {
        // Declared inside the loop, so that each choice starts from neutral values and can't
        // inherit those of the choice before it.
        UserPassiveType type{};
        int level = 0;
        DarkPowerRules::GetDarkPowerPassiveInfo(darkPowerId, i, type, level);
        SlotList[i]->SetUI(type, level, Callback(this, &UITotalPassiveInfoPopupSlot::OnSlotClick));
        const UserPassiveInfoData* passive = PassiveRowOf(type);
        if (passive && static_cast<size_t>(i) < NameTextList.size()) {
            NameTextList[i]->SetText(Localization::Dev(passive->Name));
        }
    }
    const UserDarkPowerInfo* owned = User().DarkPowers().GetDarkPowerData(darkPowerId);
    for (size_t i = 0; i < CheckObjList.size(); ++i) {
        // Both indexes count from 0: a selected index of 1 marks the second passive alone. A power
        // that isn't owned has no data, so every mark goes off, including those left from the
        // row's earlier use.
        CheckObjList[i]->SetActive(owned && static_cast<int>(i) == owned->SelectedPassiveIndex);
    }
}

void UITotalPassiveInfoPopupSlot::OnSlotClick(UIUserPassiveSlot& slot) {
    // A copy is called, so the running handler survives if it leads to another `SetUI` on this
    // row, which overwrites the member.
    if (const OnSlotClickHandler handler = onSlotClick) {
        handler(DarkPowerId, slot);
    }
}

REGISTER_COMPONENT(UITotalPassiveInfoPopup);

void UITotalPassiveInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("PassiveListView", PassiveListView);
}

void UITotalPassiveInfoPopup::OnCreate() {
    for (const DarkPowerInfoData& row : TableManager::DarkPowerInfoTable().Values()) {
        // Only the address is kept, so the table must leave its rows in place for as long as this
        // popup uses them.
        sortedDarkpowerDataList.push_back(&row);
    }
    // Highest id first: 1, 2, 3 are listed as 3, 2, 1. `OnUpdateItem` indexes this same vector, so
    // a row's index follows this order.
    std::ranges::stable_sort(sortedDarkpowerDataList, std::ranges::greater{}, &DarkPowerInfoData::Id);
    PassiveListView->Init<UITotalPassiveInfoPopupSlot>(this, &UITotalPassiveInfoPopup::OnUpdateItem,
                                                       &UITotalPassiveInfoPopup::sortedDarkpowerDataList);
}

void UITotalPassiveInfoPopup::OnOpen() {
    RefreshUI(true);
}

void UITotalPassiveInfoPopup::RefreshUI(bool reset) {
    PassiveListView->Refresh(reset);
    if (reset) {
        PassiveListView->MoveTo(LIST_END);
    }
}

void UITotalPassiveInfoPopup::Redraw() {
    RefreshUI(false);
}

void UITotalPassiveInfoPopup::OnUpdateItem(int index, UITotalPassiveInfoPopupSlot& slot) {
    slot.SetUI(sortedDarkpowerDataList[index]->Id,
               Callback(this, &UITotalPassiveInfoPopup::OnPassiveSlotClick));
}

void UITotalPassiveInfoPopup::OnPassiveSlotClick(int64_t darkPowerId, UIUserPassiveSlot& slot) {
    // 0 is the id that a row holds until `SetUI` has found its power.
    if (darkPowerId == 0) {
        return;
    }
    // Remembered here because the confirmation hands back only the popup, not the power it was
    // opened for.
    pendingDarkPowerId = darkPowerId;
    PushPanel<UIDarkPowerAcquirePopup>()->SetChangeDarkPowerUI(
        darkPowerId, slot.Type, slot.Level, Callback(this, &UITotalPassiveInfoPopup::ConfirmChange));
}

// The passive is read from the popup at the moment of confirming and turned back into an index. A
// type that isn't among the power's choices ends the change without a notice.
void UITotalPassiveInfoPopup::ConfirmChange(UIDarkPowerAcquirePopup& popup) {
    int index = 0;
    if (!DarkPowerRules::GetDarkPowerSelectedIndexByPassiveType(pendingDarkPowerId, popup.PassiveType,
                                                                index)) {
        return;
    }
    DarkPowerRules& powers = User().DarkPowers();
    ChangeDarkPowerError error = ChangeDarkPowerError::NONE;
    if (!powers.CanChangeDarkPower(pendingDarkPowerId, index, error)) {
        powers.ShowChangeDarkPowerErrorNotice(error);
        return;
    }
    ShowChangeDarkPowerPopup(pendingDarkPowerId, index);
}

// Opens no popup, whatever its name says: it makes the change, announces it, closes the acquire
// popup and then takes the cost. As it is public and can be called without the check in
// `ConfirmChange`, it tests the result of the change itself.
void UITotalPassiveInfoPopup::ShowChangeDarkPowerPopup(int64_t darkPowerId, int selectedIndex) {
    if (!TableManager::ItemInfoTable().TryGetValue(GameVariables::BlueGemItemId)) {
        return;
    }
    UserInfoManager& user = User();
    DarkPowerRules& powers = user.DarkPowers();
    ChangeDarkPowerError error = ChangeDarkPowerError::NONE;
    // Comes before the payment, so a refused change returns without costing anything.
    if (!powers.ChangeDarkPower(darkPowerId, selectedIndex, error)) {
        powers.ShowChangeDarkPowerErrorNotice(error);
        return;
    }
    // Serves the notice alone: without a row the notice is skipped, while the closing and the
    // payment still follow.
    if (const DarkPowerInfoData* row = TableManager::DarkPowerInfoTable().TryGetValue(darkPowerId)) {
        UserPassiveType chosen{};
        int level = 0;
        DarkPowerRules::GetDarkPowerPassiveInfo(row->Id, selectedIndex, chosen, level);
        if (const UserPassiveInfoData* passive = PassiveRowOf(chosen)) {
            UINoticeManager::ShowUserPassiveNotice(
                chosen, Localization::Dev(PASSIVE_CHANGED_TEXT, Localization::Dev(passive->Name)));
        }
    }
    // The acquire popup may not be there, since this method can also be called without it.
    if (const Ref<UIDarkPowerAcquirePopup> popup = UIManagedPanel::Get<UIDarkPowerAcquirePopup>()) {
        popup->OnBackBtnClick();
    }
    user.Items().UseItem(GameVariables::BlueGemItemId, GameVariables::ChangeDarkPowerCost,
                         LogSourceType::passive);
    // Runs after the change, so that the battle power is worked out with the new passive.
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

}  // namespace ember
