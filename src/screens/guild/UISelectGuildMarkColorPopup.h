#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Node;
class UIGuildMarkIcon;

/// The colour picker of one layer of the guild mark editor. Its confirm hands the colour to the editor;
/// the back key drops it.
class UISelectGuildMarkColorPopup : public UIManagedPanelWith<std::vector<int>> {
public:
    /// The layer, then the colour chosen for it.
    using Choice = std::vector<int>;

    void SetColorUI();
    void OnConfirmBtnClick();

    int ChosenColor() const { return _colorIndexs.size() > 1 ? _colorIndexs[1] : 0; }

    std::vector<Ref<UIGuildMarkIcon>> UIMarkIcons;

    void Bind(Bindings& b) override;

protected:
    void OnOpen(Choice attachment) override;
    void OnClose() override {}

private:
    std::vector<int> _colorIndexs{0, 0};
    Ref<Node> _trsUIGuildMarkIconHolder;
    Ref<Node> selectColorFxObj;
};

}  // namespace ember
