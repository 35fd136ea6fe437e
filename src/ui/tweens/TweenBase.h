#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace ember {

NAMED_ENUM(TweenLegs,
    ONCE,
    PINGPONG,
);

NAMED_ENUM(TweenOrder,
    FORWARDED,
    REVERSED,
);

/// Animates one property along a curve, in real time. A play is one leg from the start pose to the end pose
/// (or the other way round), or with `PINGPONG` a leg there and a leg back.
class TweenBase : public Component {
public:
    using Style = TweenLegs;
    using Direction = TweenOrder;

    enum class State {
        TWEEN_FORWARD,
        TWEEN_REVERSE,
        STOP,
    };

    /// Shows the first pose at once, and moves after `DelayTime`.
    void StartTween();
    /// Starts that leg without a new delay, or stops in the pose that it has.
    void Init(State state);
    /// Stops in the first pose.
    void Ready();
    State TweenState() const { return tweenState; }

    /// Shows the pose at a time from 0, the start, to 1, the end.
    virtual void OnUpdateTween(float value) = 0;

    void Bind(Bindings& b) override;

    Style TweenStyle = Style::ONCE;
    Direction TweenDirection = Direction::FORWARDED;
    Curve TweenCurve;
    bool StartWhenEnable = false;
    bool IsLoop = false;
    float DelayTime = 0;
    /// The seconds of one leg. 0 freezes the tween.
    float TweenTime = 1;
    /// The rest before every leg of a loop.
    float LoopDelayTime = 0;

    /// The place within the leg, from 0 to `TweenTime`.
    float tweenTimer = 0;

protected:
    /// A curve that overshoots carries the result past its ends.
    template <class T>
    T Blend(T start, T end, float value) const {
        return LerpUnclamped(start, end, TweenCurve.Evaluate(value));
    }

    void OnEnable() override;

private:
    void Update() override;

    bool WaitOutDelays(float seconds);
    bool HasLegEnded() const;
    State FirstLeg() const;
    State NextLeg() const;

    State tweenState = State::STOP;
    float delayTimer = 0;
    float loopDelayTimer = 0;
};

}  // namespace ember
