#pragma once

#include "engine/scene/Component.h"

namespace ember {

class RectTransform;

/// Spins a rectangle, its own unless it has a `target`, for as long as it is shown.
class UITweenRotateLoop : public Component {
public:
    void Bind(Bindings& b) override;

    Ref<RectTransform> target;
    /// Degrees a second, anticlockwise.
    float speed = 0;

private:
    void Update() override;
};

}  // namespace ember
