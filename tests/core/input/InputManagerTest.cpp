/*
 * Checks that input locks are counted, that they end with their manager, and when the loading
 * overlay appears over a long one. InputLock holds a lock for a scope or until Release, while the
 * overlay watches how long a lock that asks for it has lasted.
 */
#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/PressableWhileLocked.h"
#include "engine/widgets/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

struct InputManagerTest : EngineTest {
    LoadingDeem& MakeOverlay() {
        LoadShippedTexts();
        auto* overlay = Templates::Instantiate<LoadingDeem>("LoadingDeem", &Make<Canvas>()->GetNode());
        Step();
        return *overlay;
    }

    Ref<InputManager> manager = Make<InputManager>();
};

TEST_F(InputManagerTest, LocksNestAndAStrayUnlockCancelsTheNextLock) {
    {
        const InputLock outer;
        InputLock inner;
        inner.Release();
        // One of the two locks is still held, so releasing the inner one must not free the input.
        EXPECT_TRUE(Input::IsLocked());
    }
    EXPECT_FALSE(Input::IsLocked());

    // With nothing locked this still counts, so the lock after it only brings the count back to
    // zero.
    InputManager::UnlockInputEvent();
    InputManager::LockInputEvent();
    EXPECT_FALSE(InputManager::IsLocked() || Input::IsLocked());
}

TEST_F(InputManagerTest, ALockEndsWithItsManagerAndLeavesTheNextAlone) {
    InputLock lock;
    manager->GetNode().Destroy();
    EXPECT_FALSE(Input::IsLocked());

    manager = Make<InputManager>();
    // This lock belonged to the destroyed manager. Its late release must not take one off the new
    // manager's count.
    lock.Release();
    EXPECT_EQ(manager->LockCount(), 0);
}

TEST_F(InputManagerTest, ALongLockFadesTheOverlayInUntilItEnds) {
    const LoadingDeem& overlay = MakeOverlay();
    const auto* group = overlay.GetComponent<CanvasGroup>();
    const auto* dots = overlay.GetNode().FindDescendant("Comma")->GetComponent<Text>();

    InputLock lock(true);
    StepSeconds(2.9);
    EXPECT_EQ(group->Alpha(), 0);

    // A dot is added every half second, and after three it starts again at one.
    for (const char* expected : {".", "..", "...", "."}) {
        StepSeconds(0.5);
        EXPECT_EQ(dots->PlainText(), expected);
    }
    EXPECT_EQ(group->Alpha(), 1);

    lock.Release();
    StepSeconds(0.5);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(InputManagerTest, ShortLocksInARowAndQuietOnesNeverShowIt) {
    const LoadingDeem& overlay = MakeOverlay();
    // Each lock ends with its pass through the loop, so the two waits of 2 s do not add up to 4.
    // The third lasts 4 s but asks for no overlay.
    for (const auto& [showLoading, seconds] : {std::pair{true, 2}, {true, 2}, {false, 4}}) {
        const InputLock lock(showLoading);
        StepSeconds(seconds);
        EXPECT_FALSE(overlay.IsOpen());
    }
}

TEST_F(InputManagerTest, AWindowThatWaitsOnThePlayerKeepsTheOverlayAway) {
    const LoadingDeem& overlay = MakeOverlay();
    Node* sheet = Node::Create("sheet");
    sheet->AddComponent<PressableWhileLocked>();

    const InputLock lock(true);
    StepSeconds(LoadingDeem::WAIT_TIME + 1);
    EXPECT_FALSE(overlay.IsOpen());

    // Once nothing is left to press, the same lock brings up the overlay after a further wait.
    sheet->Destroy();
    StepSeconds(LoadingDeem::WAIT_TIME + 1);
    EXPECT_TRUE(overlay.IsOpen());
}

}  // namespace
}  // namespace ember
