#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace ember {

/// What a deliberate overlay may lie over.
NAMED_ENUM(OverlayReach,
    /// The rest of what its parent holds: a badge over its slot's icon, a damage number over the last one.
    PARENT,
    /// Anything on the screen: a toast, a pointing finger.
    SCREEN,
);

/// Marks a node that lies over others on purpose, with all below it. It changes nothing in the game: the
/// check of a screen's layout lets such overlaps be. Use it sparingly; a fault that it hides is never seen.
class Overlay : public Component {
public:
    OverlayReach Over() const { return over; }

    void Bind(Bindings& b) override;

private:
    OverlayReach over = OverlayReach::PARENT;
};

}  // namespace ember
