#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

namespace ember {

/// Lays clips over the nodes of one animator. It remembers what each value was before a clip touched it, and
/// puts that back when no clip does. A value that other code sets meanwhile becomes the new one underneath,
/// so the game can move or tint a model while it is being animated.
class Pose {
public:
    void Show(Node& root, const AnimationClip& clip, float time);

    /// Puts everything back but the active flags, which wait for the next `Show`.
    void Release();

private:
    /// One value that clips drive.
    template <class T>
    struct Driven {
        /// What the clip asks for now.
        std::optional<T> wanted;
        std::optional<T> rest;
        T written{};

        /// The value to write in place of `current`.
        template <class Combine>
        T Next(const T& current, Combine combine);

        bool IsIdle() const { return !wanted && !rest; }
    };

    struct Target {
        Ref<Node> node;
        std::array<Driven<float>, ANIMATED_PROPERTY_COUNT> numbers;
        Driven<Sprite> sprite;
        Driven<bool> active;

        /// The key that `keyedSprite` was looked up for.
        const std::string* spriteKey = nullptr;
        Sprite keyedSprite;
    };

    Target& TargetAt(Node& root, const AnimationClip& clip, const std::string& path);
    static void WantSprite(Target& target, const std::string& key);
    void WriteLooks();
    static void WriteNumbers(Target& target);
    static void WriteSprite(Target& target);
    void WriteActiveFlags();

    std::map<std::string, Target> targets;
};

}  // namespace ember
