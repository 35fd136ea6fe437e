#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIItemSlot;
class Text;
class UIReuseScrollView;

/// One item that a stage can drop: its icon and its name.
class UIDropInfoPopupSlot : public Component {
public:
    void SetUI(int64_t itemId);

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> ItemSlot;
    Ref<Text> NameText;
};

/// Every item that a stage can drop, the best first.
class UIDropInfoPopup : public UIManagedPanel {
public:
    void SetUI(int64_t stageId);

    const std::vector<int64_t>& ItemIds() const { return itemIdList; }

    /// Higher grade first, then the lower type, then the higher id.
    static void SortItems(std::vector<int64_t>& itemIds);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateItem(int index, UIDropInfoPopupSlot& slot);

    Ref<Text> StageNameText;
    Ref<UIReuseScrollView> ItemListView;
    std::vector<int64_t> itemIdList;
};

}  // namespace ember
