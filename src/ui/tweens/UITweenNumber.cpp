/*
 * Polls a number on each frame and, when it differs from the target, restarts one timer that
 * drives both the count and the swelling. The count eases from the old number to the new, the
 * scale from Scale back to 1. Once the timer reaches TweenTime, text and scale are left alone
 * until the next change.
 */
#include "ui/tweens/UITweenNumber.h"

#include "core/math/EasingCurve.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(UITweenNumber);

void UITweenNumber::Bind(Bindings& b) {
    b("TweenTime", TweenTime);
    b("Scale", Scale);
    b("ScaleTweenTime", ScaleTweenTime);
    b("UseMoneyNumber", UseMoneyNumber);
}

void UITweenNumber::OnCreate() {
    numberText = GetComponent<Text>();
}

void UITweenNumber::Update() {
    if (!onGetNumber) {
        return;
    }

    // Counting restarts from the number on show, so a change midway causes no jump: at 40 on the
    // way from 0 to 100, a new target of 200 counts from 40 to 200.
    if (const int64_t number = onGetNumber(); number != target) {
        timer = 0;
        start = cur;
        target = number;
    }

    if (timer < TweenTime) {
        timer = MoveTowards(timer, TweenTime, Time::UnscaledDeltaTime());
        UpdateNumberText();
        UpdateScale();
    }
}

void UITweenNumber::UpdateNumberText() {
    // A real cannot hold every digit of a large amount, so the count ends on the target itself.
    const double progress = EasingCurve::EaseOutCirc(0, 1, timer / TweenTime);
    cur = timer < TweenTime ? ToInt64(std::lerp(start, target, progress)) : target;
    numberText->SetText(UseMoneyNumber ? ToString(cur, "n0") : std::to_string(cur));
}

void UITweenNumber::UpdateScale() const {
    // A ScaleTweenTime of 0 causes no division, as the timer is not below it, and gives the full
    // progress of 1.
    const float progress = timer < ScaleTweenTime ? timer / ScaleTweenTime : 1;
    GetNode().SetLocalScale(Vector3::One() * EasingCurve::EaseOutCirc(Scale, 1, progress));
}

}  // namespace ember
