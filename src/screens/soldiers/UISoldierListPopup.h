#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class UIReddot;
class UIReuseScrollView;

/// A soldier's portrait in the list: locked until it is owned, with a red dot while its stones are worth
/// drawing.
class UISoldierSlot : public Component {
public:
    using ClickAction = std::function<void(UISoldierSlot&)>;

    void SetUI(int64_t soldierId, ClickAction click);
    void OnSlotClick();

    int64_t CurSoldierId = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Node> LockObj;
    Ref<UIReddot> SlotReddot;

    ClickAction onClick;
};

/// Every listed soldier, from which the info panel takes the one to show.
class UISoldierListPopup : public UIManagedPanel {
public:
    void SetUI(UISoldierSlot::ClickAction onSlotClickAction);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// Which soldiers are held and which can summon stones; the list keeps its place.
    void Redraw() override;

private:
    void OnUpdateSlot(int index, UISoldierSlot& slot);
    void OnSlotClick(UISoldierSlot& slot);

    Ref<UIReuseScrollView> ScrollView;
    UISoldierSlot::ClickAction onSlotClick;
    std::vector<int64_t> sortedIdList;
};

}  // namespace ember
