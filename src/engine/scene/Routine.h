#pragma once

#include <coroutine>

#include "engine/async/Ref.h"
#include "engine/async/Wait.h"

namespace ember {

/// A coroutine that plays out over frames on behalf of a component: see `Component::StartRoutine`.
/// It does nothing until it is started, or awaited as a step of another, which then stops it with itself.
/// It may await any task or wait.
class [[nodiscard]] Routine {
public:
    class promise_type : public Coroutine {
    public:
        promise_type() : Coroutine(nullptr, false) {}

        template <class... Args>
        explicit promise_type(const Object& owner, const Args&...) : Coroutine(&owner, false) {}

        Routine get_return_object();
        std::suspend_always initial_suspend() const { return {}; }
        void return_void() {}
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_resume() const { finished.ThrowIfFailed(); }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> parent) {
        return RunAsStepOf(parent.promise());
    }

private:
    friend class Component;

    explicit Routine(Coroutine& coroutine);

    /// Runs to the first wait.
    void Start(const CancellationToken& stop);
    bool RunAsStepOf(Coroutine& parent);

    Ref<Coroutine> unstarted;
    TaskBase finished;
};

/// Remembers a started routine. It is filled before the routine's first step, and stays filled after
/// the end until it is cleared.
class RoutineSlot {
public:
    explicit operator bool() const { return isFilled; }
    bool IsRunning() const;

    /// Leaves the slot filled.
    void Stop() const;
    /// Leaves the routine running.
    void Clear();
    void StopAndClear();

    /// Ends with the routine, and is cancelled if that is stopped.
    Task<> Finished() const;

private:
    friend class Component;

    Ref<Coroutine> coroutine;
    bool isFilled = false;
};

inline Task<> WaitSeconds(double scaledSeconds) {
    return Delay(scaledSeconds);
}

inline Task<> WaitSecondsRealtime(double seconds) {
    return DelayRealtime(seconds);
}

}  // namespace ember
