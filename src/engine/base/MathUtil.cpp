/*
 * Holds the scalar helpers for moving, wrapping, comparing and rounding numbers. The conversions
 * to integers round first, if at all, and then pass through Saturate.
 */
#include "engine/base/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ember {
namespace {

constexpr float RELATIVE_TOLERANCE = 1e-6f;
constexpr double SMALLEST_WITHOUT_FRACTION = 1e16;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(value)) {
        return 0;
    }
    // The test must include equality: the largest int64_t becomes 2^63 as a double, which no
    // longer fits.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return target >= current ? current + maxDelta : current - maxDelta;
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: -1 with length 4 gives -1 + 4 = 3. The clamp holds back
    // rounding errors at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // For 5 and length 3, Repeat over 6 gives 5, and 3 - |5 - 3| is 1, on the way back.
    return length - std::abs(Repeat(value, length * 2) - length);
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so nothing but 0 itself matches 0.
    return std::abs(b - a) <= RELATIVE_TOLERANCE * std::max(std::abs(a), std::abs(b));
}

float Round(float value) {
    return std::nearbyint(value);
}

double Round(double value) {
    return std::nearbyint(value);
}

double Round(double value, int decimals) {
    // Doubles this large have no fraction left to round, and scaling them could only lose digits.
    if (std::abs(value) >= SMALLEST_WITHOUT_FRACTION) {
        return value;
    }
    const double scale = std::pow(10.0, decimals);
    return Round(value * scale) / scale;
}

int ToInt(double value) {
    return Saturate<int>(value);
}

int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}

int RoundToInt(double value) {
    return ToInt(Round(value));
}

int64_t RoundToInt64(double value) {
    return ToInt64(Round(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

}  // namespace ember
