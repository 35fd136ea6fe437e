/*
 * Finds states, events and trigger targets by name and gives null or false where nothing fits. The
 * pointers lead into `states`, so adding states has to be over before one is kept.
 */
#include "engine/animation/AnimatorController.h"

namespace ember {

bool AnimatorState::HasEvent(std::string_view event) const {
    return std::ranges::find(clip->events, event, &AnimationEvent::name) != clip->events.end();
}

const AnimatorState* AnimatorController::FindState(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

const AnimatorState* AnimatorController::FindTarget(std::string_view trigger,
                                                    const AnimatorState& current) const {
    // Later lines first, so that a controller can redirect what it took from another.
    for (const TriggerLink& link : links | std::views::reverse) {
        // The last fitting line decides, even if it has no `from` and an earlier one names the
        // current state.
        if (link.trigger == trigger && (link.from.empty() || link.from == current.name)) {
            return FindState(link.to);
        }
    }
    return nullptr;
}

void AnimatorController::AddState(AnimatorState state) {
    // A replaced state keeps its position, so the starting state remains first.
    const auto existing = std::ranges::find(states, state.name, &AnimatorState::name);
    if (existing == states.end()) {
        states.push_back(std::move(state));
    } else {
        *existing = std::move(state);
    }
}

}  // namespace ember
