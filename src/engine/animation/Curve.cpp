/*
 * Reads curves from text and evaluates them piece by piece. Parse expands a curve's name, lets
 * ReadKeys settle the times, makes a Keyframe of each value with its slopes, and passes them to
 * the constructor, directly or through Linear. Evaluate relies on what that constructor enforces:
 * at least one key, and times that strictly rise.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/KeyText.h"
#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

constexpr std::pair<std::string_view, std::string_view> NAMED_CURVES[] = {
    {"smooth", "0 1"},
    {"linear", "linear 0 1"},
    {"ease-in", "0 1/2"},
    {"ease-out", "0/2 1"},
};

std::string_view WithNameExpanded(std::string_view text) {
    for (const auto& [name, keys] : NAMED_CURVES) {
        // Only the whole text counts as a name, so `linear 0 1 0` passes unchanged and Parse deals
        // with its first word.
        if (text == name) {
            return keys;
        }
    }
    return text;
}

Keyframe ToKeyframe(const KeyText& key) {
    const std::vector<std::string> numbers = Split(key.value, '/');
    if (numbers.size() > 3) {
        throw ParseError(key.value, "a value with at most two slopes");
    }

    Keyframe keyframe{key.time, ParseFloat(numbers.front())};
    // `1/2` arrives and leaves with slope 2, as numbers[1] is then also the last. `1/2/0` arrives
    // with 2 and leaves level.
    if (numbers.size() > 1) {
        keyframe.inTangent = ParseFloat(numbers[1]);
        keyframe.outTangent = ParseFloat(numbers.back());
    }
    return keyframe;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;

    // At t = 0 and t = 1 the bend is 0, so the curve meets its keys. Halfway through ease-in,
    // blend is 0.5 and bend is 0.25 * (0 - 0.5 * 2) = -0.25, which gives 0.25.
    const float blend = t * t * (3 - 2 * t);
    const float bend = t * rest * (rest * from.outTangent - t * to.inTangent);
    return from.value + (to.value - from.value) * blend + span * bend;
}

}  // namespace

Curve::Curve() : keys{{0, 0}, {1, 1}} {}

Curve::Curve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // Equal times are refused too, as Hermite and Linear divide by the difference. The parameter
    // `keys` has been moved from, hence `this->`.
    const auto outOfOrder = std::ranges::adjacent_find(this->keys, std::greater_equal{}, &Keyframe::time);
    if (this->keys.empty() || outOfOrder != this->keys.end()) {
        throw ArgumentError("A curve needs keys whose times rise");
    }
}

Curve Curve::Parse(std::string_view text) {
    const auto words = Split(WithNameExpanded(TrimView(text)), ' ', SplitOptions::RemoveEmpty);
    const bool isLinear = !words.empty() && words.front() == "linear";

    std::vector<Keyframe> keys;
    for (const KeyText& key : ReadKeys(std::span(words).subspan(isLinear ? 1 : 0), KeySpacing::EndToEnd)) {
        keys.push_back(ToKeyframe(key));
    }
    return isLinear ? Linear(std::move(keys)) : Curve(std::move(keys));
}

Curve Curve::Linear(std::vector<Keyframe> keys) {
    Curve curve(std::move(keys));
    for (size_t index = 1; index < curve.keys.size(); ++index) {
        Keyframe& from = curve.keys[index - 1];
        Keyframe& to = curve.keys[index];
        from.outTangent = (to.value - from.value) / (to.time - from.time);
        to.inTangent = from.outTangent;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    // The first key later than `time`, so a time right on a key belongs to the piece that starts
    // there.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    return Hermite(*std::prev(next), *next, time);
}

void ParseSetting(std::string_view text, Curve& value) {
    value = Curve::Parse(text);
}

}  // namespace ember
