#pragma once

#include <coroutine>

#include "engine/async/Cancellation.h"
#include "engine/async/Object.h"
#include "engine/async/Ref.h"
#include "engine/async/TaskBase.h"

namespace ember {

/// The promise behind every `Task` and `Routine`. It owns its frame, and frees it when the body ends or
/// is stopped. A running frame is never freed: stopping takes effect at its next wait.
class Coroutine : public Object {
public:
    /// Stops the coroutine when the token is cancelled.
    void StopWith(const CancellationToken& token);

    /// Unwinds the frame and cancels the task.
    void Stop();
    bool MustStop() const;

    void Resume();

    /// Waits for a task. False if the body should go straight on; otherwise the frame may be gone.
    bool SuspendFor(const TaskBase& awaited);

    const TaskBase& Handle() const { return producer.Handle(); }

    /// For shutdown.
    static void StopAll();

    struct FinalAwaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept { coroutine->Finish(); }

        Coroutine* coroutine;
    };

    FinalAwaiter final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception();

protected:
    /// The owner is the object whose member function this is, if any.
    Coroutine(const Object* owner, bool startsAtOnce);
    ~Coroutine() override;

    std::coroutine_handle<> frame;
    TaskProducer producer;

private:
    void Finish();

    std::vector<CancellationToken> stopTokens;
    Ref<const Object> owner;
    /// The owner's continuation token, taken when the current wait began.
    CancellationToken waitToken;
    /// What the current wait is for, which lives in the frame until it resumes or unwinds.
    const TaskBase* awaited = nullptr;
    const std::type_info* ownerType = nullptr;
    bool isRunning;
    bool isStopped = false;
};

}  // namespace ember
