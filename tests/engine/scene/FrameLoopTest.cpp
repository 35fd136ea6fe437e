/*
 * Steps the engine frame by frame and checks the order of the phases, the handling of a very long
 * frame and of a throwing hook, and the delay of a quit. Two small components count their hooks,
 * so that a test can tell which ones ran and how often.
 */
#include "engine/scene/Engine.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using FrameLoopTest = EngineTest;

class Uploader : public Component {
public:
    double uploadSeconds = 0;
    int quits = 0;

private:
    void OnApplicationQuit() override {
        ++quits;
        Engine::DelayQuitUntil(DelayRealtime(uploadSeconds));
    }
};

class Stumbler : public Component {
public:
    int fixedSteps = 0;
    int lateUpdates = 0;

private:
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { throw Error("stumbled"); }
    void LateUpdate() override { ++lateUpdates; }
};

TEST_F(FrameLoopTest, PhasesRunInOrderAroundTheTasks) {
    std::string order;
    // The systems are made in the reverse of the expected order, so the phase must decide and not
    // the order of creation.
    const FrameSystem draw(FramePhase::DRAW, [&] { order += "draw"; });
    const FrameSystem layout(FramePhase::LAYOUT, [&] { order += "layout "; });
    const FrameSystem animation(FramePhase::ANIMATION, [&] { order += "animation "; });
    const FrameSystem input(FramePhase::INPUT, [&] { order += "input "; });
    const Task<> wait = NextFrame();
    wait.OnDone([&] { order += "task "; });

    Step();

    EXPECT_EQ(order, "input task animation layout draw");
}

TEST_F(FrameLoopTest, ALongFrameIsClampedAndAnErrorEndsOnlyItsHook) {
    const Stumbler* stumbler = Make<Stumbler>();

    StepFrameOf(3600);

    // One frame of 3600 seconds brings no more than 16 fixed steps, though the unscaled time moves
    // by the whole 3600. LateUpdate still runs after Update has thrown.
    EXPECT_EQ(stumbler->fixedSteps, 16);
    EXPECT_EQ(stumbler->lateUpdates, 1);
    EXPECT_EQ(Time::UnscaledTime(), 3600);
    ExpectError("Stumbler: stumbled");
}

TEST_F(FrameLoopTest, AQuitWaitsForALastUploadButNotForEver) {
    for (const double seconds : {1.0, 1000.0}) {
        Restart();
        Uploader* uploader = Make<Uploader>();
        uploader->uploadSeconds = seconds;

        Engine::RequestQuit();
        StepUntil(Engine::HasQuit);

        // The quit comes when the upload ends or at MAX_QUIT_DELAY, whichever is sooner.
        EXPECT_NEAR(Time::UnscaledTime(), std::min(seconds, Engine::MAX_QUIT_DELAY), 0.1);
        EXPECT_EQ(uploader->quits, 1);
    }
}

}  // namespace
}  // namespace ember
