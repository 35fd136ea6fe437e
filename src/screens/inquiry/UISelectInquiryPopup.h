#pragma once

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIReuseScrollView;
class ViewISelectInquiryBtn;

/// The kinds of support inquiry, to choose one before writing it.
class UISelectInquiryPopup : public UIManagedPanel {
public:
    /// Chooses the first kind and shows the popup.
    void Open();
    void Init();
    void OnNextClick();

    int CurIndex() const { return _curIndex; }

    void Bind(Bindings& b) override;

private:
    int OnGetItemCount() const;
    void OnUpdateItem(int index, ViewISelectInquiryBtn& row);
    void Select(int index);

    Ref<Node> _buttonClose;
    Ref<Node> _buttonNext;
    Ref<UIReuseScrollView> _uIReuseScrollView;
    bool InitOnce = false;
    int _curIndex = 0;
};

}  // namespace ember
