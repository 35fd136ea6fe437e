#include "ui/tweens/WorldTweens.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "ui/TargetOrOwn.h"

namespace ember {

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenAlpha);

void TweenPosition::OnUpdateTween(float value) {
    if (Node* target = TargetOrOwn(TargetTr, *this)) {
        target->SetLocalPosition(Blend(StartPos, EndPos, value));
    }
}

void TweenPosition::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b.Optional("TargetTr", TargetTr);
    b("StartPos", StartPos);
    b("EndPos", EndPos);
}

void TweenRotation::OnUpdateTween(float value) {
    if (Node* target = TargetOrOwn(TargetTr, *this)) {
        target->SetLocalRotation(Blend(StartEuler.z, EndEuler.z, value));
    }
}

void TweenRotation::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b.Optional("TargetTr", TargetTr);
    b("StartEuler", StartEuler);
    b("EndEuler", EndEuler);
}

void TweenScale::OnUpdateTween(float value) {
    if (Node* target = TargetOrOwn(TargetTr, *this)) {
        target->SetLocalScale(Blend(StartScale, EndScale, value));
    }
}

void TweenScale::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b.Optional("TargetTr", TargetTr);
    b("StartScale", StartScale);
    b("EndScale", EndScale);
}

void TweenAlpha::OnUpdateTween(float value) {
    SetAlpha(Blend(StartAlpha, EndAlpha, value));
}

void TweenAlpha::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b("TargetList", TargetList);
    b("StartAlpha", StartAlpha);
    b("EndAlpha", EndAlpha);
}

void TweenAlpha::SetAlpha(float alpha) const {
    for (SpriteRenderer* target : TargetList) {
        if (target) {
            target->SetColor(target->GetColor().WithAlpha(alpha));
        }
    }
}

}  // namespace ember
