#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// What building and cloning need of nodes and components beyond their public face.
class ComponentAccess {
public:
    static Component* Add(Node& node, Component* (*create)()) {
        Component* component = create();
        node.Attach(component, create);
        return component;
    }

    /// Null for a component that cannot be made without arguments.
    static Component* AddBlankLike(Node& node, const Component& original) {
        return original.createBlank ? Add(node, original.createBlank) : nullptr;
    }

    /// Calls OnBound throughout a finished, inactive subtree, and then lets it come to life.
    static void Launch(Node& root, Spawn spawn, bool activeAsIs);
};

}  // namespace ember
