#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Sprite.h"

namespace ember {
class Node;
}

/// The values that clips drive, read and written alike on a node of the world and on one of the UI. Alpha is
/// that of the node's canvas group if it has one. A node with nothing to draw ignores colours and sprites.
namespace ember::NodeProperties {

float GetNumber(Node& node, AnimatedProperty property);
void SetNumber(Node& node, AnimatedProperty property, float value);

Sprite GetSprite(const Node& node);
void SetSprite(Node& node, const Sprite& sprite);

}  // namespace ember::NodeProperties
