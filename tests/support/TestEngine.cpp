/*
 * Runs the engine frame by frame on a virtual clock for tests. `Start` and `Shutdown` bracket one
 * life of the engine, and `Restart` joins them while the clock and the temporary folder live on in
 * `Parts`. The stepping methods all end in `StepFrameOf`, so wall clock and engine advance by the
 * same length.
 */
#include "tests/support/TestEngine.h"

#include <optional>

#include "engine/async/MainThread.h"
#include "engine/async/Time.h"
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Random.h"
#include "engine/base/Resettable.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Engine.h"
#include "tests/support/TemporaryFolder.h"

namespace ember {

// Members go in reverse order: the engine and the data folder before the temporary folder that
// holds their files, and the error collector last.
struct TestEngine::Parts {
    ErrorCollector errors;
    VirtualClock clock;
    TemporaryFolder folder;
    std::optional<DataFolder> dataFolder;
    std::optional<Engine> engine;
};

TestEngine::TestEngine() : parts(std::make_unique<Parts>()) {
    Start();
}

TestEngine::~TestEngine() {
    Shutdown();
}

void TestEngine::Start() {
    ResetStatics();
    Random::Seed(RANDOM_SEED);
    parts->dataFolder.emplace(parts->folder.Path());
    parts->engine.emplace();
}

void TestEngine::Shutdown() {
    // The engine goes first, while the statics and the data folder still stand for its teardown. A
    // second call finds both optionals empty, so the destructor may follow an early shutdown.
    parts->engine.reset();
    ResetStatics();
    parts->dataFolder.reset();
}

void TestEngine::Restart() {
    Shutdown();
    Start();
}

void TestEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        StepFrameOf(FRAME_SECONDS);
    }
}

void TestEngine::StepSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds make 30 frames.
    Step(RoundToInt(seconds / FRAME_SECONDS));
}

void TestEngine::StepFrameOf(double seconds) {
    // Comes before the clock moves, so that finished outside work costs no game time.
    SettleOutsideWork();
    parts->clock.Advance(TimeSpan(RoundToInt64(seconds * TimeSpan::TICKS_PER_SECOND)));
    parts->engine->Step(seconds);
}

void TestEngine::SettleOutsideWork() const {
    if (waitsForOutsideWork && !MainThread::Settle()) {
        throw InvalidOperationError("Some outside work never ended");
    }
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = Time::UnscaledTime() + seconds;
    // The condition is asked before the deadline, so one that already holds takes no frame, and
    // one met by the last frame still counts.
    while (!condition()) {
        if (Time::HasReached(Time::UnscaledTime(), deadline)) {
            return false;
        }
        Step();
    }
    return true;
}

void TestEngine::StepUntilDone(const TaskBase& task, double seconds) {
    if (!StepUntil([&] { return task.IsDone(); }, seconds)) {
        throw InvalidOperationError("The awaited task never ended");
    }
}

VirtualClock& TestEngine::WallClock() {
    return parts->clock;
}

std::vector<std::string> TestEngine::TakeErrors() {
    return parts->errors.Take();
}

}  // namespace ember
