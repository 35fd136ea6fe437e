#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;
class UIEquipmentInfoPopupStatSlot;
class UIReuseScrollView;

/// One row of a rune's options: its own, or those that one inheritance brought, with the undo of that
/// inheritance, or which later ones must go first.
class UIRemoveInheritRuneStatPopupSlot : public Component {
public:
    using SlotHandler = std::function<void(UIRemoveInheritRuneStatPopupSlot&)>;

    void SetUI(int inheritIndex, std::vector<StatData> statList, SlotHandler onClick, int64_t dbKey);
    void OnRemoveBtnClick();

    /// -1 for the rune's own options.
    int InheritIndex = -1;
    /// The rows as shown: an inherited set at the share that its place gives.
    const std::vector<StatData>& SortedStatList() const { return sortedStatList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void ShowUndoOrOrder(int64_t dbKey);
    void OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row);
    int OnGetStatCount() const { return static_cast<int>(sortedStatList.size()); }

    Ref<Text> _textLimitBreak;
    Ref<Text> _textLevel;
    Ref<Node> DefaultOptionTitleTextObj;
    Ref<UIButton> RemoveOptionBtn;
    Ref<UIReuseScrollView> StatListView;
    std::vector<StatData> sortedStatList;
    SlotHandler onClick;
};

/// A rune's own options and each inheritance that it took in, of which one can be undone for part of its
/// gold back. Past the fifteenth, the latest limit break goes first.
class UIRemoveInheritRuneStatPopup : public UIManagedPanel {
public:
    void SetUI(int64_t dbKey);
    void RefreshUI(bool reset);
    void OnCancelInheritBtnClick(UIRemoveInheritRuneStatPopupSlot& slot);
    void CancelInheritLevel(int index);

    int64_t DBKey = 0;
    const std::vector<std::vector<StatData>>& SortedDataList() const { return sortedDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateSlot(int index, UIRemoveInheritRuneStatPopupSlot& slot);
    int OnGetSlotCount() const { return static_cast<int>(sortedDataList.size()); }

    Ref<Node> EmptyObj;
    Ref<UIReuseScrollView> ScrollList;
    std::vector<std::vector<StatData>> sortedDataList;
};

}  // namespace ember
