#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Node;
class UIGuildMarkIcon;
class UISelectShockTroopMarkPopup;
class UIShockTroopPanel;

/// The colour picker of one layer of the troop mark editor. Its confirm hands the colour to the editor;
/// the back key drops it.
class UISelectShockTroopMarkColorPopup : public UIManagedPanelWith<std::vector<int>> {
public:
    /// The layer, then the colour chosen for it.
    using Choice = std::vector<int>;

    void SetColorUI();
    void OnConfirmBtnClick();

    int ChosenColor() const { return _colorIndexs[1]; }

    std::vector<Ref<UIGuildMarkIcon>> UIMarkIcons;

    void Bind(Bindings& b) override;

protected:
    void OnOpen(Choice attachment) override;
    void OnClose() override {}

private:
    void Init();

    std::vector<int> _colorIndexs{0, 0};
    Ref<Node> _trsUIGuildMarkIconHolder;
    Ref<Node> selectColorFxObj;
    Ref<UIShockTroopPanel> _uIShockTroopPanel;
    Ref<UISelectShockTroopMarkPopup> _uISelectShockTroopMarkPopup;
    bool isInitialized = false;
};

}  // namespace ember
