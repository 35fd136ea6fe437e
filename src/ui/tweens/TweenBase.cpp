/*
 * Drives a tween as a small state machine of forward, reverse and stopped. `Init` enters a leg and
 * shows its first pose, `Update` waits out the delays and then moves `tweenTimer`, and `NextLeg`
 * chooses what follows. Subclasses only receive the place in the leg, from 0 to 1.
 */
#include "ui/tweens/TweenBase.h"

#include "engine/scene/Bindings.h"

namespace ember {

void TweenBase::StartTween() {
    delayTimer = 0;
    Init(FirstLeg());
}

void TweenBase::Init(State state) {
    tweenState = state;
    // A reverse leg runs the timer down from `TweenTime` to 0, so the same division gives 1
    // falling to 0.
    tweenTimer = state == State::TWEEN_REVERSE ? TweenTime : 0;
    loopDelayTimer = LoopDelayTime;

    if (state != State::STOP) {
        OnUpdateTween(state == State::TWEEN_FORWARD ? 0 : 1);
    }
}

void TweenBase::Ready() {
    Init(State::STOP);
    // `Init` shows no pose when it stops, so the first one is shown here.
    OnUpdateTween(TweenDirection == Direction::FORWARDED ? 0 : 1);
}

void TweenBase::Bind(Bindings& b) {
    b("TweenStyle", TweenStyle);
    b("TweenDirection", TweenDirection);
    b("TweenCurve", TweenCurve);
    b("StartWhenEnable", StartWhenEnable);
    b("IsLoop", IsLoop);
    b("DelayTime", DelayTime);
    b("TweenTime", TweenTime);
    b("LoopDelayTime", LoopDelayTime);
    b.Handler("StartTween", &TweenBase::StartTween);
    b.Handler("Ready", &TweenBase::Ready);
}

void TweenBase::OnEnable() {
    if (StartWhenEnable) {
        StartTween();
    } else {
        Init(State::STOP);
    }
}

void TweenBase::Update() {
    const float seconds = Time::UnscaledDeltaTime();
    // The test for 0 also protects the division below.
    if (tweenState == State::STOP || TweenTime == 0 || WaitOutDelays(seconds)) {
        return;
    }

    tweenTimer = MoveTowards(tweenTimer, tweenState == State::TWEEN_FORWARD ? TweenTime : 0, seconds);
    OnUpdateTween(tweenTimer / TweenTime);

    if (HasLegEnded()) {
        // A loop of `ONCE` enters the same leg again here, which puts the first pose back at once;
        // the loop's rest is spent in it.
        Init(NextLeg());
    }
}

bool TweenBase::WaitOutDelays(float seconds) {
    if (delayTimer < DelayTime) {
        delayTimer = MoveTowards(delayTimer, DelayTime, seconds);
        // A frame that finishes the delay still counts as waiting, and its surplus is not carried
        // over. With a delay of 0.5 and frames of 0.2, the fourth frame is the first that can
        // move.
        return true;
    }
    if (IsLoop && loopDelayTimer > 0) {
        loopDelayTimer = MoveTowards(loopDelayTimer, 0, seconds);
        return true;
    }
    return false;
}

bool TweenBase::HasLegEnded() const {
    return (tweenState == State::TWEEN_FORWARD && tweenTimer >= TweenTime) ||
           (tweenState == State::TWEEN_REVERSE && tweenTimer <= 0);
}

TweenBase::State TweenBase::FirstLeg() const {
    return TweenDirection == Direction::FORWARDED ? State::TWEEN_FORWARD : State::TWEEN_REVERSE;
}

TweenBase::State TweenBase::NextLeg() const {
    if (TweenStyle == Style::ONCE) {
        return IsLoop ? tweenState : State::STOP;
    }
    // Without a loop, `PINGPONG` stops after the leg that is not the first: forward, reverse,
    // stop, or the mirror of that when reversed.
    if (!IsLoop && tweenState != FirstLeg()) {
        return State::STOP;
    }
    return tweenState == State::TWEEN_FORWARD ? State::TWEEN_REVERSE : State::TWEEN_FORWARD;
}

}  // namespace ember
