#pragma once

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIReuseScrollView;
class ViewBeastDemonSlot;

/// One promotion of the combination table: its two kinds of material and what they make.
class ViewBeastDemonCombineTreeListSlot : public Component {
public:
    ViewBeastDemonCombineTreeListSlot& SetActive(bool flag);

    Ref<ViewBeastDemonSlot> ViewBeastDemonSlotLeft;
    Ref<ViewBeastDemonSlot> ViewBeastDemonSlotRight;
    Ref<ViewBeastDemonSlot> ViewBeastDemonSlotResult;
    /// The "+" between the two materials, shown only when there are two.
    Ref<Node> _plusMark;

    void Bind(Bindings& b) override;
};

/// Which two kinds of material make which result, for every promotion.
class UIBeastDemonCombineTreeLIstPopup : public UIManagedPanel {
public:
    void Open();
    void SetUI() { RefreshUI(false); }
    void RefreshUI(bool reset);
    int OnGetBeastDemonCount() const;

    void Bind(Bindings& b) override;

private:
    void Init();
    void OnUpdateBeastDemonList(int index, ViewBeastDemonCombineTreeListSlot& row);

    Ref<UIReuseScrollView> _listView;
    bool _isInitialized = false;
};

}  // namespace ember
