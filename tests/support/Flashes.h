#pragma once

#include "engine/scene/Node.h"
#include "ui/effects/UIFxRectangle.h"

namespace ember {

/// The slot flashes showing below that node.
inline int ShownFlashes(const Node& below) {
    int shown = 0;
    for (const UIFxRectangle* flash : below.GetComponentsInChildren<UIFxRectangle>()) {
        shown += flash->GetNode().ActiveInHierarchy() ? 1 : 0;
    }
    return shown;
}

}  // namespace ember
