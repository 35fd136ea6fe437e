#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// What a component acts on: the target that it was given, or else the T of its own node.
/// Null once a given target has been destroyed.
template <class T>
T* TargetOrOwn(const Ref<T>& target, const Component& component) {
    if (target.Identity() != ObjectId{}) {
        return target;
    }
    if constexpr (std::is_same_v<T, Node>) {
        return &component.GetNode();
    } else {
        return component.GetComponent<T>();
    }
}

}  // namespace ember
