/*
 * Turns conditions into tasks that the frame loop ends. Each wait sits in one list with its token
 * and producer, and `PollWaits` passes over those made in the current frame; `WaitUntil` also
 * checks its condition at once. Combined tasks are not in the list: the `Finish...` functions
 * decide them whenever an input ends. Erasing a wait destroys its producer, which cancels a task
 * that is still pending.
 */
#include "engine/async/Wait.h"

#include <algorithm>
#include <list>

#include "engine/async/Time.h"

namespace ember {
namespace {

// The order of the fields matters: `AddWait` fills the first two by position and leaves the others
// to their defaults.
struct PendingWait {
    std::function<bool()> isDue;
    CancellationToken token;
    int64_t startFrame = Time::FrameCount();
    TaskProducer producer;
};

/// A list, because what resumes during a poll adds to it. Never destroyed, like the frames that wait.
std::list<PendingWait>& PendingWaits() {
    static auto* waits = new std::list<PendingWait>;
    return *waits;
}

void Poll(PendingWait& wait) {
    // Comes before the condition, which is therefore not called once the token is cancelled.
    if (wait.token.IsCancellationRequested()) {
        wait.producer.Cancel();
        return;
    }

    try {
        if (!wait.isDue()) {
            return;
        }
    } catch (...) {
        // A condition that throws ends the wait as well: `Finish` below passes the stored error to
        // the awaiter.
        wait.producer.StoreError(std::current_exception());
    }
    wait.producer.Finish();
}

PendingWait& AddWait(std::function<bool()> isDue, CancellationToken token) {
    return PendingWaits().emplace_back(std::move(isDue), std::move(token));
}

Task<> WaitFromNextFrame(std::function<bool()> isDue, CancellationToken token) {
    PendingWait& wait = AddWait(std::move(isDue), std::move(token));
    if (wait.token.IsCancellationRequested()) {
        // The task is handed out already cancelled, and its entry stays in the list until the next
        // `PollWaits` erases it.
        wait.producer.Cancel();
    }
    return Task<>(wait.producer.Handle());
}

Task<> WaitForClock(double (*clock)(), double seconds, CancellationToken token) {
    // Fixed at the time of the call: 0.5 s asked for at clock 10 is due at 10.5. Zero or negative
    // seconds still wait for a later frame.
    const double deadline = clock() + seconds;
    return WaitFromNextFrame([=] { return Time::HasReached(clock(), deadline); }, std::move(token));
}

void FinishWhenAllAreDone(TaskProducer& combined) {
    const std::vector<TaskBase>& inputs = combined.Inputs();
    if (!std::ranges::all_of(inputs, &TaskBase::IsDone)) {
        return;
    }

    // First by place in the list, not by time. Only this task's error counts as taken; the errors
    // of other failed inputs are still reported if nobody takes them. An empty list succeeds at
    // once.
    const auto failed = std::ranges::find_if_not(inputs, &TaskBase::IsSucceeded);
    combined.FinishLike(failed == inputs.end() ? TaskBase() : *failed);
}

void FinishWithFirstIndex(TaskProducer& combined) {
    const std::vector<TaskBase>& inputs = combined.Inputs();
    // If several have already ended, the lowest index wins.
    const auto first = std::ranges::find_if(inputs, &TaskBase::IsDone);
    if (first != inputs.end()) {
        // The index is worked out before `Finish`, which clears the inputs and leaves the iterator
        // dangling.
        combined.StoreResult(static_cast<int>(first - inputs.begin()));
        combined.Finish();
    }
}

/// The inputs are the work and its limit: a timer that succeeds, or a wait that is cancelled.
void FinishWithinLimit(TaskProducer& combined) {
    const TaskBase work = combined.Inputs().front();
    const TaskBase limit = combined.Inputs().back();
    // The work is asked first, so it wins if both have ended.
    if (work.IsDone()) {
        combined.FinishLike(work);
    } else if (limit.IsCanceled()) {
        combined.Cancel();
    } else if (limit.IsDone()) {
        combined.StoreError(std::make_exception_ptr(TimeoutError()));
        combined.Finish();
    }
}

}  // namespace

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    // Asked in frame 7, a delay of 1 is due in frame 8. A delay of 0 ends in frame 8 too, since a
    // wait is not polled in the frame that made it.
    const int64_t dueFrame = Time::FrameCount() + frames;
    return WaitFromNextFrame([dueFrame] { return Time::FrameCount() >= dueFrame; }, std::move(token));
}

Task<> Delay(double seconds, CancellationToken token) {
    return WaitForClock(Time::ScaledTime, seconds, std::move(token));
}

Task<> DelayRealtime(double seconds, CancellationToken token) {
    return WaitForClock(Time::UnscaledTime, seconds, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    PendingWait& wait = AddWait(std::move(condition), std::move(token));
    // The handle is taken before the poll, so that the wait counts as wanted while its condition
    // runs.
    Task<> task(wait.producer.Handle());
    Poll(wait);
    return task;
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> WhenAll(std::vector<TaskBase> tasks) {
    return Task<>(TaskProducer::Combine(std::move(tasks), FinishWhenAllAreDone));
}

Task<int> WhenAny(std::vector<TaskBase> tasks) {
    // With no inputs nothing could ever end the combined task.
    if (tasks.empty()) {
        throw ArgumentError("WhenAny needs at least one task");
    }
    return Task<int>(TaskProducer::Combine(std::move(tasks), FinishWithFirstIndex));
}

TaskBase LimitByTime(TaskBase task, double realSeconds) {
    // `FinishWithinLimit` expects the work first and the limit last. Once the work ends, the timer
    // is let go and `PollWaits` drops it.
    return TaskProducer::Combine({std::move(task), DelayRealtime(realSeconds)}, FinishWithinLimit);
}

TaskBase LimitByToken(TaskBase task, CancellationToken token) {
    // The condition never holds, so only the token can end this wait.
    const Task<> cancelled = WaitUntil([] { return false; }, std::move(token));
    return TaskProducer::Combine({std::move(task), cancelled}, FinishWithinLimit);
}

void PollWaits() {
    std::list<PendingWait>& waits = PendingWaits();
    // Waits added by a resumed awaiter join the end and are reached in this same walk, where their
    // start frame holds them back.
    for (auto wait = waits.begin(); wait != waits.end();) {
        // An unwanted condition must not be called: what it captured may be gone with its awaiter.
        if (wait->producer.IsWanted() && wait->startFrame != Time::FrameCount()) {
            Poll(*wait);
        }
        // Asked again, because the poll may have ended the task or made its last holder let go.
        wait = wait->producer.IsWanted() ? std::next(wait) : waits.erase(wait);
    }
}

void DiscardWaits() {
    // The list is emptied before the old waits are destroyed, so a wait added by their destruction
    // goes into the new list.
    std::exchange(PendingWaits(), {});
}

}  // namespace ember
