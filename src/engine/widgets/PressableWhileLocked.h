#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Marks a window that stands in for one of an outside service, such as an ad network's own. The game's input
/// lock never reaches the real one, so presses below this node still land while the input is locked, and
/// whoever waits on the window under a lock is not left waiting for good.
class PressableWhileLocked : public Component {
public:
    /// Whether such a window is open: a lock is then waiting on the player, not on a server.
    static bool AnyOpen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
