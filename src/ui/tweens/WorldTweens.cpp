/*
 * Writes tweened poses onto nodes in local space, relative to their parents, and tweened alphas
 * onto sprites.
 */
#include "ui/tweens/WorldTweens.h"

#include "engine/graphics/SpriteRenderer.h"

namespace ember {

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenAlpha);

void TweenPosition::Show(Node& target, Vector3 position) {
    target.SetLocalPosition(position);
}

void TweenRotation::Show(Node& target, Vector3 euler) {
    target.SetLocalRotation(euler.z);
}

void TweenScale::Show(Node& target, Vector3 scale) {
    target.SetLocalScale(scale);
}

void TweenAlpha::ShowAlpha(SpriteRenderer& target, float alpha) {
    // The current colour is read back at each update, so a tint changed while the fade runs is
    // kept.
    target.SetColor(target.GetColor().WithAlpha(alpha));
}

}  // namespace ember
