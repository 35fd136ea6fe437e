#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace ember {

class VirtualClock;

/// A clean engine on a virtual clock, with a seeded random source and an empty data folder, for tests and
/// benchmarks. Requests and other outside work take no game time: each step waits for them.
class TestEngine {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr double DEFAULT_PATIENCE_SECONDS = 60;
    static constexpr uint64_t RANDOM_SEED = 1;

    TestEngine();
    ~TestEngine();

    void Step(int frames = 1);
    void StepSeconds(double seconds);

    /// One frame of any length.
    void StepFrameOf(double seconds);

    /// False if the game time ran out first.
    bool StepUntil(const std::function<bool()>& condition, double seconds = DEFAULT_PATIENCE_SECONDS);

    /// Steps until the task ends, then gives its result or throws its error.
    template <class T>
    T Await(Task<T> task, double seconds = DEFAULT_PATIENCE_SECONDS) {
        StepUntilDone(task, seconds);
        return task.TakeResult();
    }

    /// Lets game time pass while outside work is outstanding, to test a reply that is late.
    void SetWaitsForOutsideWork(bool waits) { waitsForOutsideWork = waits; }

    /// Ends the engine and resets all statics, then starts again on the same data folder and clock.
    void Restart();

    /// It moves with the frames; a test may also set it.
    VirtualClock& WallClock();

    /// What has been given to `ReportError` since the last call.
    std::vector<std::string> TakeErrors();

protected:
    /// Ends the engine early, so that errors in the teardown can still be taken.
    void Shutdown();

private:
    struct Parts;

    void Start();
    void SettleOutsideWork() const;
    void StepUntilDone(const TaskBase& task, double seconds);

    std::unique_ptr<Parts> parts;
    bool waitsForOutsideWork = true;
};

}  // namespace ember
