#pragma once

#include "engine/scene/Node.h"

namespace ember::vantel {

/// The place under which the toast of an acquired item is shown.
struct ViewCanvasToastAcquirableAsset {
    Ref<Node> parent;

    Node* GetParent() const { return parent; }
};

}  // namespace ember::vantel
