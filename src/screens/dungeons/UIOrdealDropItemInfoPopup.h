#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIItemSlot;
class UIReuseScrollView;

/// One floor of the ordeal tower and what its boss drops, each at its middle count.
class UIOrdealDropItemInfoPopupSlot : public Component {
public:
    using OnItemClick = std::function<void(UIItemSlot&)>;

    void SetUI(int64_t stageId, OnItemClick onItemClick);

    void Bind(Bindings& b) override;

private:
    Ref<Text> StageTitleText;
    std::vector<Ref<UIItemSlot>> ItemSlotList;
};

/// The boss drops of every floor of the ordeal tower, opened at the floor to climb next.
class UIOrdealDropItemInfoPopup : public UIManagedPanel {
public:
    void SetUI(int difficulty);

    const std::vector<int64_t>& Stages() const { return sortedStageIdList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateItem(int index, UIOrdealDropItemInfoPopupSlot& slot);

    Ref<UIReuseScrollView> ItemListView;
    std::vector<int64_t> sortedStageIdList;
};

}  // namespace ember
