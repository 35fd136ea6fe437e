/*
 * Builds a clip from lines of text, one call of AddLine for each. The first word names the node
 * and the property, which decides the helper that reads the remaining words as keys. Each helper
 * appends to the clip, so tracks gather in the order of their lines, while events are merged by
 * time.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/KeyText.h"
#include "engine/base/Color.h"
#include "engine/base/Errors.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

using Words = std::span<const std::string>;

/// A name that appears twice moves both properties.
constexpr std::pair<std::string_view, AnimatedProperty> PROPERTY_NAMES[] = {
    {"x", AnimatedProperty::X},
    {"y", AnimatedProperty::Y},
    {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::ScaleX},
    {"scale", AnimatedProperty::ScaleY},
    {"scaleX", AnimatedProperty::ScaleX},
    {"scaleY", AnimatedProperty::ScaleY},
    {"alpha", AnimatedProperty::Alpha},
};

// Alpha is not among the channels, so a color line leaves it alone and fading needs a line of its
// own.
constexpr std::pair<AnimatedProperty, float Color::*> COLOR_CHANNELS[] = {
    {AnimatedProperty::Red, &Color::r},
    {AnimatedProperty::Green, &Color::g},
    {AnimatedProperty::Blue, &Color::b},
};

void AddCurves(AnimationClip& clip, const std::string& path, std::string_view name, Words keys) {
    // Checked before the keys are parsed, so an unknown property is reported by its name.
    if (std::ranges::count(PROPERTY_NAMES | std::views::keys, name) == 0) {
        throw ParseError(name, "a property that a clip can move");
    }

    const Curve curve = Curve::Parse(Join(" ", {keys.begin(), keys.end()}));
    for (const auto& [propertyName, property] : PROPERTY_NAMES) {
        // The loop goes on after a match, so "scale" adds two tracks with the same curve.
        if (propertyName == name) {
            clip.curves.push_back({path, property, curve});
        }
    }
}

void AddColors(AnimationClip& clip, const std::string& path, Words words) {
    // A track moves a single number, so the same words are read once per channel: a color at 0.5
    // gives three curves a key at 0.5.
    for (const auto& [property, channel] : COLOR_CHANNELS) {
        std::vector<Keyframe> keys;
        for (const KeyText& key : ReadKeys(words, KeySpacing::EndToEnd)) {
            keys.push_back({key.time, Color::Parse(key.value).*channel});
        }
        clip.curves.push_back({path, property, Curve::Linear(std::move(keys))});
    }
}

void AddSprites(AnimationClip& clip, const std::string& path, Words words) {
    // Keys are stored in the order read, and SwitchTrack::At searches them by halves, so they must
    // run in order of time.
    auto& track = clip.sprites.emplace_back(path);
    for (const KeyText& key : ReadKeys(words, KeySpacing::EqualShares)) {
        track.keys.emplace_back(key.time, key.value);
    }
}

void AddActiveFlags(AnimationClip& clip, const std::string& path, Words words) {
    auto& track = clip.activeFlags.emplace_back(path);
    for (const KeyText& key : ReadKeys(words, KeySpacing::EqualShares)) {
        if (key.value != "on" && key.value != "off") {
            throw ParseError(key.value, "on or off");
        }
        track.keys.emplace_back(key.time, key.value == "on");
    }
}

void AddEvents(AnimationClip& clip, Words words) {
    for (const KeyText& key : ReadKeys(words, KeySpacing::EqualShares)) {
        if (key.time < 0 || key.time > 1) {
            throw ParseError(key.value, "an event between the times 0 and 1");
        }
        // Inserting after equal times keeps events of the same moment in the order written: with
        // 0.2 and 0.5 present, a new 0.5 goes last and a 0.3 between them.
        const auto later = std::ranges::upper_bound(clip.events, key.time, {}, &AnimationEvent::time);
        clip.events.insert(later, {key.time, key.value});
    }
}

}  // namespace

void AnimationClip::AddLine(Words words) {
    // The line must hold at least one word, as front() on an empty span is undefined.
    const std::string& target = words.front();
    const size_t colon = target.find(':');
    // "Body/Arm:x" splits into the path "Body/Arm" and the property "x"; a plain "x" has an empty
    // path.
    const std::string path = colon == std::string::npos ? "" : target.substr(0, colon);
    const std::string property = colon == std::string::npos ? target : target.substr(colon + 1);
    const Words keys = words.subspan(1);

    // Events belong to the whole clip, so the entire word is compared: "Body:event" falls through
    // to AddCurves, which throws.
    if (target == "event") {
        AddEvents(*this, keys);
    } else if (property == "color") {
        AddColors(*this, path, keys);
    } else if (property == "sprite") {
        AddSprites(*this, path, keys);
    } else if (property == "active") {
        AddActiveFlags(*this, path, keys);
    } else {
        AddCurves(*this, path, property, keys);
    }
}

}  // namespace ember
