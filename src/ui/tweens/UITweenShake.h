#pragma once

#include "engine/scene/Component.h"

namespace ember {

class RectTransform;

/// While `run` is set, makes its node jump about its parent's pivot; otherwise holds it there.
class UITweenShake : public Component {
public:
    void Bind(Bindings& b) override;

    /// The shaking ends for good when this is destroyed.
    Ref<RectTransform> TargetRt;
    bool run = false;
    /// The radius of the circle on which it lands.
    float shakeValue = 0;
    /// The seconds between two jumps.
    float distanceValue = 0;

private:
    void Update() override;
    void Jump();

    /// The seconds since the last jump.
    float distance = 0;
};

}  // namespace ember
