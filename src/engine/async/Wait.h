#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Errors.h"

namespace ember {

// What tasks and routines wait for. Waits are checked once a frame, after the updates, and that is also
// when a cancelled token ends one. A wait that nobody holds any more is forgotten.

Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});

/// In scaled time, so it stands still while the game is paused. Always waits at least a frame.
Task<> Delay(double seconds, CancellationToken token = {});
Task<> DelayRealtime(double seconds, CancellationToken token = {});

/// These do not wait at all when the condition already allows it.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Ends once all have, and fails like the first in the list that did not succeed.
/// Each task then gives its own `Result()`.
Task<> WhenAll(std::vector<TaskBase> tasks);

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    return WhenAll(std::vector<TaskBase>(tasks.begin(), tasks.end()));
}

inline Task<> WhenAll(std::initializer_list<TaskBase> tasks) {
    return WhenAll(std::vector<TaskBase>(tasks));
}

/// The index of the first to end in any way. The others run on.
Task<int> WhenAny(std::vector<TaskBase> tasks);

struct TimeoutError : Error {
    TimeoutError() : Error("The operation timed out.") {}
};

TaskBase LimitByTime(TaskBase task, double realSeconds);
TaskBase LimitByToken(TaskBase task, CancellationToken token);

/// Ends like the task, or with a TimeoutError. The task itself runs on.
template <class T>
Task<T> WithTimeout(Task<T> task, double realSeconds) {
    return Task<T>(LimitByTime(std::move(task), realSeconds));
}

/// Ends like the task, or is cancelled with the token. The task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    return Task<T>(LimitByToken(std::move(task), std::move(token)));
}

/// For the frame loop: ends the waits that are due.
void PollWaits();

/// For shutdown.
void DiscardWaits();

}  // namespace ember
