#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Node;
class UIGuildMarkIcon;

/// What a mark's colour picker asks of its group; each group defines these members for its own marks.
template <class Marks>
struct MarkColorSource {
    using MarkMap = Marks;

    static MarkMap Map();
    static Color ColorAt(const MarkMap& map, int colorId);
    /// Gives the editor the colour chosen for the layer.
    static void HandToEditor(int layer, int color);
};

/// The colour picker of one layer of a mark editor. Its confirm hands the colour to the editor; the back key
/// drops it. `Source` is the group: its marks and its editor.
template <class Source>
class MarkColorPopup : public UIManagedPanelWith<std::vector<int>> {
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
    std::vector<int> _colorIndexs{0, 0};
    Ref<Node> _trsUIGuildMarkIconHolder;
    Ref<Node> selectColorFxObj;
};

}  // namespace ember
