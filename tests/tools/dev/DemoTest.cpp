#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Input.h"
#include "sdk/ui/Loading.h"
#include "sdk/ui/ViewSpriteFont.h"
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

TEST_F(DemoTest, EachPressInTheSpriteFontDemoDrawsANumber) {
    Scenes::Load("SpriteFontDemo");
    Step(2);
    Input::InjectTap({540, 1200});
    Step();
    const auto drawn = Node::FindComponents<vantel::ViewSpriteFont>();
    EXPECT_EQ(std::ranges::count_if(drawn, [](auto* view) { return view->GetNode().ActiveInHierarchy(); }),
              1);
}

}  // namespace
}  // namespace ember
