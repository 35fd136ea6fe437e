#include "core/math/EasingCurve.h"

#include "engine/base/MathUtil.h"

namespace ember::EasingCurve {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float IN_OUT_BACK_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float HALF_TURN = 180;
constexpr float FULL_TURN = 360;

/// An ease-in from 0 to 1. The ease-out is its mirror image, and the in-out is one after the other.
using Shape = float (*)(float progress);

float In(Shape shape, float start, float end, float value) {
    return start + (end - start) * shape(value);
}

float Out(Shape shape, float start, float end, float value) {
    return start + (end - start) * (1 - shape(1 - value));
}

float InOut(Shape shape, float start, float end, float value) {
    const float share = value < 0.5f ? shape(2 * value) / 2 : 1 - shape(2 - 2 * value) / 2;
    return start + (end - start) * share;
}

template <int EXPONENT>
float Power(float t) {
    return std::pow(t, float{EXPONENT});
}

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Bounce(float t) {
    struct Arc {
        float end;
        float middle;
        float depth;
    };
    constexpr float SPAN = 2.75f;
    constexpr Arc ARCS[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {SPAN, 2.625f, 0.015625f}};

    const float position = (1 - t) * SPAN;
    const Arc* arc = std::find_if(ARCS, std::end(ARCS) - 1, [&](Arc each) { return position < each.end; });
    return arc->depth - (position - arc->middle) * (position - arc->middle);
}

float PullBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return PullBack(t, BACK_OVERSHOOT);
}

float StrongBack(float t) {
    return PullBack(t, IN_OUT_BACK_OVERSHOOT);
}

float Vibration(float t) {
    return std::sin(t * 2 * PI / ELASTIC_PERIOD);
}

float Elastic(float t) {
    if (t == 0 || t == 1) {
        return t;
    }
    return -Expo(t) * Vibration(t - 1 - ELASTIC_PERIOD / 4);
}

using Equation = float (*)(float start, float end, float value);

/// In the order of `EaseType`.
constexpr Equation EQUATIONS[] = {
    EaseInQuad,     EaseOutQuad,      EaseInOutQuad,  EaseInCubic, EaseOutCubic,  EaseInOutCubic,
    EaseInQuart,    EaseOutQuart,     EaseInOutQuart, EaseInQuint, EaseOutQuint,  EaseInOutQuint,
    EaseInSine,     EaseOutSine,      EaseInOutSine,  EaseInExpo,  EaseOutExpo,   EaseInOutExpo,
    EaseInCirc,     EaseOutCirc,      EaseInOutCirc,  Linear,      Spring,        EaseInBounce,
    EaseOutBounce,  EaseInOutBounce,  EaseInBack,     EaseOutBack, EaseInOutBack, EaseInElastic,
    EaseOutElastic, EaseInOutElastic,
};

}  // namespace

float GetValue(EaseType easeType, float start, float end, float value) {
    const auto index = static_cast<size_t>(easeType);
    const Equation equation = index < std::size(EQUATIONS) ? EQUATIONS[index] : Linear;
    return equation(start, end, value);
}

float Linear(float start, float end, float value) {
    return Lerp(start, end, value);
}

float Spring(float start, float end, float value) {
    const float t = Clamp01(value);
    const float wobble = std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return start + (end - start) * (wobble + t) * (1 + 1.2f * (1 - t));
}

float EaseInQuad(float start, float end, float value) {
    return In(Power<2>, start, end, value);
}

float EaseOutQuad(float start, float end, float value) {
    return Out(Power<2>, start, end, value);
}

float EaseInOutQuad(float start, float end, float value) {
    return InOut(Power<2>, start, end, value);
}

float EaseInCubic(float start, float end, float value) {
    return In(Power<3>, start, end, value);
}

float EaseOutCubic(float start, float end, float value) {
    return Out(Power<3>, start, end, value);
}

float EaseInOutCubic(float start, float end, float value) {
    return InOut(Power<3>, start, end, value);
}

float EaseInQuart(float start, float end, float value) {
    return In(Power<4>, start, end, value);
}

float EaseOutQuart(float start, float end, float value) {
    return Out(Power<4>, start, end, value);
}

float EaseInOutQuart(float start, float end, float value) {
    return InOut(Power<4>, start, end, value);
}

float EaseInQuint(float start, float end, float value) {
    return In(Power<5>, start, end, value);
}

float EaseOutQuint(float start, float end, float value) {
    return Out(Power<5>, start, end, value);
}

float EaseInOutQuint(float start, float end, float value) {
    return InOut(Power<5>, start, end, value);
}

float EaseInSine(float start, float end, float value) {
    return In(Sine, start, end, value);
}

float EaseOutSine(float start, float end, float value) {
    return Out(Sine, start, end, value);
}

float EaseInOutSine(float start, float end, float value) {
    return InOut(Sine, start, end, value);
}

float EaseInExpo(float start, float end, float value) {
    return In(Expo, start, end, value);
}

float EaseOutExpo(float start, float end, float value) {
    return Out(Expo, start, end, value);
}

float EaseInOutExpo(float start, float end, float value) {
    return InOut(Expo, start, end, value);
}

float EaseInCirc(float start, float end, float value) {
    return In(Circ, start, end, value);
}

float EaseOutCirc(float start, float end, float value) {
    return Out(Circ, start, end, value);
}

float EaseInOutCirc(float start, float end, float value) {
    return InOut(Circ, start, end, value);
}

float EaseInBounce(float start, float end, float value) {
    return In(Bounce, start, end, value);
}

float EaseOutBounce(float start, float end, float value) {
    return Out(Bounce, start, end, value);
}

float EaseInOutBounce(float start, float end, float value) {
    return InOut(Bounce, start, end, value);
}

float EaseInBack(float start, float end, float value) {
    return In(Back, start, end, value);
}

float EaseOutBack(float start, float end, float value) {
    return Out(Back, start, end, value);
}

float EaseInOutBack(float start, float end, float value) {
    return InOut(StrongBack, start, end, value);
}

float EaseInElastic(float start, float end, float value) {
    return In(Elastic, start, end, value);
}

float EaseOutElastic(float start, float end, float value) {
    return Out(Elastic, start, end, value);
}

float EaseInOutElastic(float start, float end, float value) {
    return InOut(Elastic, start, end, value);
}

float CLerp(float start, float end, float value) {
    float turn = end - start;
    if (turn < -HALF_TURN) {
        turn += FULL_TURN;
    } else if (turn > HALF_TURN) {
        turn -= FULL_TURN;
    }
    return start + turn * value;
}

float Punch(float amplitude, float value) {
    if (value == 0 || value == 1) {
        return 0;
    }
    return amplitude * std::exp2(-10 * value) * Vibration(value);
}

}  // namespace ember::EasingCurve

namespace ember::Common {

Vector2 GetValue(EaseType type, Vector2 start, Vector2 end, float value) {
    const auto ease = [&](float from, float to) { return EasingCurve::GetValue(type, from, to, value); };
    return {ease(start.x, end.x), ease(start.y, end.y)};
}

Vector3 GetValue(EaseType type, Vector3 start, Vector3 end, float value) {
    const auto ease = [&](float from, float to) { return EasingCurve::GetValue(type, from, to, value); };
    return {ease(start.x, end.x), ease(start.y, end.y), ease(start.z, end.z)};
}

Color GetValue(EaseType type, Color start, Color end, float value) {
    const auto ease = [&](float from, float to) { return EasingCurve::GetValue(type, from, to, value); };
    return {ease(start.r, end.r), ease(start.g, end.g), ease(start.b, end.b), ease(start.a, end.a)};
}

}  // namespace ember::Common
