#pragma once

#include "engine/animation/Curve.h"

namespace ember {

/// A number of a node that a clip can move. Position and rotation are added to the node's own, and the
/// others multiply it, so that one clip fits actors of any place, size and colour.
enum class AnimatedProperty {
    X,
    Y,
    Rotation,
    ScaleX,
    ScaleY,
    Red,
    Green,
    Blue,
    Alpha,
};

constexpr size_t ANIMATED_PROPERTY_COUNT = static_cast<size_t>(AnimatedProperty::Alpha) + 1;

// A track's path leads from the animator's node to the one it moves; the empty path is that node itself.

struct CurveTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::X;
    Curve curve;
};

/// A value that holds from each key to the next. Before the first key the node keeps its own.
template <class T>
struct SwitchTrack {
    std::string path;
    std::vector<std::pair<float, T>> keys;

    const T* At(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, T>::first);
        return next == keys.begin() ? nullptr : &std::prev(next)->second;
    }
};

/// In a sprite key, this stands for the name of the node's own sprite: "PublicAtlas/{}_open".
constexpr std::string_view OWN_SPRITE_MARK = "{}";

struct AnimationEvent {
    float time = 0;
    std::string name;
};

/// A motion with its events. All its times run from 0 to 1, so a state may play it at any length.
struct AnimationClip {
    std::string name;
    /// The length in seconds for a state that names none.
    float length = 1;

    std::vector<CurveTrack> curves;
    std::vector<SwitchTrack<std::string>> sprites;
    std::vector<SwitchTrack<bool>> activeFlags;

    /// In order of time.
    std::vector<AnimationEvent> events;

    /// Reads one line: `[path:]property keys...` or `event time=name...`. Throws `ParseError`.
    void AddLine(std::span<const std::string> words);
};

}  // namespace ember
