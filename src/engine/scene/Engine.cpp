/*
 * Runs the main loop one frame at a time and holds the application's pause, focus and quit state.
 * Step fixes the order in which input, updates, posted work, waits, layout and drawing happen, and
 * leaves scene swaps, quitting and the freeing of destroyed objects to the end of the frame.
 * Requests to quit only set flags, which AdvanceQuit acts on there.
 */
#include "engine/scene/Engine.h"

#include <map>

#include "engine/async/MainThread.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Memory.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Scenes.h"

namespace ember {
namespace {

struct Application {
    bool isPaused = false;
    bool isFocused = true;
    bool isQuitRequested = false;
    bool isRestartRequested = false;
    bool hasQuit = false;
    std::optional<double> quitDeadline;
    std::vector<TaskBase> quitDelays;
    Signal<> quitting;
};

Resettable<Application> application;

// A FrameSystem's constructor creates this map if need be, so even a static FrameSystem can
// subscribe, and the map outlives it for the unsubscribing.
Signal<>& SystemsOf(FramePhase phase) {
    static std::map<FramePhase, Signal<>> systems;
    return systems[phase];
}

void AdvanceQuit() {
    std::erase_if(application->quitDelays, [](const TaskBase& task) { return task.IsDone(); });
    if (!application->isQuitRequested) {
        return;
    }

    // Only the first pass after the request gets here, so quitting is announced once. A delay that
    // a listener adds now already counts below; with none, hasQuit turns true in this same frame.
    if (!application->quitDeadline) {
        application->quitDeadline = Time::UnscaledTime() + Engine::MAX_QUIT_DELAY;
        SceneRegistry::Current().AnnounceQuit();
        application->quitting.Emit();
    }
    application->hasQuit =
        application->quitDelays.empty() || Time::HasReached(Time::UnscaledTime(), *application->quitDeadline);
}

// Takes the last root anew each time, so roots that a destroy hook adds go too. The loop ends only
// because Destroy takes the root off this list.
void DestroyAllNodes() {
    std::vector<Node*>& roots = SceneRegistry::Current().Roots();
    while (!roots.empty()) {
        roots.back()->Destroy();
    }
}

}  // namespace

FrameSystem::FrameSystem(FramePhase phase, std::function<void()> run)
    : phase(phase), subscription(SystemsOf(phase).Subscribe(std::move(run))) {}

FrameSystem::~FrameSystem() {
    SystemsOf(phase).Unsubscribe(subscription);
}

Engine::Engine() {
    // What the end of an earlier engine's statics left behind.
    MainThread::DiscardPosted();
}

Engine::~Engine() {
    // Coroutines go first, while everything that their scope guards may touch still exists.
    Coroutine::StopAll();
    DestroyAllNodes();
    // Again, for coroutines that the hooks started while the nodes were being destroyed.
    Coroutine::StopAll();

    DiscardWaits();
    MainThread::DiscardPosted();
    SceneRegistry::Current().FreeDestroyed();
}

void Engine::Step(double realSeconds) {
    SceneRegistry& registry = SceneRegistry::Current();
    Time::BeginFrame(realSeconds);
    SystemsOf(FramePhase::INPUT).Emit();

    registry.RunStarts();
    // May run several times in a frame or not at all, depending on the time that has built up.
    while (Time::NextFixedStep()) {
        registry.RunFixedUpdates();
    }
    registry.RunUpdates();

    // Results of Worker jobs arrive here, after the updates and before the late updates.
    MainThread::RunPosted();
    PollWaits();
    SystemsOf(FramePhase::ANIMATION).Emit();

    // What this frame has opened so far is started before it is drawn.
    registry.RunStarts();
    registry.RunLateUpdates();
    SystemsOf(FramePhase::REDRAW).Emit();
    SystemsOf(FramePhase::LAYOUT).Emit();
    SystemsOf(FramePhase::DRAW).Emit();

    // Comes before FreeDestroyed, so that what the swap destroys is freed in this frame, before
    // the pages are returned.
    const bool isNewScene = Scenes::SwapIfRequested();
    AdvanceQuit();
    registry.FreeDestroyed();
    if (isNewScene) {
        // The old scene's memory goes back to the system rather than waiting under the new one's.
        Memory::ReturnFreePages();
    }
}

void Engine::SetPaused(bool paused) {
    // `exchange` gives back the old value, so setting the same state twice announces nothing.
    if (std::exchange(application->isPaused, paused) != paused) {
        SceneRegistry::Current().AnnouncePause(paused);
    }
}

bool Engine::IsPaused() {
    return application->isPaused;
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(application->isFocused, focused) != focused) {
        SceneRegistry::Current().AnnounceFocus(focused);
    }
}

void Engine::RequestQuit() {
    application->isQuitRequested = true;
}

bool Engine::IsQuitRequested() {
    return application->isQuitRequested;
}

// A restart takes the same path as a quit, with its delays and deadline; only the extra flag tells
// them apart.
void Engine::RequestRestart() {
    application->isRestartRequested = true;
    RequestQuit();
}

bool Engine::IsRestartRequested() {
    return application->isRestartRequested;
}

Signal<>& Engine::Quitting() {
    return application->quitting;
}

// May be called before a quit is requested: the task stays listed until it is done, and holds up
// the quit no longer than the deadline.
void Engine::DelayQuitUntil(TaskBase task) {
    application->quitDelays.push_back(std::move(task));
}

bool Engine::HasQuit() {
    return application->hasQuit;
}

}  // namespace ember
