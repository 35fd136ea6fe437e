#pragma once

#include <string>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UICraftingEquipmentOptionPopupSelectView;
class UICraftingEquipmentOptionPopupSlot;

/// Edits a list of wished ability stats, each with the lowest grade that counts, which stop the rerolls. The
/// character and the boss dolls each keep a list under their own key.
class UIAbilityOptionPopup : public UIManagedPanel {
public:
    void SetUI(std::string saveKey);
    void RefreshUI();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnBackBtnClick() override;

private:
    void OnOptionSlotClick(UICraftingEquipmentOptionPopupSlot& slot);
    void OnConfirmBtnClick();

    Ref<UICraftingEquipmentOptionPopupSelectView> SelectView;
    std::vector<Ref<UICraftingEquipmentOptionPopupSlot>> SlotList;
    std::string abilitySaveKey;
};

}  // namespace ember
