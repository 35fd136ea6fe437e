#pragma once

namespace ember {

/// A point of a curve, with the slopes (value per unit of time) at which the curve arrives and leaves.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A value over time: cubic Hermite between keys, and level before the first and after the last.
/// As text, in templates and clips:
///
///     0 1.2 1            keys spread evenly from time 0 to 1, level at each, so the motion eases
///     0=0 0.3=1.2 1=1    time=value
///     0=0/2 1=1/0        value/slope, or value/in/out
///     linear 0 1 0       straight lines between the keys
///     ease-out           from 0 to 1; also ease-in, smooth and linear
class Curve {
public:
    /// The smooth S from 0 to 1.
    Curve();

    /// Throws `ArgumentError` unless there is a key and their times rise.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Parse(std::string_view text);

    /// Straight lines between the keys, whose own tangents do not count.
    static Curve Linear(std::vector<Keyframe> keys = {{0, 0}, {1, 1}});

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys;
};

void ParseSetting(std::string_view text, Curve& value);

}  // namespace ember
