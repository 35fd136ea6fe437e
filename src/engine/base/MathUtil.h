#pragma once

#include <cstdint>
#include <type_traits>

namespace ember {

constexpr float PI = 3.14159265358979f;
constexpr float DEGREES_TO_RADIANS = PI / 180;
constexpr float RADIANS_TO_DEGREES = 180 / PI;

/// Unlike std::clamp, this allows `max` to be below `min`; the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Goes at most `maxDelta` and never past the target.
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// Equal but for float rounding.
bool Approximately(float a, float b);

/// Rounds half to even.
float Round(float value);
double Round(double value);
double Round(double value, int decimals);

// A plain cast of a real that does not fit is undefined. These saturate, and make 0 of NaN.

/// Drops the fraction.
int ToInt(double value);
int64_t ToInt64(double value);
/// Rounds half to even.
int RoundToInt(double value);
int64_t RoundToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);

}  // namespace ember
