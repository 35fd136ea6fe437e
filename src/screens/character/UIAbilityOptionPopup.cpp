/*
 * Edits the list of ability options saved under one key. SetUI stores that key, which every later
 * read and save uses, so it must come before any tap on a row. A tapped row opens SelectView with
 * the current list; the option chosen there goes into a freshly read list, which is saved at once
 * and drawn again. The confirm button therefore has nothing left to save.
 */
#include "screens/character/UIAbilityOptionPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "player/options/SavedOptions.h"
#include "screens/crafting/UICraftingEquipmentOptionPopupSelectView.h"
#include "screens/crafting/UICraftingEquipmentOptionPopupSlot.h"

namespace ember {

namespace {

constexpr TextId EMPTY_ROW_TEXT{9458};

}  // namespace

REGISTER_COMPONENT(UIAbilityOptionPopup);

void UIAbilityOptionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SelectView", SelectView);
    b("SlotList", SlotList);
    b.Handler("OnConfirmBtnClick", &UIAbilityOptionPopup::OnConfirmBtnClick);
}

void UIAbilityOptionPopup::SetUI(std::string saveKey) {
    abilitySaveKey = std::move(saveKey);
    RefreshUI();
}

void UIAbilityOptionPopup::RefreshUI() {
    std::vector<CraftingOptionData> options = CommonGame::GetSavedAbilityOptionList(abilitySaveKey);
    // A key with no list yet gets one default option for each row, saved at once, so that a choice
    // can replace the entry of its own row. Without it, a first choice on index 2 would be pushed
    // to entry 0.
    if (options.empty()) {
        options.resize(SlotList.size());
        CommonGame::SaveAbilityOptionDataList(abilitySaveKey, options);
    }
    const auto onClick = Callback(this, &UIAbilityOptionPopup::OnOptionSlotClick);
    for (size_t i = 0; i < SlotList.size(); ++i) {
        const int index = static_cast<int>(i);
        if (i < options.size() && options[i].Type != StatType::NONE) {
            SlotList[i]->SetUI(index, options[i].Type, options[i].Grade, onClick);
        } else {
            SlotList[i]->SetEmptyUI(index, Localization::Dev(EMPTY_ROW_TEXT), onClick);
        }
    }
}

void UIAbilityOptionPopup::OnOptionSlotClick(UICraftingEquipmentOptionPopupSlot& slot) {
    const int index = slot.Index;
    const std::vector<CraftingOptionData> options = CommonGame::GetSavedAbilityOptionList(abilitySaveKey);
    SelectView->ShowAbilityOption(
        slot.CurStatType, options, Callback(this, [this, index](CraftingOptionData chosen) {
            std::vector<CraftingOptionData> saved = CommonGame::GetSavedAbilityOptionList(abilitySaveKey);
            if (index < static_cast<int>(saved.size())) {
                saved[index] = chosen;
            } else {
                // A list shorter than the rows grows at its end: with 3 entries saved, a choice on
                // index 5 becomes entry 3.
                saved.push_back(chosen);
            }
            CommonGame::SaveAbilityOptionDataList(abilitySaveKey, saved);
            RefreshUI();
        }));
}

void UIAbilityOptionPopup::OnConfirmBtnClick() {
    // With the picker open this closes only the picker; the next press closes the popup.
    OnBackBtnClick();
}

// The panel is kept between openings, and every panel may have been closed over an open picker.
void UIAbilityOptionPopup::OnOpen() {
    SelectView->GetNode().SetActive(false);
}

void UIAbilityOptionPopup::OnBackBtnClick() {
    if (SelectView->GetNode().ActiveSelf()) {
        SelectView->GetNode().SetActive(false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

}  // namespace ember
