/*
 * Holds the state that all handles to a task share, and moves it once from pending to ended. A
 * producer first stores a result, an error or a cancellation, then ends the state, which hands
 * over the waiting continuations to be run. Handles see the outcome only after that. An error that
 * nobody took is reported when the last holder lets the state go.
 */
#include "engine/async/TaskBase.h"

#include "engine/async/Cancellation.h"
#include "engine/async/MainThread.h"
#include "engine/async/Ref.h"
#include "engine/base/Errors.h"

namespace ember {

using Continuations = std::vector<std::function<void()>>;

namespace {

/// Every task that exists, ended or not, for the trials that look for leaks.
int liveTaskCount = 0;

}  // namespace

struct TaskState {
    TaskState() { ++liveTaskCount; }
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    ~TaskState() {
        --liveTaskCount;
        if (!error || errorTaken) {
            return;
        }
        // `ReportUncaught` looks at the exception being handled, so the stored one has to be
        // thrown and caught first.
        try {
            std::rethrow_exception(error);
        } catch (...) {
            ReportUncaught(errorOwner ? "Uncaught in a task of " + TypeName(*errorOwner)
                                      : "Uncaught in a task");
        }
    }

    /// Returns what waited for this.
    Continuations End() {
        // Set before any continuation runs, so that an action added by one of them is called at
        // once instead of joining a list that has already been taken.
        done = true;
        inputs.clear();
        return std::exchange(continuations, {});
    }

    bool done = false;
    bool canceled = false;
    bool errorTaken = false;
    std::exception_ptr error;
    const std::type_info* errorOwner = nullptr;
    std::shared_ptr<void> result;
    Continuations continuations;
    std::vector<TaskBase> inputs;
};

namespace {

void RunAll(const Continuations& continuations) {
    for (const auto& continuation : continuations) {
        RunGuarded(continuation);
    }
}

// The type of a stored exception can only be learned by throwing it. The pointer must not be null.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskBase::TaskBase() = default;
TaskBase::TaskBase(const TaskBase&) = default;
TaskBase::TaskBase(TaskBase&&) noexcept = default;
TaskBase& TaskBase::operator=(const TaskBase&) = default;
TaskBase& TaskBase::operator=(TaskBase&&) noexcept = default;
TaskBase::~TaskBase() = default;

int TaskBase::LiveCount() {
    return liveTaskCount;
}

bool TaskBase::IsDone() const {
    return !state || state->done;
}

bool TaskBase::IsSucceeded() const {
    return IsDone() && !IsFaulted() && !IsCanceled();
}

bool TaskBase::IsFaulted() const {
    return state && state->done && state->error;
}

bool TaskBase::IsCanceled() const {
    return state && state->done && state->canceled;
}

void TaskBase::LetErrorGo() const {
    if (state) {
        state->errorTaken = true;
    }
}

void TaskBase::ThrowIfFailed() const {
    // The error goes first, because a producer that stores one and is then cancelled or dropped
    // leaves both set.
    if (IsFaulted()) {
        state->errorTaken = true;
        std::rethrow_exception(state->error);
    }
    if (IsCanceled()) {
        throw OperationCanceled();
    }
}

void TaskBase::OnDone(std::function<void()> action) const {
    if (IsDone()) {
        // Called unguarded, so what it throws reaches the caller; an action that had to wait is
        // run by `RunAll`, which reports the error instead.
        action();
    } else {
        state->continuations.push_back(std::move(action));
    }
}

void* TaskBase::ResultAddress() const {
    ThrowIfFailed();
    // A task that succeeded without a result ends up here too, not only one that is still pending.
    if (!state || !state->done || !state->result) {
        throw InvalidOperationError("The task has no result yet");
    }
    return state->result.get();
}

bool TaskBase::IsShared() const {
    // Both counts matter: handles share a state, while `FinishLike` makes two states share one
    // result. Moving the result out is right only when neither is shared.
    return state.use_count() > 1 || (state && state->result.use_count() > 1);
}

TaskProducer::TaskProducer() : TaskProducer(std::make_shared<TaskState>()) {}

TaskProducer::TaskProducer(std::shared_ptr<TaskState> state) {
    task.state = std::move(state);
}

// The source is left without a state, which counts as done, so its destructor cancels nothing.
TaskProducer::TaskProducer(TaskProducer&&) noexcept = default;

TaskProducer::~TaskProducer() {
    if (task.IsDone()) {
        return;
    }

    // Whatever is being torn down now should not have game code run in its midst.
    task.state->canceled = true;
    if (Continuations waiting = task.state->End(); !waiting.empty()) {
        MainThread::Post([waiting = std::move(waiting)] { RunAll(waiting); });
    }
}

bool TaskProducer::IsWanted() const {
    // The producer's own handle is one holder, so being shared means that somebody else has one
    // too.
    return !task.IsDone() && task.IsShared();
}

void TaskProducer::StoreResult(void* result, void (*destroy)(void*)) {
    // Wrapped before the check, so that a result that comes too late is still destroyed.
    std::shared_ptr<void> owned(result, destroy);
    if (!task.IsDone()) {
        task.state->result = std::move(owned);
    }
}

void TaskProducer::StoreError(std::exception_ptr error, const std::type_info* owner) {
    if (task.IsDone()) {
        return;
    }
    // A cancellation is kept as a flag and not as an error, so it is never reported as uncaught.
    if (IsCancellation(error)) {
        task.state->canceled = true;
    } else {
        task.state->error = std::move(error);
        task.state->errorOwner = owner;
    }
}

bool TaskProducer::Finish() {
    if (task.IsDone()) {
        return false;
    }
    RunAll(task.state->End());
    return true;
}

bool TaskProducer::Cancel() {
    if (!task.IsDone()) {
        task.state->canceled = true;
    }
    return Finish();
}

void TaskProducer::FinishAndRelease() {
    // Unlike `Finish`, this does not ask whether the task has ended: it must still be held and
    // pending. Dropping the handle before the continuations run lets `TakeResult` find the state
    // unshared and move the result out.
    const Continuations waiting = task.state->End();
    task = {};
    RunAll(waiting);
}

bool TaskProducer::FinishLike(const TaskBase& other) {
    if (!task.IsDone() && other.state) {
        // The error now belongs to this task as well, which reports it if nobody takes it, so the
        // other must not report it again. A handle without a state passes nothing on, and this
        // task then succeeds without a result.
        other.state->errorTaken = true;
        task.state->error = other.state->error;
        task.state->canceled = other.state->canceled;
        task.state->result = other.state->result;
    }
    return Finish();
}

const std::vector<TaskBase>& TaskProducer::Inputs() const {
    return task.state->inputs;
}

TaskBase TaskProducer::Combine(std::vector<TaskBase> inputs, void (*decide)(TaskProducer&)) {
    TaskBase combined;
    combined.state = std::make_shared<TaskState>();
    combined.state->inputs = inputs;

    // The inputs keep this check among their continuations. A strong pointer would keep the
    // combined task alive for as long as any input runs, and close a cycle with the inputs it
    // holds.
    const auto check = [weak = std::weak_ptr(combined.state), decide] {
        // If the combined task is gone, the producer gets no state, counts as done and decides
        // nothing.
        TaskProducer producer(weak.lock());
        if (!producer.task.IsDone()) {
            decide(producer);
        }
        // Without this, the producer's destructor would cancel a task that is still undecided.
        producer.task = {};
    };
    // Decides once even when there are no inputs, for which the loop below would never call it.
    check();
    for (const TaskBase& input : inputs) {
        input.OnDone(check);
    }
    return combined;
}

}  // namespace ember
