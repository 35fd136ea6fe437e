/*
 * Shows the saved wished options as a fixed set of rows and lets a tap on a row open a picker over
 * them. The saved list is the single source of what is drawn: a choice is written to it first, and
 * RefreshUI then reads it back. Nothing waits for the confirm button, which merely closes. The
 * item id must be set before RefreshUI, as it decides which rows get the mark of a stat that
 * cannot be had.
 */
#include "screens/crafting/UICraftingEquipmentOptionPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/crafting/CraftingRules.h"
#include "screens/crafting/UICraftingEquipmentOptionPopupSelectView.h"
#include "screens/crafting/UICraftingEquipmentOptionPopupSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

namespace ember {
namespace {

constexpr TextId EMPTY_ROW_TEXT{9458};

}  // namespace

REGISTER_COMPONENT(UICraftingEquipmentOptionPopup);

void UICraftingEquipmentOptionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SelectView", SelectView);
    b("SlotList", SlotList);
    b.Handler("OnConfirmBtnClick", &UICraftingEquipmentOptionPopup::OnConfirmBtnClick);
}

void UICraftingEquipmentOptionPopup::SetUI(int64_t itemId) {
    EquipmentId = itemId;
    RefreshUI();
}

void UICraftingEquipmentOptionPopup::RefreshUI() {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(EquipmentId);
    if (!item) {
        return;
    }
    std::vector<CraftingOptionData> options = CommonGame::GetSavedCraftingOptionList();
    // On first use the list gets one default entry for each row, so that a later choice overwrites
    // the entry at its row's index.
    if (options.empty()) {
        options.resize(SlotList.size());
        CommonGame::SaveCraftingOptionList(options);
    }
    const OrderedSet<StatType> available =
        UserInfoManager::Instance().Crafting().GetAvailableCraftingStatTypeByItemType(item->Type);
    const auto onClick = Callback(this, &UICraftingEquipmentOptionPopup::OnOptionSlotClick);
    for (size_t i = 0; i < SlotList.size(); ++i) {
        const int index = static_cast<int>(i);
        // A saved list shorter than the rows reads as empty rows at the end.
        if (i < options.size() && options[i].Type != StatType::NONE) {
            SlotList[i]->SetUI(index, options[i].Type, options[i].Grade, onClick);
            // This must follow SetUI, which leaves the mark as it was.
            SlotList[i]->SetNotUsedStatText(!available.Contains(options[i].Type));
        } else {
            SlotList[i]->SetEmptyUI(index, Localization::Dev(EMPTY_ROW_TEXT), onClick);
        }
    }
}

void UICraftingEquipmentOptionPopup::OnOptionSlotClick(UICraftingEquipmentOptionPopupSlot& slot) {
    // The index is copied because the choice arrives later, when the tapped row may have been
    // redrawn.
    const int index = slot.Index;
    SelectView->ShowCraftOption(slot.CurStatType, CommonGame::GetSavedCraftingOptionList(),
                                Callback(this, [this, index](CraftingOptionData chosen) {
                                    std::vector<CraftingOptionData> saved =
                                        CommonGame::GetSavedCraftingOptionList();
                                    // An index past the end adds an entry instead of writing
                                    // outside the list.
                                    if (index < static_cast<int>(saved.size())) {
                                        saved[index] = chosen;
                                    } else {
                                        saved.push_back(chosen);
                                    }
                                    CommonGame::SaveCraftingOptionList(saved);
                                    RefreshUI();
                                }));
}

void UICraftingEquipmentOptionPopup::OnConfirmBtnClick() {
    OnBackBtnClick();
}

// The panel is kept between openings, and every panel may have been closed over an open picker.
void UICraftingEquipmentOptionPopup::OnOpen() {
    SelectView->GetNode().SetActive(false);
}

void UICraftingEquipmentOptionPopup::OnBackBtnClick() {
    // Back closes one layer at a time: the picker first, the popup at the next press.
    if (SelectView->GetNode().ActiveSelf()) {
        SelectView->GetNode().SetActive(false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

}  // namespace ember
