#pragma once

#include <vector>

#include "tables/types/StatType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class UIReuseScrollView;
class ViewOptionListSlot;

/// Which options a rune must carry to be upgraded in bulk: a row for every stat that a rune can have, and a
/// last row for all of them. Each click is kept on the device at once.
class UIUpgradeRuneOptionPopup : public UIManagedPanel {
public:
    void Init();
    void SetUI() { RefreshUI(); }
    void RefreshUI();
    void SetData();

    const std::vector<StatType>& StatList() const { return _statList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    int OnGetItemCount() const { return static_cast<int>(_statList.size()) + 1; }
    void OnUpdateItemList(int index, ViewOptionListSlot& slot);

    Ref<Button> _buttonClose;
    Ref<UIReuseScrollView> _optionListView;
    std::vector<StatType> _statList;
    bool _isInitialized = false;
};

}  // namespace ember
