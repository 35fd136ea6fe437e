#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct FixedBoxData;
}

struct DropItemData;
class DemonDealQuantityController;
class Text;
class UIReuseScrollView;
class ViewBeastDemonSlot;

/// A cage of beast demons that the player opens: which of its beast demons to take and how many cages.
/// The server opens only cages held; a refusal keeps the popup and says so.
class UISelectBeastDemonInventoryPopup : public UIManagedPanel {
public:
    using OpenedCallback = std::function<void()>;

    /// Whether the item is one of the cages that this popup opens.
    static bool Opens(int64_t itemId);

    void Open(int64_t itemId, OpenedCallback callback);
    void SetUI();

    int MinQuantity() const { return _minQuantity; }
    int MaxQuantity() const { return _maxQuantity; }
    int SelectedIndex() const { return _selectIndex; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The most cages that can be opened, from those held; the chosen beast demon, the list's place and the
    /// chosen amount stay, an amount at the most following the most.
    void Redraw() override;

private:
    /// The amount is a 32-bit count: a larger stock opens at most that many at once.
    int MostThatOpen() const;
    void Initialize();
    void Refresh();
    void SetAmountText(int amount);
    void OnUpdateBeastDemon(int index, ViewBeastDemonSlot& slot);
    int OnGetBeastDemonCount() const;
    void OnTapRow(int index);
    void OnUseBtnClick();
    Task<> OpenBoxAsync();
    void ShowRewards(const std::vector<DropItemData>& rewards);

    Ref<Node> _textEmpty;
    Ref<UIReuseScrollView> _beastDemonListView;
    Ref<Text> _textTitle;
    Ref<Text> _textAmount;
    Ref<DemonDealQuantityController> _quantityController;

    const vantel::FixedBoxData* _fixedBoxData = nullptr;
    int64_t _itemId = 0;
    OpenedCallback _callback;
    int _selectIndex = -1;
    int _minQuantity = 1;
    int _maxQuantity = 1;
    bool _isInitialized = false;
};

}  // namespace ember
