#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace ember {

struct TaskState;

/// What every task can tell, whatever its result. A default one has succeeded without a result.
class TaskBase {
public:
    TaskBase();
    TaskBase(const TaskBase&);
    TaskBase(TaskBase&&) noexcept;
    TaskBase& operator=(const TaskBase&);
    TaskBase& operator=(TaskBase&&) noexcept;
    ~TaskBase();

    bool IsDone() const;
    bool IsSucceeded() const;
    bool IsFaulted() const;
    bool IsCanceled() const;

    /// Throws the task's error, or OperationCanceled. An error taken this way is not reported.
    void ThrowIfFailed() const;

    /// Calls the action when the task ends in any way, or now if it has. Game code awaits instead.
    void OnDone(std::function<void()> action) const;

    /// How many tasks exist, ended or not: one that only grows is a leak.
    static int LiveCount();

protected:
    /// Throws unless the task has succeeded with a result.
    void* ResultAddress() const;

    /// Whether another handle could still read the result.
    bool IsShared() const;

private:
    friend class TaskProducer;
    friend class Coroutine;

    /// Its error is nobody's to report: the awaiter that would have heard of it went away with what asked.
    void LetErrorGo() const;

    std::shared_ptr<TaskState> state;
};

/// The side of a task that ends it, once: later attempts answer false. Awaiters resume inside the call.
/// A producer that is dropped first cancels its task; those awaiters resume with the next frame's tasks.
class TaskProducer {
public:
    TaskProducer();
    TaskProducer(TaskProducer&&) noexcept;
    TaskProducer& operator=(TaskProducer&&) = delete;
    ~TaskProducer();

    const TaskBase& Handle() const { return task; }

    /// Whether the task has yet to end and somebody still holds it.
    bool IsWanted() const;

    template <class T>
    void StoreResult(T result) {
        StoreResult(new T(std::move(result)), [](void* stored) { delete static_cast<T*>(stored); });
    }

    /// Should the error go uncaught, its report names the owner, if one is given.
    void StoreError(std::exception_ptr error, const std::type_info* owner = nullptr);

    /// Ends the task with what was stored.
    bool Finish();
    bool Cancel();

    /// As Finish, but lets go of the task first, so that a lone awaiter can take the result for itself.
    void FinishAndRelease();

    /// Ends the task as another one ended.
    bool FinishLike(const TaskBase& other);

    /// A task that depends on others, and holds them only while it is held itself and has not ended.
    /// `decide` is called at once and whenever an input ends, until it ends the task.
    static TaskBase Combine(std::vector<TaskBase> inputs, void (*decide)(TaskProducer&));
    const std::vector<TaskBase>& Inputs() const;

private:
    explicit TaskProducer(std::shared_ptr<TaskState> state);

    void StoreResult(void* result, void (*destroy)(void*));

    TaskBase task;
};

}  // namespace ember
