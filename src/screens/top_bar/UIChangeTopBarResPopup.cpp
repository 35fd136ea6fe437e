/*
 * Lets three places of the top bar be reassigned, working on three temporary ids that reach
 * storage only on confirmation. SetUI copies the stored ids in, and RefreshUI redraws the places
 * from them after every change. A tap on a place records its index, gathers the currencies that
 * may go there and opens the chooser, whose list view draws its rows through OnUpdateItem and
 * OnGetItemCount. A tap in the chooser first moves the chosen currency out of any other place,
 * then writes it into the recorded one.
 */
#include "screens/top_bar/UIChangeTopBarResPopup.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "player/options/SavedOptions.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/top_bar/UIChangeTopBarResPopupSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId SAVED_TEXT{10583};
// Two countings are in use: selectedSlotIndex and the local arrays run from 0 to 2, while
// DefaultOf and IsAlreadySettedByDefault take an order from 1 to 3.
constexpr int PLACES = 3;

/// The default of a place, from 1 to 3; 0 for any other.
int64_t DefaultOf(int order) {
    switch (order) {
        case 1:
            return GameVariables::DefaultTopBarResId1;
        case 2:
            return GameVariables::DefaultTopBarResId2;
        case 3:
            return GameVariables::DefaultTopBarResId3;
        default:
            return 0;
    }
}

bool IsTopBarCurrency(const ItemInfoData& item) {
    return item.Type == ItemType::COST && item.IsOnCurrencyPanel;
}

}  // namespace

REGISTER_COMPONENT(UIChangeTopBarResPopup);

void UIChangeTopBarResPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotList", SlotList);
    b("SelectViewObj", SelectViewObj);
    b("ResetButton", ResetButton);
    b("ItemSlotListView", ItemSlotListView);
    b.Handler("OnResetBtnClick", &UIChangeTopBarResPopup::OnResetBtnClick);
    b.Handler("OnConfirmBtnClick", &UIChangeTopBarResPopup::OnConfirmBtnClick);
}

void UIChangeTopBarResPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The count and the rows both read sortedCostIdList, so the list view has to be refreshed
    // after that vector is refilled.
    ItemSlotListView->Init<UIChangeTopBarResPopupSlot>(this, &UIChangeTopBarResPopup::OnUpdateItem,
                                                       &UIChangeTopBarResPopup::OnGetItemCount);
}

void UIChangeTopBarResPopup::SetUI() {
    // A chooser left open from an earlier use would otherwise cover the freshly loaded places.
    SelectViewObj->SetActive(false);
    const TopBarResIds stored = CommonGame::GetTopBarResId();
    tempResId1 = stored[0];
    tempResId2 = stored[1];
    tempResId3 = stored[2];
    RefreshUI();
}

void UIChangeTopBarResPopup::RefreshUI() {
    const int64_t ids[] = {tempResId1, tempResId2, tempResId3};
    for (size_t i = 0; i < SlotList.size() && i < std::size(ids); ++i) {
        SlotList[i]->SetUI(ids[i], [this](UIChangeTopBarResPopupSlot& slot) { OnChangeBtnClick(slot); });
    }
    // Nothing to put back while every place holds its default.
    ResetButton->GetComponent<Button>()->SetInteractable(!HoldsTheDefaults());
}

bool UIChangeTopBarResPopup::HoldsTheDefaults() const {
    return tempResId1 == DefaultOf(1) && tempResId2 == DefaultOf(2) && tempResId3 == DefaultOf(3);
}

bool UIChangeTopBarResPopup::IsAlreadySettedByDefault(int64_t id, int order) const {
    // The leading 0 lets the order from 1 to 3 index the array directly. Any other order has a
    // fallback of 0, and the test below then stops before it reads the array.
    const int64_t held[] = {0, tempResId1, tempResId2, tempResId3};
    const int64_t fallback = DefaultOf(order);
    return fallback != 0 && id == fallback && held[order] == fallback;
}

