#include "engine/scene/Node.h"
#include "sdk/ui/Loading.h"
#include "tests/support/EngineTest.h"
#include "tools/dev/demo/VantelLoadingDemo.h"
#include "tools/dev/popups/UICheatPopup.h"

namespace ember {
namespace {

class DemoTest : public EngineTest {};

TEST_F(DemoTest, TheLoadingDemoEndsWithItsObjectAndWatchesNothingAfter) {
    VantelLoadingDemo* demo = Make<VantelLoadingDemo>();
    Step(10);
    demo->GetNode().Destroy();
    StepSeconds(2);
    EXPECT_FALSE(vantel::Loading::OnLoadingStart().HasSubscribers());
    EXPECT_FALSE(vantel::Loading::IsLoading(vantel::LoadingType::ScreenTransition));
}

TEST_F(DemoTest, TheCheatPopupNeverAgreesToOpen) {
    UICheatPopup* popup = Make<UICheatPopup>();
    std::optional<bool> ready;
    popup->OnReady([&](bool isReady) { ready = isReady; });
    EXPECT_EQ(ready, false);
    EXPECT_EQ(Make<UICheatStatPopup>()->OnGetItemCount(), 0);
}

}  // namespace
}  // namespace ember
