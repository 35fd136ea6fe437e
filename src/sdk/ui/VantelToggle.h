#pragma once

#include "engine/scene/Component.h"

namespace ember::vantel {

/// Shows one of two nodes, either of which may be absent.
class VantelToggle : public Component {
public:
    void Toggle() { Set(!IsOn); }
    void Set(bool flag);

    void Bind(Bindings& b) override;

    /// Writing it shows nothing until the toggle is next enabled.
    bool IsOn = false;

private:
    void OnEnable() override { Set(IsOn); }

    Ref<Node> on;
    Ref<Node> off;
};

}  // namespace ember::vantel
