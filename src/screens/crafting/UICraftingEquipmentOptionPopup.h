#pragma once

#include <cstdint>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UICraftingEquipmentOptionPopupSelectView;
class UICraftingEquipmentOptionPopupSlot;

/// The wished crafted options, each a stat with the lowest grade that counts, at which crafting asks before
/// it rolls again and auto crafting stops. One list serves all equipment; the rows that the piece shown can
/// never get are marked.
class UICraftingEquipmentOptionPopup : public UIManagedPanel {
public:
    void SetUI(int64_t itemId);
    void RefreshUI();

    void OnOptionSlotClick(UICraftingEquipmentOptionPopupSlot& slot);
    void OnConfirmBtnClick();

    int64_t EquipmentId = 0;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnBackBtnClick() override;

private:
    Ref<UICraftingEquipmentOptionPopupSelectView> SelectView;
    std::vector<Ref<UICraftingEquipmentOptionPopupSlot>> SlotList;
};

}  // namespace ember
