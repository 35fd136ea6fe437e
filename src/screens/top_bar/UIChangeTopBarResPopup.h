#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIChangeTopBarResPopupSlot;
class UIReuseScrollView;

/// Lets the player choose the three resources that the top bar counts. A tap on a place opens a chooser of
/// the currencies that may go there; nothing is stored until the choice is confirmed.
class UIChangeTopBarResPopup : public UIManagedPanel {
public:
    /// Loads the stored choice.
    void SetUI();

    void OnBackBtnClick() override;
    void Bind(Bindings& b) override;

    /// Whether that place (1 to 3) holds its own default, which is this id.
    bool IsAlreadySettedByDefault(int64_t id, int order) const;
    /// Sends every place that shows the resource back to its own default.
    void ChangeDuplicatedIdToDefualt(int64_t resId);

protected:
    void OnCreate() override;

private:
    void RefreshUI();
    void OnChangeBtnClick(UIChangeTopBarResPopupSlot& slot);
    void OnUpdateItem(int index, UIChangeTopBarResPopupSlot& slot);
    int OnGetItemCount() const;
    void OnItemSlotClick(UIChangeTopBarResPopupSlot& itemSlot);
    void OnResetBtnClick();
    void OnConfirmBtnClick();
    bool IsCandidateFor(int64_t id, int slotIndex) const;
    bool HoldsTheDefaults() const;

    std::vector<Ref<UIChangeTopBarResPopupSlot>> SlotList;
    Ref<Node> SelectViewObj;
    Ref<Node> ResetButton;
    Ref<UIReuseScrollView> ItemSlotListView;

    int64_t tempResId1 = 0;
    int64_t tempResId2 = 0;
    int64_t tempResId3 = 0;
    std::vector<int64_t> sortedCostIdList;
    int selectedSlotIndex = 0;
};

}  // namespace ember
