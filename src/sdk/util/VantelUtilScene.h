#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

namespace ember {
class Bitmap;
}

/// Helpers for nodes and for lists of interface items.
namespace ember::vantel::VantelUtil {

/// The nodes of that name, or of any for an empty one: among the children, or when `recursive` among the
/// node itself and its active descendants, depth first.
std::vector<Node*> FindChildren(Node* node, std::string_view name, bool recursive);

/// The first of those, or null.
Node* FindChild(Node* node, std::string_view name = {}, bool recursive = false);

/// The component of the first of those that has one, or null.
template <class T>
T* FindChild(Node* node, std::string_view name = {}, bool recursive = false) {
    for (const Node* candidate : FindChildren(node, name, recursive)) {
        if (T* component = candidate->GetComponent<T>()) {
            return component;
        }
    }
    return nullptr;
}

void SetLocalPosZToZero(Node& node);

/// The rectangle is in pixels, from the bottom left.
Sprite TextureToSprite(const Bitmap& texture, Rect rect, Vector2 pivot);

/// The position is in pixels.
bool IsPointerOverUIObject(Vector2 screenPosition);

/// Grows the list with clones of its first item, and never shrinks it.
template <class T>
std::vector<Ref<T>>& UpdateListDontDestroy(std::vector<Ref<T>>& items, int minLength) {
    if (items.empty()) {
        const ArgumentError error("Array is EMPTY! : UpdateListDontDestroy");
        Log::Error(error.what());
        throw error;
    }
    const Node& first = items.front()->GetNode();
    while (std::ssize(items) < minLength) {
        items.push_back(first.Clone(first.Parent())->GetComponent<T>());
    }
    return items;
}

/// Grows the list in the same way, or destroys the items beyond the length.
template <class T>
std::vector<Ref<T>>& UpdateList(std::vector<Ref<T>>& items, int length) {
    if (items.empty()) {
        throw ArgumentError("Array is EMPTY! : UpdateList");
    }
    UpdateListDontDestroy(items, length);
    while (std::ssize(items) > std::max(length, 0)) {
        items.back()->GetNode().Destroy();
        items.pop_back();
    }
    return items;
}

}  // namespace ember::vantel::VantelUtil
