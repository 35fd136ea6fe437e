/*
 * Lays a clip's values over nodes and takes them off again. `Show` marks what the tracks ask for
 * as `wanted`, then writes the driven values through `Driven::Next`, which consumes the mark. A
 * value that the next pass finds unmarked is put back and goes idle. Targets are kept by path
 * between calls, because they carry the rest values.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/NodeProperties.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Sprites.h"

namespace ember {
namespace {

constexpr auto REPLACE = [](const auto&, const auto& wanted) { return wanted; };

// Position and rotation are offsets from rest, anything else is a factor on it: a rest X of 100
// with 5 wanted gives 105, while a scaled property at rest 0.5 with 0.5 wanted gives 0.25.
float Combine(AnimatedProperty property, float rest, float wanted) {
    const bool isOffset = property == AnimatedProperty::X || property == AnimatedProperty::Y ||
                          property == AnimatedProperty::Rotation;
    return isOffset ? rest + wanted : rest * wanted;
}

}  // namespace

template <class T>
template <class Combine>
T Pose::Driven<T>::Next(const T& current, Combine combine) {
    // A current value that differs from the last written one came from other code and becomes the
    // new rest. With X resting at 100 and 5 wanted, 105 is written; if the game then sets 200, the
    // next call writes 205.
    if (!rest || current != written) {
        rest = current;
    }

    written = wanted ? combine(*rest, *wanted) : *rest;
    // With nothing wanted, the rest value has just been handed back, so it is forgotten.
    if (!std::exchange(wanted, std::nullopt)) {
        rest.reset();
    }
    return written;
}

void Pose::Show(Node& root, const AnimationClip& clip, float time) {
    for (const CurveTrack& track : clip.curves) {
        Target& target = TargetAt(root, clip, track.path);
        target.numbers[static_cast<size_t>(track.property)].wanted = track.curve.Evaluate(time);
    }
    for (const auto& track : clip.sprites) {
        if (const std::string* key = track.At(time)) {
            WantSprite(TargetAt(root, clip, track.path), *key);
        }
    }
    for (const auto& track : clip.activeFlags) {
        if (const bool* isActive = track.At(time)) {
            TargetAt(root, clip, track.path).active.wanted = *isActive;
        }
    }

    WriteLooks();
    WriteActiveFlags();
}

void Pose::Release() {
    WriteLooks();
}

Pose::Target& Pose::TargetAt(Node& root, const AnimationClip& clip, const std::string& path) {
    const auto [entry, isNew] = targets.try_emplace(path);
    Target& target = entry->second;
    // An absent node is looked up again at each call. Its old state is dropped first, so that rest
    // values of an ended node do not reach a successor at the same path.
    if (!target.node) {
        target = {};
        target.node = path.empty() ? &root : root.Find(path);
    }

    if (isNew && !target.node) {
        ReportError(Format("{0}: the clip {1} moves {2}, which is not there", root.Path(), clip.name, path));
    }
    return target;
}

void Pose::WantSprite(Target& target, const std::string& key) {
    if (!target.node) {
        return;
    }

    // This compares addresses, not text, so the sprite is looked up only when the track moves on
    // to another key.
    if (std::exchange(target.spriteKey, &key) != &key) {
        // While a clip's sprite is on the node, the node's own one is kept in `rest`.
        const Sprite own = target.sprite.rest.value_or(NodeProperties::GetSprite(*target.node));
        target.keyedSprite = Sprites::Get(Replace(key, OWN_SPRITE_MARK, own.Name()));
    }
    target.sprite.wanted = target.keyedSprite;
}

void Pose::WriteLooks() {
    for (auto& [path, target] : targets) {
        if (target.node) {
            WriteNumbers(target);
            WriteSprite(target);
        }
    }
}

void Pose::WriteNumbers(Target& target) {
    Node& node = *target.node;
    for (size_t index = 0; index < target.numbers.size(); ++index) {
        Driven<float>& number = target.numbers[index];
        if (number.IsIdle()) {
            continue;
        }

        const auto property = static_cast<AnimatedProperty>(index);
        const float current = NodeProperties::GetNumber(node, property);
        const float next = number.Next(current, std::bind_front(Combine, property));
        if (next != current) {
            NodeProperties::SetNumber(node, property, next);
            // The node may have clamped or rounded it, which must not look like another writer.
            number.written = NodeProperties::GetNumber(node, property);
        }
    }
}

void Pose::WriteSprite(Target& target) {
    if (!target.sprite.IsIdle()) {
        Node& node = *target.node;
        NodeProperties::SetSprite(node, target.sprite.Next(NodeProperties::GetSprite(node), REPLACE));
    }
}

void Pose::WriteActiveFlags() {
    // Switching a node runs hooks that may come back to this pose, so the bookkeeping is finished first.
    std::vector<std::pair<Ref<Node>, bool>> switches;
    for (auto& [path, target] : targets) {
        if (target.node && !target.active.IsIdle()) {
            switches.emplace_back(target.node, target.active.Next(target.node->ActiveSelf(), REPLACE));
        }
    }

    for (const auto& [node, isActive] : switches) {
        // An earlier switch may have ended this node.
        if (node) {
            node->SetActive(isActive);
        }
    }
}

}  // namespace ember
