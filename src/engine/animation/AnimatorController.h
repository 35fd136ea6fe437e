#pragma once

#include "engine/animation/AnimationClip.h"

namespace ember {

/// A clip as one animator plays it.
struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;
    /// Seconds for one pass at speed 1.
    float length = 1;
    bool loop = false;
    /// The float parameter that multiplies its speed, if any.
    std::string speedParameter;
    /// The state that follows when the first pass ends, if any.
    std::string next;

    bool HasEvent(std::string_view event) const;
};

/// Where a trigger leads. Without `from` it applies in every state.
struct TriggerLink {
    std::string trigger;
    std::string from;
    std::string to;
};

/// The named states of an animator, and the triggers that lead between them. It starts in the first.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<TriggerLink> links;

    const AnimatorState* FindState(std::string_view state) const;

    /// The state that the trigger leads to from `current`, if any.
    const AnimatorState* FindTarget(std::string_view trigger, const AnimatorState& current) const;

    /// Replaces a state of the same name.
    void AddState(AnimatorState state);
};

}  // namespace ember
