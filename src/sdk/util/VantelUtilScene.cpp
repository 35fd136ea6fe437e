/*
 * Searches node trees by name, cuts sprites out of bitmaps and tells whether interface items lie
 * under a screen position. FindChild is built on FindChildren, which gathers the candidates first
 * and filters them by name afterwards.
 */
#include "sdk/util/VantelUtilScene.h"

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprites.h"
#include "engine/widgets/Input.h"

namespace ember::vantel {
namespace {

void CollectActive(Node* node, std::vector<Node*>& found) {
    // The starting node is taken even when it is inactive; only its descendants are tested. An
    // inactive child hides its whole subtree.
    found.push_back(node);
    for (Node* child : node->ChildrenView()) {
        if (child->ActiveSelf()) {
            CollectActive(child, found);
        }
    }
}

}  // namespace

std::vector<Node*> VantelUtil::FindChildren(Node* node, std::string_view name, bool recursive) {
    std::vector<Node*> found;
    if (node && recursive) {
        CollectActive(node, found);
    } else if (node) {
        // Unlike the recursive search, this one takes inactive children too.
        found = node->Children();
    }
    // Filtering comes last, so that a node of another name can still lead to a match below it. A
    // null node leaves the list empty.
    std::erase_if(found, [&](const Node* candidate) { return !name.empty() && candidate->Name() != name; });
    return found;
}

Node* VantelUtil::FindChild(Node* node, std::string_view name, bool recursive) {
    const std::vector<Node*> found = FindChildren(node, name, recursive);
    return found.empty() ? nullptr : found.front();
}

void VantelUtil::SetLocalPosZToZero(Node& node) {
    node.SetLocalPosition(node.LocalPosition().XY());
}

Sprite VantelUtil::TextureToSprite(const Bitmap& texture, Rect rect, Vector2 pivot) {
    // Turns the rectangle over, as bitmap rows count from the top: in a texture 100 high, a
    // rectangle at 10 with height 20 has its top at 70.
    rect.y = static_cast<float>(texture.Height()) - rect.YMax();
    // A rectangle that is partly outside is cut down to the texture, so the sprite can be smaller
    // than asked for.
    const PixelRect area = PixelRect::Nearest(rect).Intersection(texture.Bounds());
    if (area.IsEmpty()) {
        throw ArgumentError("The rectangle lies outside the texture");
    }

    Bitmap cut({area.Width(), area.Height()});
    for (int y = 0; y < area.Height(); y++) {
        std::copy_n(texture.Row(area.top + y) + area.left, area.Width(), cut.Row(y));
    }
    return Sprites::FromBitmap(std::move(cut), pivot);
}

bool VantelUtil::IsPointerOverUIObject(Vector2 screenPosition) {
    return !Input::HitsAt(Screen::ScreenToCanvas(screenPosition)).empty();
}

}  // namespace ember::vantel
