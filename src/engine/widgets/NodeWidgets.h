#pragma once

#include "engine/scene/Node.h"

namespace ember {

/// Calls `visit` with each enabled component of the node that is a T. It must not change the node.
template <class T, class Visitor>
void ForEachEnabled(const Node& node, Visitor visit) {
    for (Component* component : node.Components()) {
        T* match = dynamic_cast<T*>(component);
        if (match && component->Enabled()) {
            visit(*match);
        }
    }
}

}  // namespace ember
