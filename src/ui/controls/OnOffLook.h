#pragma once

#include "core/scene/Nodes.h"

namespace ember {

/// Shows one of two nodes and hides the other. Either may be absent.
inline void ShowOnOrOff(bool isOn, Node* on, Node* off) {
    Common::SetActive(on, isOn);
    Common::SetActive(off, !isOn);
}

}  // namespace ember
