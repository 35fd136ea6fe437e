#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Hides another node when it is enabled, and shows it once after a while of game time.
class AutoEnableTimer : public Component {
public:
    void ResetTimer();

    void Bind(Bindings& b) override;

private:
    void OnEnable() override { ResetTimer(); }
    void Update() override;

    Ref<Node> TargetObj;
    float EnableTime = 0;

    bool activateTarget = false;
    float timer = 0;
};

}  // namespace ember