void UIChangeTopBarResPopup::ChangeDuplicatedIdToDefualt(int64_t resId) {
    // The ids are copied before any place is written, so each decision below rests on the state
    // before the tap.
    const int64_t held[] = {tempResId1, tempResId2, tempResId3};
    const bool choosing = selectedSlotIndex >= 0 && selectedSlotIndex < PLACES;
    int64_t* places[] = {&tempResId1, &tempResId2, &tempResId3};
    for (int index = 0; index < PLACES; ++index) {
        if (held[index] != resId) {
            continue;
        }
        const int64_t fallback = DefaultOf(index + 1);
        // A default that a place other than the chosen one shows would appear twice:
        // the place takes what the chosen place gives up instead.
        const bool shownElsewhere = std::ranges::any_of(std::views::iota(0, PLACES), [&](int other) {
            // With defaults A, B, C and places holding B, A, C, choosing A for the third place
            // hits the second. Its default B is already shown by the first, so it takes C, which
            // the third gives up, and the result is B, C, A.
            return other != index && other != selectedSlotIndex && held[other] == fallback;
        });
        *places[index] = shownElsewhere && choosing ? held[selectedSlotIndex] : fallback;
    }
}

bool UIChangeTopBarResPopup::IsCandidateFor(int64_t id, int slotIndex) const {
    const int64_t held[] = {tempResId1, tempResId2, tempResId3};
    if (id == held[slotIndex]) {
        return false;
    }
    // A place that holds its own default has nothing else to fall back to, so taking that currency
    // would leave it shown twice. A currency that another place holds without it being that
    // place's default stays on offer.
    for (int order = 1; order <= PLACES; ++order) {
        if (order != slotIndex + 1 && IsAlreadySettedByDefault(id, order)) {
            return false;
        }
    }
    return true;
}

void UIChangeTopBarResPopup::OnChangeBtnClick(UIChangeTopBarResPopupSlot& slot) {
    sortedCostIdList.clear();
    const auto place = std::ranges::find(SlotList, Ref(&slot));
    if (place == SlotList.end()) {
        return;
    }
    // Recorded before the table is walked, since it decides the candidates, and read again when a
    // currency is tapped.
    selectedSlotIndex = static_cast<int>(place - SlotList.begin());

    for (const auto& [id, item] : TableManager::ItemInfoTable()) {
        if (IsTopBarCurrency(item) && IsCandidateFor(id, selectedSlotIndex)) {
            sortedCostIdList.push_back(id);
        }
    }
    SelectViewObj->SetActive(true);
    ItemSlotListView->Refresh(true);
}

void UIChangeTopBarResPopup::OnUpdateItem(int index, UIChangeTopBarResPopupSlot& slot) {
    slot.SetUI(sortedCostIdList[index],
               [this](UIChangeTopBarResPopupSlot& chosen) { OnItemSlotClick(chosen); });
}

int UIChangeTopBarResPopup::OnGetItemCount() const {
    return static_cast<int>(sortedCostIdList.size());
}

void UIChangeTopBarResPopup::OnItemSlotClick(UIChangeTopBarResPopupSlot& itemSlot) {
    // The chooser is still open here, so this closes only the chooser and leaves the popup in
    // place.
    OnBackBtnClick();
    const int64_t id = itemSlot.ItemId();
    // Runs before the chosen place is written: it needs the id that place gives up, and a place
    // already holding the new id would itself count as a duplicate.
    ChangeDuplicatedIdToDefualt(id);
    int64_t* places[] = {&tempResId1, &tempResId2, &tempResId3};
    if (selectedSlotIndex >= 0 && selectedSlotIndex < PLACES) {
        *places[selectedSlotIndex] = id;
    }
    RefreshUI();
}

void UIChangeTopBarResPopup::OnResetBtnClick() {
    tempResId1 = DefaultOf(1);
    tempResId2 = DefaultOf(2);
    tempResId3 = DefaultOf(3);
    RefreshUI();
}

void UIChangeTopBarResPopup::OnConfirmBtnClick() {
    // The temporary ids are stored only here; leaving without confirming drops them, as the next
    // SetUI loads the stored ones over them.
    CommonGame::SaveTopBarResId({tempResId1, tempResId2, tempResId3});
    // The main screen's bar counts the new choice at once, as it would when set up afresh.
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->SetTopStatusBar();
    }
    OnBackBtnClick();
    UINoticeManager::ShowDefaultNotice(SAVED_TEXT);
}

void UIChangeTopBarResPopup::OnBackBtnClick() {
    // Going back takes two steps while the chooser is open: the first hides it, the next reaches
    // the base panel.
    if (SelectViewObj->ActiveSelf()) {
        SelectViewObj->SetActive(false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

}  // namespace ember
