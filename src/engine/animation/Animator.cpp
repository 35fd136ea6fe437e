/*
 * Moves the listed animators on once per call of AdvanceAll: each follows a waiting trigger, adds
 * to its time, emits the events now due, hands over to the next state and shows the pose. `time`
 * counts passes, so 1 is the end of the first pass whatever the state's length. A change of state
 * goes through Enter, which starts time and events afresh and raises playCount, and FireDueEvents
 * compares that count to notice a handler's change. Animators join the list in OnEnable and leave
 * it at the start of AdvanceAll, not while events are being emitted.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Pose.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"

namespace ember {
namespace {

Resettable<std::vector<Ref<Animator>>> listed;

const FrameSystem ANIMATION_PASS{FramePhase::ANIMATION, Animator::AdvanceAll};

}  // namespace

REGISTER_COMPONENT(Animator);

Animator::Animator() : pose(std::make_unique<Pose>()) {}

// Defined here because unique_ptr needs the complete type Pose to delete it.
Animator::~Animator() = default;

void Animator::Bind(Bindings& b) {
    b("controller", controllerName);
    b("speed", speed);
    b("unscaled", isUnscaled);
}

void Animator::OnBound() {
    if (!controllerName.empty()) {
        // A copy, as SetController assigns to controllerName and would otherwise be given a view
        // of the string it is changing.
        SetController(std::string(controllerName));
    }
}

void Animator::OnEnable() {
    // The flag outlasts OnDisable until AdvanceAll clears it, so switching off and on within a
    // frame does not list the animator twice.
    if (!std::exchange(isListed, true)) {
        listed->emplace_back(this);
    }
    ShowPose();
}

void Animator::OnDisable() {
    if (!ActiveInHierarchy()) {
        ReturnToFirstState();
        pose->Release();
    }
}

void Animator::SetController(std::string_view name) {
    controllerName = name;
    controller = AnimationLibrary::Shared().FindController(name);
    if (!controller) {
        ReportError(Format("{0}: there is no animation controller {1}", GetNode().Path(), name));
    }

    // With an unknown name the controller is null, and so is the state after this, which leaves
    // the animator idle. Parameters are kept, unlike in Rebind.
    ReturnToFirstState();
    ShowPose();
}

bool Animator::HasState(std::string_view name) const {
    return controller && controller->FindState(name);
}

void Animator::Play(std::string_view name) {
    const bool isRunning = state && state->name == name && (state->loop || time < 1);
    if (!isRunning) {
        PlayFromStart(name);
    }
}

void Animator::PlayFromStart(std::string_view name) {
    if (!HasState(name)) {
        ReportError(Format("{0}: the animation controller {1} has no state {2}", GetNode().Path(),
                           controllerName, name));
        return;
    }

    Enter(controller->FindState(name));
    ShowPose();
}

void Animator::JumpToEnd() {
    if (!state) {
        return;
    }

    // A loop at 2.3 goes to 3. Other states go to 1, or stay where they are if already past it.
    time = state->loop ? std::floor(time) + 1 : std::max(time, 1.0);
    // Counts the skipped events as fired: with 2 events in the clip and a loop now at 3 that makes
    // 6, so the next to fire is the first of the fourth pass.
    eventsFired = state->clip->events.size() * (state->loop ? static_cast<size_t>(time) : 1);
    ShowPose();
}

void Animator::Rebind() {
    parameters.clear();
    ReturnToFirstState();
    ShowPose();
}

std::string_view Animator::StateName() const {
    return state ? std::string_view(state->name) : "";
}

float Animator::StateLength() const {
    return state ? state->length : 0;
}

bool Animator::HasEnded(std::string_view name) const {
    return StateName() == name && time >= 1;
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 1 : found->second;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters.insert_or_assign(std::string(parameter), value);
}

void Animator::SetTrigger(std::string_view trigger) {
    // Keeps each trigger in the list once, and puts a repeated one last.
    ResetTrigger(trigger);
    triggers.emplace_back(trigger);
    if (FollowTriggers()) {
        ShowPose();
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers, trigger);
}

void Animator::AdvanceAll() {
    std::erase_if(*listed, [](const Ref<Animator>& animator) {
        if (animator) {
            animator->isListed = animator->IsActiveAndEnabled();
        }
        return !animator || !animator->isListed;
    });

    // By index, as events may enable more animators. Those begin with the next frame.
    for (size_t index = 0, count = listed->size(); index < count; ++index) {
        Animator* animator = (*listed)[index];
        // A handler of an earlier animator may have destroyed or disabled this one since the list
        // was tidied above.
        if (animator && animator->IsActiveAndEnabled()) {
            RunGuarded([&] {
                animator->Advance(animator->isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
            });
        }
    }
}

void Animator::Advance(double seconds) {
    isInTransition = false;
    FollowTriggers();

    while (state && seconds * PassesPerSecond() > 0) {
        // Kept from before the events, as a handler may change the speed, and the division below
        // must undo the same rate.
        const double rate = PassesPerSecond();
        // At 4 passes a second, 0.5 seconds take a new state from 0 to 2. It needed only one pass,
        // so (2 - 1) / 4 = 0.25 seconds are left over.
        time += seconds * rate;
        // The events must come first: after a handler has taken over, `state` may be another one
        // or null.
        if (!FireDueEvents() || state->next.empty() || time < 1) {
            break;
        }

        // What is left of the frame belongs to the next state.
        seconds = (time - 1) / rate;
        Enter(controller->FindState(state->next));
        // Set after Enter, which clears it.
        isInTransition = true;
    }
    ShowPose();
}

double Animator::PassesPerSecond() const {
    // A parameter that is not set counts as 1, so speed 2 and length 0.5 give 4 passes a second.
    const double rate = double{speed} * GetFloat(state->speedParameter) / state->length;
    return std::isfinite(rate) ? rate : 0;
}

bool Animator::FireDueEvents() {
    const std::vector<AnimationEvent>& events = state->clip->events;
    const uint64_t play = playCount;

    // With 3 events, a count of 7 stands for event 1 of pass 2, due at 2 plus its own time. The
    // first event not yet due ends the search, which relies on their order in time.
    while (eventsFired < events.size() || (state->loop && !events.empty())) {
        const AnimationEvent& event = events[eventsFired % events.size()];
        const size_t pass = eventsFired / events.size();
        if (static_cast<double>(pass) + event.time > time) {
            break;
        }

        // Raised before the handlers run, as Enter may set it to 0 for a new state, whose first
        // event would otherwise be skipped.
        ++eventsFired;
        onEvent.Emit(event.name);
        if (playCount != play || !IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

void Animator::Enter(const AnimatorState* next) {
    state = next;
    time = 0;
    eventsFired = 0;
    isInTransition = false;
    ++playCount;
}

void Animator::ReturnToFirstState() {
    triggers.clear();
    Enter(controller ? &controller->states.front() : nullptr);
}

bool Animator::FollowTriggers() {
    if (!state) {
        return false;
    }

    // The oldest trigger that leads somewhere wins and is used up. The others stay in the list for
    // a later call.
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        if (const AnimatorState* target = controller->FindTarget(*trigger, *state)) {
            triggers.erase(trigger);
            Enter(target);
            return true;
        }
    }
    return false;
}

void Animator::ShowPose() {
    if (state && ActiveInHierarchy()) {
        // A loop at 2.25 shows 0.25, while other states hold their end. A loop at a whole number
        // shows its start.
        const double timeInPass = state->loop ? time - std::floor(time) : std::min(time, 1.0);
        pose->Show(GetNode(), *state->clip, static_cast<float>(timeInPass));
    }
}

}  // namespace ember
