#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Input.h"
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
        EXPECT_TRUE(Input::IsLocked());
    }
    EXPECT_FALSE(Input::IsLocked());

    InputManager::UnlockInputEvent();
    InputManager::LockInputEvent();
    EXPECT_FALSE(InputManager::IsLocked() || Input::IsLocked());
}

TEST_F(InputManagerTest, ALockEndsWithItsManagerAndLeavesTheNextAlone) {
    InputLock lock;
    manager->GetNode().Destroy();
    EXPECT_FALSE(Input::IsLocked());

    manager = Make<InputManager>();
    lock.Release();
    EXPECT_EQ(manager->LockCount(), 0);
}

}  // namespace
}  // namespace ember
