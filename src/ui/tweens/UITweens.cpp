#include "ui/tweens/UITweens.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "ui/TargetOrOwn.h"

namespace ember {

REGISTER_COMPONENT(UITweenPosition);
REGISTER_COMPONENT(UITweenRotation);
REGISTER_COMPONENT(UITweenScale);
REGISTER_COMPONENT(UITweenAlpha);
REGISTER_COMPONENT(UITweenColor);

void UITweenPosition::OnUpdateTween(float value) {
    if (RectTransform* target = TargetOrOwn(TargetRt, *this)) {
        target->SetAnchoredPosition(Blend(StartPos, EndPos, value));
    }
}

void UITweenPosition::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b.Optional("TargetRt", TargetRt);
    b("StartPos", StartPos);
    b("EndPos", EndPos);
}

void UITweenRotation::OnUpdateTween(float value) {
    if (RectTransform* target = TargetOrOwn(TargetRt, *this)) {
        target->GetNode().SetLocalRotation(Blend(StartAngle.z, EndAngle.z, value));
    }
}

void UITweenRotation::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b.Optional("TargetRt", TargetRt);
    b("StartAngle", StartAngle);
    b("EndAngle", EndAngle);
}

void UITweenScale::OnUpdateTween(float value) {
    if (RectTransform* target = TargetOrOwn(TargetRt, *this)) {
        target->GetNode().SetLocalScale(Blend(StartScale, EndScale, value));
    }
}

void UITweenScale::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b.Optional("TargetRt", TargetRt);
    b("StartScale", StartScale);
    b("EndScale", EndScale);
}

void UITweenAlpha::OnUpdateTween(float value) {
    SetAlpha(Blend(StartAlpha, EndAlpha, value));
}

void UITweenAlpha::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b("TargetList", TargetList);
    b("StartAlpha", StartAlpha);
    b("EndAlpha", EndAlpha);
}

void UITweenAlpha::SetAlpha(float alpha) const {
    for (Graphic* target : TargetList) {
        if (target) {
            target->SetAlpha(alpha);
        }
    }
}

void UITweenColor::OnUpdateTween(float value) {
    if (TargetGraphic) {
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
