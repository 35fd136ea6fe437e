#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

struct ItemInfoData;
class UIItemSlot;
class UIReuseScrollView;

/// Picks one of the given scrolls among those the player holds; a tap hands its id back.
class UISelectOrbScrollInventoryPopup : public UIManagedPanel {
public:
    using ScrollCallback = std::function<void(int64_t)>;

    /// Finds the picker and opens it.
    static void OpenPicker(std::vector<int> scrollItemIds, ScrollCallback callback);

    void Open(std::vector<int> scrollItemIds, ScrollCallback callback);

    const std::vector<const ItemInfoData*>& Listed() const { return _itemInfoDatas; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The given scrolls that are held, with their counts; the list keeps its place.
    void Redraw() override;

private:
    /// `reset` puts the list at its top, as an opening does.
    void ShowList(bool reset);
    void OnUpdateScroll(int index, UIItemSlot& slot);
    int OnGetScrollCount() const { return static_cast<int>(_itemInfoDatas.size()); }
    void OnPick(int64_t itemId);

    Ref<Node> _textEmpty;
    Ref<UIReuseScrollView> _scrollListView;

    std::vector<const ItemInfoData*> _itemInfoDatas;
    std::vector<int> _scrollItemIds;
    ScrollCallback _callback;
    bool _isInitialized = false;
};

}  // namespace ember
