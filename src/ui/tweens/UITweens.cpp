/*
 * Writes tweened values onto rectangles and graphics. The Show functions and ShowAlpha keep no
 * state and just apply the value they are given to the target they are given. The colour tween
 * derives from TweenBase directly, so it checks its target and blends for itself.
 */
#include "ui/tweens/UITweens.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Graphic.h"

namespace ember {

REGISTER_COMPONENT(UITweenPosition);
REGISTER_COMPONENT(UITweenRotation);
REGISTER_COMPONENT(UITweenScale);
REGISTER_COMPONENT(UITweenAlpha);
REGISTER_COMPONENT(UITweenColor);

void UITweenPosition::Show(RectTransform& target, Vector2 position) {
    target.SetAnchoredPosition(position);
}

void UITweenRotation::Show(RectTransform& target, Vector3 angles) {
    target.GetNode().SetLocalRotation(angles.z);
}

void UITweenScale::Show(RectTransform& target, Vector3 scale) {
    target.GetNode().SetLocalScale(scale);
}

void UITweenAlpha::ShowAlpha(Graphic& target, float alpha) {
    target.SetAlpha(alpha);
}

void UITweenColor::OnUpdateTween(float value) {
    // There is no fallback to a graphic on the own node: while TargetGraphic is unset, an update
    // does nothing.
    if (TargetGraphic) {
        // Alpha is written along with the tint, so an alpha set elsewhere on the same graphic is
        // overwritten at each update.
        TargetGraphic->SetColor(
            {Blend(StartColor.r, EndColor.r, value), Blend(StartColor.g, EndColor.g, value),
             Blend(StartColor.b, EndColor.b, value), Blend(StartColor.a, EndColor.a, value)});
    }
}

void UITweenColor::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b("TargetGraphic", TargetGraphic);
    b("StartColor", StartColor);
    b("EndColor", EndColor);
}

}  // namespace ember
