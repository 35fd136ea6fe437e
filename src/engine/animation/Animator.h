#pragma once

#include "engine/async/Signal.h"
#include "engine/scene/Component.h"

namespace ember {

struct AnimatorController;
struct AnimatorState;
class Pose;

/// Plays the states of a controller on its node and those below, and fires their events whether or not
/// anything is drawn. In a template: `<Animator controller="monster" unscaled="true"/>`.
///
/// Disabling it holds the pose. When its node goes inactive it lets go of the pose and returns to the
/// controller's first state.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Starts in the controller's first state. An unknown name is reported as an error.
    void SetController(std::string_view name);

    bool HasState(std::string_view name) const;

    /// Shows the state at once. One that is running goes on, and one that has ended starts again.
    /// An unknown name is reported as an error.
    void Play(std::string_view name);
    void PlayFromStart(std::string_view name);

    /// Goes to the end of the current pass without firing the events on the way.
    void JumpToEnd();

    /// Back to the start of the first state, with no parameters or triggers set.
    void Rebind();

    /// Empty without a controller.
    std::string_view StateName() const;

    /// Seconds for one pass of the current state at speed 1.
    float StateLength() const;

    /// The passes played since the state began. It runs on past 1.
    float NormalizedTime() const { return static_cast<float>(time); }

    /// Whether that state is current and has played through at least once.
    bool HasEnded(std::string_view name) const;

    /// True for one frame after a state has ended and handed over to its next.
    bool IsInTransition() const { return isInTransition; }

    /// 0 freezes it.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Whether it runs in real time, and so also while the game is paused.
    bool IsUnscaled() const { return isUnscaled; }
    void SetUnscaled(bool value) { isUnscaled = value; }

    /// Parameters scale the speed of the states that name them, so one that was never set is 1.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);

    /// Acts at once if it leads anywhere from the current state, and otherwise waits for a state where it
    /// does.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    /// Emitted with an event's name, once for each pass over it however long the frame is. When a handler
    /// starts a state, the remaining events of the old one are dropped.
    Signal<const std::string&> onEvent;

    void Bind(Bindings& b) override;

    /// For the frame loop.
    static void AdvanceAll();

private:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(double seconds);
    double PassesPerSecond() const;

    /// False when a handler has taken over.
    bool FireDueEvents();

    void Enter(const AnimatorState* next);
    void ReturnToFirstState();
    bool FollowTriggers();
    void ShowPose();

    std::string controllerName;
    float speed = 1;
    bool isUnscaled = false;

    const AnimatorController* controller = nullptr;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<std::string> triggers;

    const AnimatorState* state = nullptr;
    double time = 0;
    /// Counted on through the passes of a loop.
    size_t eventsFired = 0;
    /// Changes whenever a state begins, even the same one.
    uint64_t playCount = 0;
    bool isInTransition = false;

    std::unique_ptr<Pose> pose;
    bool isListed = false;
};

}  // namespace ember
