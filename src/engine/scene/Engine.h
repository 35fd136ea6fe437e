#pragma once

#include <functional>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"

namespace ember {

/// Where other parts of the engine run in a frame. The whole order is: INPUT, starts, fixed steps,
/// updates, routines and tasks, ANIMATION, late updates, REDRAW, LAYOUT, DRAW, a scene swap, frees.
/// REDRAW is where screens catch up with what the frame changed, so that layout sees them as drawn.
enum class FramePhase {
    INPUT,
    ANIMATION,
    REDRAW,
    LAYOUT,
    DRAW
};

/// Runs a function in one phase of every frame, for as long as it exists. Usually at namespace scope:
/// `const FrameSystem LAYOUT_PASS{FramePhase::LAYOUT, RunLayout};`.
class FrameSystem {
public:
    FrameSystem(FramePhase phase, std::function<void()> run);
    FrameSystem(const FrameSystem&) = delete;
    FrameSystem& operator=(const FrameSystem&) = delete;
    ~FrameSystem();

private:
    FramePhase phase;
    Subscription subscription;
};

/// The frame loop. A program makes one and steps it until it has quit. When it ends, every node is
/// destroyed and every waiting coroutine unwound.
class Engine {
public:
    /// How long a quit can be put off, in real seconds of frame time.
    static constexpr double MAX_QUIT_DELAY = 5;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void Step(double realSeconds);

    /// These tell the active components, if the value is new.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    /// In the background, or minimised on a desktop.
    static bool IsPaused();

    /// At the end of the frame, `OnApplicationQuit` is called and `Quitting` emitted, once.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Quits as `RequestQuit` does, and asks the program around the game to start it again in the same data
    /// folder, as a change that only a new start reads takes effect.
    static void RequestRestart();
    static bool IsRestartRequested();
    static Signal<>& Quitting();

    /// Keeps the frames coming after a quit until the task has ended, for at most MAX_QUIT_DELAY.
    static void DelayQuitUntil(TaskBase task);
    static bool HasQuit();
};

}  // namespace ember
