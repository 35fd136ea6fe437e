#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "engine/async/Cancellation.h"
#include "engine/async/Coroutine.h"
#include "engine/async/TaskBase.h"

namespace ember {

template <class T>
class TaskPromise;

/// Work that ends later with a result, an error or a cancellation. Its body starts at once and always
/// resumes on the main thread. Copies are handles to the same work.
///
/// A task that is a member function of an `Object` never resumes once that object has ended: its frame
/// is unwound and its awaiter sees a cancellation. Dropping a task lets it run on, and an error that
/// nobody takes is reported.
template <class T = void>
class Task : public TaskBase {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    explicit Task(TaskBase untyped) : TaskBase(std::move(untyped)) {}

    /// The result of a task that has ended; throws as awaiting it would.
    std::add_lvalue_reference_t<T> Result() const {
        if constexpr (std::is_void_v<T>) {
            ThrowIfFailed();
        } else {
            return *static_cast<T*>(ResultAddress());
        }
    }

    struct Awaiter {
        bool await_ready() const { return false; }

        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> awaiter) const {
            return awaiter.promise().SuspendFor(task);
        }

        T await_resume() const { return task.TakeResult(); }

        Task task;
    };

    Awaiter operator co_await() const& { return {*this}; }
    Awaiter operator co_await() && { return {std::move(*this)}; }

    /// As Result, by value: moved out, unless another handle could still read it and it can be copied.
    T TakeResult() const {
        if constexpr (std::is_void_v<T>) {
            ThrowIfFailed();
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return IsShared() ? T(Result()) : T(std::move(Result()));
        } else {
            return std::move(Result());
        }
    }
};

template <class T>
class TaskReturn : public Coroutine {
public:
    void return_value(T result) { producer.StoreResult(std::move(result)); }

protected:
    using Coroutine::Coroutine;
};

template <>
class TaskReturn<void> : public Coroutine {
public:
    void return_void() {}

protected:
    using Coroutine::Coroutine;
};

template <class T>
class TaskPromise : public TaskReturn<T> {
public:
    TaskPromise() : TaskReturn<T>(nullptr, true) {}

    /// The compiler offers a member function's `*this` and arguments here.
    template <class... Args>
    explicit TaskPromise(const Object& owner, const Args&...) : TaskReturn<T>(&owner, true) {}

    Task<T> get_return_object() {
        this->frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
        return Task<T>(this->Handle());
    }

    std::suspend_never initial_suspend() const { return {}; }
};

/// What a completion source does whatever its result.
class CompletionSourceBase {
public:
    CompletionSourceBase();

    bool IsDone() const { return producer->Handle().IsDone(); }

    bool SetError(std::exception_ptr error) const;
    bool SetCanceled() const { return producer->Cancel(); }

protected:
    std::shared_ptr<TaskProducer> producer;
};

/// Turns a callback into a task. The first `Set...` ends the task and resumes its awaiters inside the
/// call; later ones answer false. Copies share the task, which is cancelled if the last is dropped unset.
template <class T = void>
class CompletionSource : public CompletionSourceBase {
public:
    Task<T> GetTask() const { return Task<T>(producer->Handle()); }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return producer->Finish();
    }

    template <class U = T>
    bool SetResult(std::type_identity_t<U> result) const {
        producer->StoreResult(std::move(result));
        return producer->Finish();
    }
};

/// A task that has already succeeded. `Task<>()` is the one without a result.
template <class T>
Task<T> TaskFromResult(T result) {
    CompletionSource<T> source;
    source.SetResult(std::move(result));
    return source.GetTask();
}

}  // namespace ember
