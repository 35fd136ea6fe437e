/*
 * Reads and writes a node's animated values as single numbers, whichever component holds them.
 * Each getter looks for components in the same order as its setter, so a value that was read goes
 * back to where it came from. Position, scale and colour are set as a whole, so changing one part
 * means reading all, replacing that part and writing all back. A node with no component for colour
 * or sprite reads as white or a default Sprite, and setting either does nothing.
 */
#include "engine/animation/NodeProperties.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

namespace ember::NodeProperties {
namespace {

using enum AnimatedProperty;

Vector3 GetPosition(Node& node) {
    auto* rect = node.GetComponent<RectTransform>();
    return rect ? Vector3(rect->AnchoredPosition()) : node.LocalPosition();
}

void SetPosition(Node& node, Vector3 position) {
    if (auto* rect = node.GetComponent<RectTransform>()) {
        // An anchored position has only x and y, so z is dropped here, while a plain node gets
        // back the z that was read.
        rect->SetAnchoredPosition(position.XY());
    } else {
        node.SetLocalPosition(position);
    }
}

Color GetColor(const Node& node) {
    // On a node with both components only the renderer's colour is read and written, and the
    // Graphic keeps its own.
    if (const auto* renderer = node.GetComponent<SpriteRenderer>()) {
        return renderer->GetColor();
    }
    const auto* graphic = node.GetComponent<Graphic>();
    return graphic ? graphic->GetColor() : Color::White();
}

void SetColor(Node& node, Color color) {
    if (auto* renderer = node.GetComponent<SpriteRenderer>()) {
        renderer->SetColor(color);
    } else if (auto* graphic = node.GetComponent<Graphic>()) {
        graphic->SetColor(color);
    }
}

float GetAlpha(const Node& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    // With a CanvasGroup the alpha is the group's, and that of the colour is neither read nor
    // changed.
    return group ? group->Alpha() : GetColor(node).a;
}

void SetAlpha(Node& node, float alpha) {
    if (auto* group = node.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else {
        SetColor(node, GetColor(node).WithAlpha(alpha));
    }
}

template <class T>
T With(T whole, float T::* part, float value) {
    // `whole` is a copy, so the caller's value stays as it was. With(scale, &Vector3::x, 2) turns
    // (1, 3, 1) into (2, 3, 1).
    whole.*part = value;
    return whole;
}

}  // namespace

float GetNumber(Node& node, AnimatedProperty property) {
    switch (property) {
        case X:
            return GetPosition(node).x;
        case Y:
            return GetPosition(node).y;
        case Rotation:
            return node.LocalRotation();
        case ScaleX:
            return node.LocalScale().x;
        case ScaleY:
            return node.LocalScale().y;
        case Red:
            return GetColor(node).r;
        case Green:
            return GetColor(node).g;
        case Blue:
            return GetColor(node).b;
        case Alpha:
            return GetAlpha(node);
    }
}

void SetNumber(Node& node, AnimatedProperty property, float value) {
    switch (property) {
        case X:
            // When x and y are both animated, each call reads the position afresh and so keeps
            // what the other has just set.
            return SetPosition(node, With(GetPosition(node), &Vector3::x, value));
        case Y:
            return SetPosition(node, With(GetPosition(node), &Vector3::y, value));
        case Rotation:
            return node.SetLocalRotation(value);
        case ScaleX:
            return node.SetLocalScale(With(node.LocalScale(), &Vector3::x, value));
        case ScaleY:
            return node.SetLocalScale(With(node.LocalScale(), &Vector3::y, value));
        case Red:
            return SetColor(node, With(GetColor(node), &Color::r, value));
        case Green:
            return SetColor(node, With(GetColor(node), &Color::g, value));
        case Blue:
            return SetColor(node, With(GetColor(node), &Color::b, value));
        case Alpha:
            return SetAlpha(node, value);
    }
}

Sprite GetSprite(const Node& node) {
    if (const auto* renderer = node.GetComponent<SpriteRenderer>()) {
        return renderer->GetSprite();
    }
    // Colour is looked for in a Graphic, but a sprite only in an Image.
    const auto* image = node.GetComponent<Image>();
    return image ? image->GetSprite() : Sprite();
}

void SetSprite(Node& node, const Sprite& sprite) {
    if (auto* renderer = node.GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    } else if (auto* image = node.GetComponent<Image>()) {
        image->SetSprite(sprite);
    }
}

}  // namespace ember::NodeProperties
