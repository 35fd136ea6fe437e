#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIDarkPowerAcquirePopup;
class UIReuseScrollView;
class UIUserPassiveSlot;
struct DarkPowerInfoData;

/// One dark power of the overview: its three passives, with a mark on the one chosen for an owned step.
class UITotalPassiveInfoPopupSlot : public Component {
public:
    using OnSlotClickHandler = std::function<void(int64_t darkPowerId, UIUserPassiveSlot& slot)>;

    void SetUI(int64_t darkPowerId, OnSlotClickHandler onClick);
    void OnSlotClick(UIUserPassiveSlot& slot);

    int64_t DarkPowerId = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Text> LevelText;
    std::vector<Ref<UIUserPassiveSlot>> SlotList;
    std::vector<Ref<Text>> NameTextList;
    std::vector<Ref<Node>> CheckObjList;
    OnSlotClickHandler onSlotClick;
};

/// Every dark power with its three passives. An owned step can be switched to another of its passives for
/// blue gems.
class UITotalPassiveInfoPopup : public UIManagedPanel {
public:
    void RefreshUI(bool reset);
    void ShowChangeDarkPowerPopup(int64_t darkPowerId, int selectedIndex);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// Which powers are owned and which of their passives is chosen; the list keeps its place.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UITotalPassiveInfoPopupSlot& slot);
    void OnPassiveSlotClick(int64_t darkPowerId, UIUserPassiveSlot& slot);
    void ConfirmChange(UIDarkPowerAcquirePopup& popup);

    Ref<UIReuseScrollView> PassiveListView;
    std::vector<const DarkPowerInfoData*> sortedDarkpowerDataList;
    int64_t pendingDarkPowerId = 0;
};

}  // namespace ember
