#pragma once

#include "engine/scene/Component.h"

namespace ember::vantel {

/// Chooses the design size of the canvas on its node from the shape of the screen, whenever it is enabled.
class VantelCanvasScaler : public Component {
public:
    void Set() const;
    /// For a portrait screen: 0 to follow its width, 1 to follow its height.
    float GetMatchWidthOrHeight() const;

    void Bind(Bindings& b) override;

    /// The width of the portrait design.
    float safeWidth = 1080;

private:
    void OnEnable() override { Set(); }
};

}  // namespace ember::vantel
