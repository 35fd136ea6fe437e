#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

/// The grid of levels that the bulk enchant can raise its pieces to. It lies over the list until a level
/// is chosen; +11 is offered only to players of a high level.
class UIBulkEnchantTargetChooser : public Component {
public:
    static constexpr int Upgrade11OpenLevel = 1000;

    /// What follows a choice, once the grid has gone.
    void SetOnChoose(std::function<void(int)> handler) { onChoose = std::move(handler); }

    void Open();
    void Close();
    bool IsOpened() const { return ActiveSelf(); }

    void OnSelectViewBtnClick(int upgrade);

    void Bind(Bindings& b) override;

private:
    Ref<Node> SelectTargetUpgrade11Btn;
    std::function<void(int)> onChoose;
};

}  // namespace ember
