/*
 * Fills a reward list from the shared tier table, plus a separate slot for the tier found in the
 * last cached status. OnOpen prepares the sorted copy and the close button once, draws the
 * player's own slot and then refreshes the reused list, which takes its length from OnGetItemCount
 * and the content of a row from OnUpdateItem. Redraw repeats just the player's own slot and leaves
 * the list as it is.
 */
#include "screens/arena/UIArenaRewardInfoPopup.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/arena/Arena.h"
#include "screens/arena/ArenaRewardSlots.h"
#include "screens/items/UIItemSlot.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(UIArenaRewardInfoPopupSlot);
REGISTER_COMPONENT(UIArenaRewardInfoPopup);

void UIArenaRewardInfoPopupSlot::Bind(Bindings& b) {
    b("_tierText", _tierText);
    b("ItemSlotList", _itemSlotList);
    b("ImageTier", _imageTier);
}

UIArenaRewardInfoPopupSlot& UIArenaRewardInfoPopupSlot::SetTextTier(const std::string& text) {
    _tierText->SetText(text);
    return *this;
}

void UIArenaRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_textTier", _textTier);
    b("_imageTier", _imageTier);
    b("_currentTierRewardSlot", _currentTierRewardSlot);
}

void UIArenaRewardInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    _reuseScrollView->Init<UIArenaRewardInfoPopupSlot>(this, &UIArenaRewardInfoPopup::OnUpdateItem,
                                                       &UIArenaRewardInfoPopup::OnGetItemCount);
}

void UIArenaRewardInfoPopup::OnOpen() {
    Init();
    SetUI();
    _reuseScrollView->Refresh(true);
}

void UIArenaRewardInfoPopup::OnClose() {}

void UIArenaRewardInfoPopup::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    // A copy is sorted, so the shared table keeps its own order. std::greater puts the highest
    // tier first: tiers 1, 3, 2 are listed as 3, 2, 1. The stable sort leaves rows of equal tier
    // in table order.
    sortedArenaTierData.assign(SharedData().arenaTierData.begin(), SharedData().arenaTierData.end());
    std::ranges::stable_sort(sortedArenaTierData, std::greater{}, &vantel::ArenaTierData::tier);
    _buttonClose->SetOnClick(this, &UIArenaRewardInfoPopup::OnBackBtnClick);
}

void UIArenaRewardInfoPopup::SetUI() {
    const int position = Player::Arena::LastStatusCache->Tier();
    const vantel::ArenaTierData* tier = ArenaRewardSlots::TierAt(position);
    // With no row for the position, the name and badge keep what they showed before, and the
    // reward slots below are given bundle -1.
    if (tier) {
        _textTier->SetText(ArenaRewardSlots::TierName(*tier));
        ArenaRewardSlots::ShowTierBadge(*tier, *_imageTier);
    }
    ArenaRewardSlots::ShowMailBundle(_currentTierRewardSlot->ItemSlotList(), tier ? tier->mailBundleId : -1);
}

int UIArenaRewardInfoPopup::OnGetItemCount() const {
    return static_cast<int>(SharedData().arenaTierData.size());
}

void UIArenaRewardInfoPopup::OnUpdateItem(int index, UIArenaRewardInfoPopupSlot& slot) {
    // Slots are reused: one switched off here for an index outside the sorted copy has to be
    // switched on again below when it gets a valid row.
    if (index < 0 || static_cast<size_t>(index) >= sortedArenaTierData.size()) {
        slot.GetNode().SetActive(false);
        return;
    }
    const vantel::ArenaTierData& tier = sortedArenaTierData[index];
    slot.GetNode().SetActive(true);
    slot.SetTextTier(ArenaRewardSlots::TierName(tier));
    ArenaRewardSlots::ShowTierBadge(tier, *slot.ImageTier());
    ArenaRewardSlots::ShowMailBundle(slot.ItemSlotList(), tier.mailBundleId);
}

}  // namespace ember
