#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A switch that shows one of two nodes, and tells one callback when a click flips it.
class UIToggleBtn : public Component {
public:
    void SetUI(bool toggleOn, std::function<void(bool isOn)> onToggle);
    void OnBtnClick();

    void Bind(Bindings& b) override;

private:
    Ref<Node> ToggleOnObj;
    Ref<Node> ToggleOffObj;
    bool isToggleOn = false;
    std::function<void(bool)> onClick;
};

}  // namespace ember
