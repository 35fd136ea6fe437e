#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace ember {

/// Stands over the player's fighter, as high as its head and what rises over it, so that the display keeps
/// its buttons above the fight there. Without a fighter in view it lies on its parent's floor.
class UIFightersTop : public Component {
private:
    void Update() override;
    /// The canvas height of the fighter's head and what rises over it; none without a fighter in view.
    static std::optional<float> FighterTop();
};

}  // namespace ember
