#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

class UIReddotOptionPopupSlot;
class UIReuseScrollView;

/// The red dots that the player may switch off one kind at a time, besides the options' switch for them all.
class UIReddotOptionPopup : public UIManagedPanel {
public:
    void SetUI();
    void RefreshUI(bool reset);
    void OnTurnOnAllBtnClick();
    void OnTurnOffAllBtnClick();

    const std::vector<ReddotType>& SortedReddotList() const { return sortedReddotList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// Each kind's switch as the options hold it; the list keeps its place.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIReddotOptionPopupSlot& slot);
    void SetAll(bool option);

    Ref<UIReuseScrollView> SlotListView;
    std::vector<ReddotType> sortedReddotList;
};

}  // namespace ember
