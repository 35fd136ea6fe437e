/*
 * Checks how long tasks and routines live compared with the nodes that own them. An Errand offers
 * coroutines that add to a shared counter after their waits, and the tests hide, destroy or
 * replace its node meanwhile and read from the counter how far each coroutine came. Plain steps
 * add 1 and a finished Nest adds 100, so the sum tells which part ran.
 */
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

/// Stands for an input lock that is released through a reference into the panel.
class ShowOnExit {
public:
    explicit ShowOnExit(Node* node) : node(node) {}
    ShowOnExit(const ShowOnExit&) = delete;
    ~ShowOnExit() { node->SetActive(true); }

private:
    Ref<Node> node;
};

class Errand : public Component {
public:
    Task<> Request(Task<> reply) {
        // The guard lives in the coroutine's frame, so it is also released when the task is
        // canceled during the wait. It then reaches for a child of the errand's own node, which is
        // being destroyed at that time.
        const ShowOnExit guard(Node::Create("button", &GetNode()));
        co_await reply;
        ++*steps;
    }

    Task<> CloseMidway() {
        co_await NextFrame();
        GetNode().Destroy();
        ++*steps;
        // The owner is destroyed by now, so the task is to end at this wait and the second count
        // must not happen.
        co_await Task<>();
        ++*steps;
    }

    Routine Tick(std::function<void()> action = [] {}) {
        while (true) {
            action();
            ++*steps;
            co_await NextFrame();
        }
    }

    Routine Wait(double seconds) { co_await WaitSeconds(seconds); }

    Routine Nest(Routine step) {
        co_await step;
        *steps += 100;
    }

    // Shared, so that a test can still read the count when the errand is gone.
    std::shared_ptr<int> steps = std::make_shared<int>();
};

class LifetimeTest : public EngineTest {
protected:
    Ref<Node> parent = Node::Create("parent");
    Ref<Errand> errand = Make<Errand>(parent);
    std::shared_ptr<int> steps = errand->steps;
};

TEST_F(LifetimeTest, ATaskSurvivesClosingButNotDestruction) {
    // The returned task is dropped, yet the request must run on and count once, even with the
    // parent hidden.
    errand->Request(Delay(1));
    const Task<> late = errand->Request(Delay(2));
    parent->SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(*steps, 1);

    parent->Destroy();
    StepSeconds(2);
    EXPECT_EQ(*steps, 1);
    EXPECT_TRUE(late.IsCanceled());
}

TEST_F(LifetimeTest, ATaskThatDestroysItsOwnerRunsToItsNextWait) {
    EXPECT_THROW(Await(errand->CloseMidway()), OperationCanceled);
    EXPECT_EQ(*steps, 1);
}

TEST_F(LifetimeTest, ASceneChangeEndsTheTasksOfAllButPersistentNodes) {
    Templates::Define("Next", "<Node/>");
    Errand* lasting = Make<Errand>(parent);
    lasting->GetNode().SetPersistent();
    const CompletionSource<> reply;
    errand->Request(reply.GetTask());
    errand->StartRoutine(errand->Nest(errand->Wait(1)));
    // This routine runs on another host but is the errand's own coroutine. If it outlived the
    // errand, steps would end at 100 and not at 0.
    RoutineHost().StartRoutine(errand->Nest(errand->Wait(1)));
    lasting->Request(reply.GetTask());

    const Task<> loading = Scenes::Load("Next");
    // Load only begins the change here; the old scene stays until the task is awaited.
    EXPECT_TRUE(errand);
    Await(loading);
    // The reply comes after the change, so a request that wrongly survived would count now.
    reply.SetResult();
    StepSeconds(2);

    EXPECT_FALSE(errand);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(*steps, 0);
    EXPECT_EQ(*lasting->steps, 1);
}

TEST_F(LifetimeTest, AMissingSceneKeepsTheOldOne) {
    EXPECT_THROW(Await(Scenes::Load("Nothing")), OperationCanceled);
    ExpectError("Nothing");
    EXPECT_TRUE(errand);
}

TEST_F(LifetimeTest, ARoutineMayEndItselfInAnyStep) {
    RoutineSlot slot;
    const std::function<void(Errand&)> endings[] = {
        [&](Errand&) { slot.Stop(); },
        [](Errand& own) { own.StopAllRoutines(); },
        [](Errand& own) { own.GetNode().Destroy(); },
        [](Errand& own) {
            own.SetActive(false);
            own.SetActive(true);
        },
    };

    for (const auto& end : endings) {
        for (const int lastStep : {1, 3}) {
            Errand* own = Make<Errand>();
            // A copy of the pointer, since some endings destroy the errand before the count is
            // read.
            const auto count = own->steps;
            own->StartRoutine(slot, own->Nest(own->Tick([&] {
                // The action runs before its step is counted: for a last step of 3 it ends the
                // routine at a count of 2, and Tick still counts to 3 before its next wait. With 1
                // this happens inside StartRoutine, which runs the first step at once.
                if (*count + 1 == lastStep) {
                    end(*own);
                }
            })));
            Step(5);

            EXPECT_EQ(*count, lastStep);
            EXPECT_TRUE(slot);
            EXPECT_FALSE(slot.IsRunning());
        }
    }
}

TEST_F(LifetimeTest, ARoutineOutlastsDisablingButNotAHiddenAncestor) {
    errand->StartRoutine(errand->Tick());
    errand->SetEnabled(false);
    Step(2);
    // One step at the start and one in each of two frames make 3.
    EXPECT_EQ(*steps, 3);

    parent->SetActive(false);
    // Under a hidden parent a routine does not start at all, and showing the parent again does not
    // revive the earlier one, so the count stays 3.
    EXPECT_FALSE(errand->StartRoutine(errand->Tick()));
    parent->SetActive(true);
    Step(2);
    EXPECT_EQ(*steps, 3);
}

TEST_F(LifetimeTest, AParentRoutineGoesOnAfterItsStepOrEndsWithItsError) {
    Await(errand->StartRoutine(errand->Nest(errand->Wait(1))).Finished());
    EXPECT_EQ(*steps, 100);

    errand->StartRoutine(errand->Nest(errand->Tick([] { throw Error("broken"); })));
    // The action throws before Tick counts, and the error passes through Nest before it adds its
    // 100.
    EXPECT_EQ(*steps, 100);
    ExpectError("broken");
}

}  // namespace
}  // namespace ember
